#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../model/profile/ProfileFixture.h"
#include "../WindowFixture.h"
#include "AnimationBuilder.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/command/collections/TryCompleteCollection.h"
#include "game/model/ItemsFindController.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/collections/CollectionQuests.h"
#include "game/model/collections/Collections.h"
#include "game/model/social/UserWishes.h"
#include "game/notify/NtfAnimateCollectComplete.h"
#include "game/notify/NtfAnimateCollectionCollect.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfCollectionCompleted.h"
#include "game/notify/NtfCollectionScroll.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfRequestToDisposeShowMeHow.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowCollectionProgress.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/notify/NtfTryCompleteCollection.h"
#include "game/notify/NtfUserWishesChanged.h"
#include "game/view/windows/AnimatedWindowMediator.h"
#include "game/view/windows/collections/CollectionCompletedWindowMediator.h"
#include "game/view/windows/collections/CollectionCompletedWindowView.h"
#include "game/view/windows/collections/CollectionInfoWindowMediator.h"
#include "game/view/windows/collections/CollectionInfoWindowView.h"
#include "game/view/windows/collections/CollectionItemMediator.h"
#include "game/view/windows/collections/CollectionItemView.h"
#include "game/view/windows/collections/CollectionMediator.h"
#include "game/view/windows/collections/CollectionView.h"
#include "game/view/windows/collections/CollectionWindowMediator.h"
#include "game/view/windows/collections/CollectionWindowView.h"
#include "game/view/windows/collections/CollectionWishPanelMediator.h"
#include "game/view/windows/collections/CollectionWishPanelView.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/render/Png.h"
#include "support/ContentDir.h"

namespace collectionwindowtest {

using controltest::json;

// The collections of these tests: "pearls" (a story collection of three items, one
// activator and three rewards), "lamps" (five items, nothing else) and "clocks" ("other",
// two activators and one reward), the story "maps" with an unlock quest, and the
// artefacts "idol" … "helmet".
inline const char* const PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}],
  "item": [
    {"name": "soft", "image": "app:/items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "app:/items/hard.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "pearl_1", "image": "app:/items/pearl_1.png", "limit": 10},
    {"name": "pearl_2", "image": "app:/items/pearl_2.png", "limit": 10},
    {"name": "pearl_3", "image": "app:/items/missing.png", "limit": 10},
    {"name": "pearls", "image": "app:/items/pearls.png", "limit": 99},
    {"name": "salt", "image": "app:/items/salt.png", "limit": 10, "price": 50, "currency": "soft"},
    {"name": "bomb", "image": "app:/items/bomb.png", "limit": 99},
    {"name": "laser", "image": "app:/items/laser.png", "limit": 99},
    {"name": "tea", "image": "app:/items/tea.png", "limit": 99},
    {"name": "lamp_1", "image": "app:/items/lamp_1.png", "limit": 10},
    {"name": "lamp_2", "image": "app:/items/lamp_2.png", "limit": 10},
    {"name": "lamp_3", "image": "app:/items/lamp_3.png", "limit": 10},
    {"name": "lamp_4", "image": "app:/items/lamp_4.png", "limit": 10},
    {"name": "lamp_5", "image": "app:/items/lamp_5.png", "limit": 10},
    {"name": "lamps", "image": "app:/items/lamps.png", "limit": 99},
    {"name": "clocks", "image": "app:/items/clocks.png", "limit": 99},
    {"name": "maps", "image": "app:/items/maps.png", "limit": 99},
    {"name": "map_1", "image": "app:/items/map_1.png", "limit": 10, "canBeFind": "false"}
  ],
  "collection": [
    {"name": "pearls", "itemID": ["pearl_1", "pearl_2", "pearl_3"], "activator": {"name": "salt", "count": 3},
     "rewardID": [{"name": "bomb", "count": 2}, {"name": "laser"}, {"name": "tea", "count": 4}],
     "rewardSoftMoney": 120, "collectionType": "story"},
    {"name": "lamps", "itemID": ["lamp_1", "lamp_2", "lamp_3", "lamp_4", "lamp_5"], "collectionType": "other"},
    {"name": "clocks", "itemID": ["lamp_1", "lamp_2", "lamp_3"], "collectionType": "other",
     "activator": [{"name": "salt", "count": 1}, {"name": "tea", "count": 2}], "rewardID": [{"name": "bomb"}]},
    {"name": "maps", "itemID": ["map_1"], "unlockQuest": "q_maps", "collectionType": "story"},
    {"name": "idol", "itemID": ["lamp_1"], "collectionType": "artefact"},
    {"name": "mask", "itemID": ["lamp_2"], "collectionType": "artefact"},
    {"name": "crown", "itemID": ["lamp_3"], "collectionType": "artefact"},
    {"name": "helmet", "itemID": ["lamp_4"], "collectionType": "artefact"}
  ]
}})";

// The quests as a test sets them.
struct FakeQuests final : game::CollectionQuests {
    std::optional<std::string> questCollection;
    std::vector<std::string> completed;
    std::optional<std::string> questCollectionId() const override { return questCollection; }
    bool isQuestCompleted(const std::string& id) const override {
        return std::find(completed.begin(), completed.end(), id) != completed.end();
    }
};

// The game's collections window pack over the player state of PROJECT, with the windows
// list, the real mediators and the hand-in command; every item picture but pearl_3's is
// a real file.
struct CollectionsWindowFixture : windowtest::WindowFixture {
    CollectionsWindowFixture();
    ~CollectionsWindowFixture() override;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    profiletest::ProfileWiring wiring;
    testsupport::DeliveredItems delivered;
    std::shared_ptr<FakeQuests> quests = std::make_shared<FakeQuests>();
    std::shared_ptr<game::CollectionWindowView> window;
    std::vector<platform::mvc::ScopedConnection> listening;
    std::vector<std::string> animations;
    std::string project = PROJECT;

    void SetUp() override;
    void TearDown() override;

    // The map becomes the current location, where the collections window may open.
    void enterMap();
    void picture(const std::string& relative);
    std::shared_ptr<game::ItemsController> items();
    void give(const std::vector<std::string>& ids);

    // The window handed to the windows list, turned until it has slid in.
    void open(const std::string& requested = "");
    // The window's list container: the last scroll container in "items_list" (the scroll
    // area's own comes first).
    platform::controls::ScrollContainer* container();
    // The cards in the list, in the order they were built.
    std::vector<std::shared_ptr<game::CollectionView>> cards();
    // Turns the loop until `count` cards are built and loaded.
    bool allCards(size_t count);
    std::vector<std::string> cardIds();
    std::vector<std::string> visibleIds();
    std::shared_ptr<game::CollectionView> card(const std::string& id);
    // A panel, picture or text of a card.
    template <class T = platform::display::DisplayObjectContainer>
    T* cardPart(const std::string& id, const std::string& name) {
        return child<T>(card(id)->rootClip().get(), name);
    }
    template <class T = platform::display::DisplayObject>
    T* child(const platform::display::DisplayObjectContainer* parent, const std::string& name) {
        return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
    }
    template <class T = platform::display::DisplayObject>
    T* part(const std::string& name) {
        return child<T>(window->rootClip().get(), name);
    }
};

}  // namespace collectionwindowtest
