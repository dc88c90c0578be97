#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/ProfileFixture.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfReadyPlayOffline.h"
#include "game/notify/NtfRequestToDisposeShowMeHow.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/view/windows/InfoWindowMediator.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/WindowFixture.h"
#include "game/view/windows/standart/AcceptWindowItemMediator.h"
#include "game/view/windows/standart/AcceptWindowItemView.h"
#include "game/view/windows/standart/AcceptWindowMediator.h"
#include "game/view/windows/standart/AcceptWindowView.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/ContentDir.h"

namespace dialogtest {

// Soft 500 and hard 20; "lamp" costs 50 soft, "gem" 5 hard, the coins 10 soft each;
// "plain" has no picture and cannot be found (a boolean false would read as absent, so
// the records write it as text); "ghost_chest" holds an item the catalogue lacks.
inline const char* const PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "lamp", "image": "items/lamp.png", "limit": 100, "price": 50, "currency": "soft"},
    {"name": "gem", "image": "items/gem.png", "limit": 100, "price": 5, "currency": "hard"},
    {"name": "coin_a", "image": "items/coin_a.png", "limit": 100, "price": 10, "currency": "soft"},
    {"name": "coin_b", "image": "items/coin_b.png", "limit": 100, "price": 10, "currency": "soft"},
    {"name": "plain", "limit": 10, "price": 10, "currency": "soft", "canBeFind": "false"},
    {"name": "one_chest", "type": "chest", "image": "items/chest.png", "dropItem": [{"name": "lamp", "chance": 100}]},
    {"name": "ghost_chest", "type": "chest", "image": "items/chest.png", "dropItem": [{"name": "ghost", "chance": 100}]}
  ],
  "anomaly": [{"name": "frost", "type": "frost", "imageUrl": "anomaly/frost.png"}]
}})";

inline const char* const TEXTS =
    "@items\n#lamp\nname:Lamp\ndescription:Lights the way.\n"
    "#coin_a\nname:First coin\n#coin_b\nname:Second coin\n"
    "@window_accept\n#exchange\ntitle:Exchange\n"
    "@window_info\n#claim_added\ntext:A gift!\n#purchase_done\ntext:Bought!\n"
    "@anomaly\n#frost\ntext:Frost\n";

// The accept and info dialogs from the game's own packs, over the player's profile with
// PROJECT's data and TEXTS in English.
struct DialogFixture : windowtest::WindowFixture {
    DialogFixture();
    ~DialogFixture() override;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    profiletest::ProfileWiring wiring;
    std::shared_ptr<game::ItemsController> items;
    std::shared_ptr<game::LocalizationController> texts;
    std::vector<std::string> answers;
    platform::mvc::ScopedConnection heard;
    size_t soundsSeen = 0;
    // The game's packs of common/x1 that the run finds, in place before the common assets load.
    std::vector<std::string> packs = {"window_accept", "window_info"};
    // The common project data and the English texts, in place before the common assets load.
    std::string project = PROJECT;
    std::string englishTexts = TEXTS;

    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<game::InventoryItemIml> item(const std::string& id);
    // `count` units of each named item, in order.
    game::AcceptWindowView::Transaction units(const std::vector<std::pair<std::string, int>>& wanted);
    // Adds the window, waits for its pack and lets it slide in.
    template <class W>
    std::shared_ptr<W> show(std::shared_ptr<W> window) {
        windows->addWindow(window);
        EXPECT_TRUE(loaded(*window));
        advance(1);
        return window;
    }
    template <class T = platform::display::DisplayObject>
    static T* part(const game::BaseWindowView& window, const std::string& path) {
        platform::display::DisplayObject* at = window.rootClip().get();
        size_t from = 0;
        while (at && from <= path.size()) {
            const size_t slash = path.find('/', from);
            const std::string name =
                path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(at);
            at = container ? container->getChildByName(name) : nullptr;
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return dynamic_cast<T*>(at);
    }
    // Whether the click sound played since the last look.
    bool clicked();
    static std::string text(const game::BaseWindowView& window, const std::string& path);
    static void click(const game::BaseWindowView& window, const std::string& path);
};

}  // namespace dialogtest
