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
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    profiletest::ProfileWiring wiring;
    testsupport::DeliveredItems delivered;
    std::shared_ptr<FakeQuests> quests = std::make_shared<FakeQuests>();
    std::shared_ptr<game::CollectionWindowView> window;
    std::vector<platform::mvc::ScopedConnection> listening;
    std::vector<std::string> animations;
    std::string project = PROJECT;

    void SetUp() override {
        WindowFixture::SetUp();
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
            std::shared_ptr<platform::display::DisplayList>(), &display));
        wiring.wire(in, clock);
        // The slot pictures are image resources, which find their atlases here.
        in.map<game::NtfAtlasItemRemoved>().asSingleton();
        in.map<game::Atlases>().asSingleton();
        in.getInstance<game::Atlases>()->register_();
        in.map<game::NtfShowCollectionProgress>().asSingleton();
        in.map<game::NtfTryCompleteCollection>().asSingleton();
        in.map<game::NtfCollectionCompleted>().asSingleton();
        in.map<game::NtfBuyButtonClicked>().asSingleton();
        in.map<game::NtfCollectionScroll>().asSingleton();
        in.map<game::NtfAnimateCollectionCollect>().asSingleton();
        in.map<game::NtfAnimateCollectComplete>().asSingleton();
        in.map<game::NtfUserWishesChanged>().asSingleton();
        in.map<game::Collections>().asSingleton();
        in.map<game::UserWishes>().asSingleton();
        in.map<game::CollectionQuests>().toValue(quests);
        in.map<game::NtfShowMeHowElementUI>().asSingleton();
        in.map<game::NtfRequestToDisposeShowMeHow>().asSingleton();
        in.map<game::NtfScrollToMapViewItemRequested>().asSingleton();
        in.map<game::NtfGenerateDropItem>().asSingleton();
        if (!in.hasMapping<platform::core::Random>())
            in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(5));
        in.map<game::ItemsFindController>().asSingleton();
        wiring.commands->map<game::NtfTryCompleteCollection, game::TryCompleteCollection>();
        // Before the common data: its kept packs are read once, at its start.
        for (const char* name : {"window_collections", "window_collection_info", "window_collection_complete",
                                 "interface_elems"}) {
            std::ifstream file(testsupport::contentDir() + "/ui/common/x1/" + name + ".json");
            installPack(std::string("common/x1/") + name + ".zip", json::parse(file));
        }
        in.map<game::CommonAssets>().asSingleton();
        const auto common = in.getInstance<game::CommonAssets>();
        common->remove();
        common->resourcesComplete(
            {{game::CommonAssets::PROJECT_ALIAS,
              delivered.make<game::RequestJsonResourceItem>("app-storage:/common/_project.json",
                                                            game::ResourceType::REQUEST_JSON, project)}});
        ASSERT_TRUE(common->ready()) << common->error();
        game::Statistics::clearAllTasks();
        enterMap();
        mediators->map<game::CollectionWindowView>().toMediator<game::CollectionWindowMediator>();
        mediators->map<game::CollectionView>().toMediator<game::CollectionMediator>();
        mediators->map<game::CollectionItemView>().toMediator<game::CollectionItemMediator>();
        mediators->map<game::CollectionInfoWindowView>().toMediator<game::CollectionInfoWindowMediator>();
        mediators->map<game::CollectionCompletedWindowView>()
            .toMediator<game::CollectionCompletedWindowMediator>();
        mediators->map<game::CollectionRewardView>().toMediator<game::CollectionRewardMediator>();
        mediators->map<game::CollectionWishPanelView>().toMediator<game::CollectionWishPanelMediator>();
        mediators->map<game::CollectionWishPanelItemView>()
            .toMediator<game::CollectionsWishPanelItemMediator>();
        for (const char* name :
             {"soft", "hard", "pearl_1", "pearl_2", "pearls", "salt", "bomb", "laser", "tea", "lamp_1",
              "lamp_2", "lamp_3", "lamp_4", "lamp_5", "lamps", "clocks", "maps", "map_1"})
            picture(std::string("items/") + name + ".png");
        picture("common/items/unknow_item.png");
        mediators->map<game::AnimatedWindowView>().toMediator<game::AnimatedWindowMediator>();
        for (const char* name : {"special_offer_panel", "collections_button"}) {
            const std::string file = std::string("common/x1/") + name + "_animated_vanim";
            const auto bytes = content::AnimationBuilder::buildFile(
                std::filesystem::path(testsupport::contentDir()) / ("animations/" + file + ".json"));
            const auto path = dir / "app" / (file + ".zip");
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        listening.push_back(in.getInstance<game::NtfAnimateCollectionCollect>()->add(
            [this](const std::shared_ptr<game::CollectionAsset>& collection,
                   const std::shared_ptr<game::CollectionItemView>& reward,
                   const std::vector<std::shared_ptr<game::CollectionItemView>>& slots) {
                std::string line = *collection->id() + " " + (reward ? reward->itemId() : "-");
                for (const auto& slot : slots) line += " " + slot->itemId();
                animations.push_back(line);
            }));
    }
    void TearDown() override {
        listening.clear();
        if (window) windows->removeWindow(window);
        window.reset();
        wiring.unwire();
        WindowFixture::TearDown();
        registry.reset();
    }

    // The map becomes the current location, where the collections window may open.
    void enterMap() {
        const auto screen = in.getInstance<game::CurrentScreen>();
        // The map reads its towns from the common project file.
        const auto file = dir / "storage/common/_project.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << project;
        in.getInstance<game::NtfPreloaderCompleted>()->dispatch();
        ASSERT_TRUE(until([&] { return screen->townAsset() != nullptr; }));
        game::ScreenQueue::Item announced;
        platform::mvc::ScopedConnection adding =
            screen->addScreen().add([&](const game::ScreenQueue::Item& item, const game::ScreenData&,
                                        const game::ScreenQueue::Callback&) { announced = item; });
        screen->changeLocation(game::LocationType::MAP);
        ASSERT_TRUE(announced && announced->isSuspended());
        announced->suspender()->release();
        screen->dispatchScreenReady();
    }
    void picture(const std::string& relative) {
        const auto file = dir / "app" / relative;
        std::filesystem::create_directories(file.parent_path());
        platform::render::writePng(file.string(), std::vector<uint8_t>(4 * 4 * 4, 0xff), 4, 4);
    }
    std::shared_ptr<game::ItemsController> items() { return in.getInstance<game::ItemsController>(); }
    void give(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) items()->addItem(id, 1, true);
    }

    // The window handed to the windows list, turned until it has slid in.
    void open(const std::string& requested = "") {
        window = std::make_shared<game::CollectionWindowView>(requested);
        windows->addWindow(window);
        ASSERT_TRUE(loaded(*window));
        for (int i = 0; i < 120 && !window->isWindowReady(); ++i) advance(1.0 / 60);
        ASSERT_TRUE(window->isWindowReady());
    }
    // The window's list container: the last scroll container in "items_list" (the scroll
    // area's own comes first).
    platform::controls::ScrollContainer* container() {
        auto* list = part<platform::display::DisplayObjectContainer>("items_list");
        platform::controls::ScrollContainer* found = nullptr;
        for (int i = 0; list && i < list->numChildren(); ++i)
            if (auto* scroll = dynamic_cast<platform::controls::ScrollContainer*>(list->getChildAt(i).get()))
                found = scroll;
        return found;
    }
    // The cards in the list, in the order they were built.
    std::vector<std::shared_ptr<game::CollectionView>> cards() {
        std::vector<std::shared_ptr<game::CollectionView>> out;
        auto* list = container();
        for (int i = 0; list && i < list->content().numChildren(); ++i)
            if (auto card = std::dynamic_pointer_cast<game::CollectionView>(list->content().getChildAt(i)))
                out.push_back(card);
        return out;
    }
    // Turns the loop until `count` cards are built and loaded.
    bool allCards(size_t count) {
        return until([&] {
            const auto built = cards();
            return built.size() == count && (count == 0 || built.back()->loaded());
        });
    }
    std::vector<std::string> cardIds() {
        std::vector<std::string> ids;
        for (const auto& card : cards()) ids.push_back(*card->collection()->id());
        return ids;
    }
    std::vector<std::string> visibleIds() {
        std::vector<std::string> ids;
        for (const auto& card : cards())
            if (card->visible()) ids.push_back(*card->collection()->id());
        return ids;
    }
    std::shared_ptr<game::CollectionView> card(const std::string& id) {
        for (const auto& made : cards())
            if (*made->collection()->id() == id) return made;
        return nullptr;
    }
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
