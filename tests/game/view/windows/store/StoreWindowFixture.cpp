/*
 * Brings the store and chest windows up for tests and gives them ways to open, read, scroll and
 * press. SetUp installs the packs, runs the base set-up, maps the buy command and the mediators,
 * and adds listeners that note purchases in buys, item-info requests in infos and tutorial steps
 * in steps. A test then calls open, which waits for the window and its slots' clips, and reads the
 * grid through slots and slot. After a change of tab, settle has to run again before parts of the
 * new slots are looked up.
 */
#include "StoreWindowFixture.h"

#include <filesystem>
#include <fstream>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/command/store/BuyItem.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/store/WaitingBuyRequest.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfShowItemInfo.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/view/windows/chest/ChestItemMediator.h"
#include "game/view/windows/chest/ChestItemView.h"
#include "game/view/windows/chest/WindowChestMediator.h"
#include "game/view/windows/chest/WindowChestView.h"
#include "game/view/windows/store/StoreInventoryItemMediator.h"
#include "game/view/windows/store/StoreShopItemMediator.h"
#include "game/view/windows/store/StoreWindowMediator.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ScrollEvents.h"
#include "support/ContentDir.h"

namespace storetest {

using namespace game;

void StoreWindowFixture::SetUp() {
    // Before the set-up: the store's pack is among those the loader keeps from the start.
    for (const char* pack : {"window_store", "window_chest", "interface_elems"}) {
        std::ifstream file(std::filesystem::path(testsupport::contentDir()) / "ui/common/x1" /
                           (std::string(pack) + ".json"));
        installPack("common/x1/" + std::string(pack) + ".zip", windowtest::json::parse(file));
    }
    RoomFlowFixture::SetUp();
    // A fatal assertion in the base set-up only returns from that function, so without this check
    // the mappings below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    if (!in.hasMapping<WaitingBuyRequest>()) in.map<WaitingBuyRequest>().asSingleton();
    // The buy flow answers; its accept window stands in the list unmediated, as a dialog
    // that waits.
    commands->map<NtfBuyButtonClicked, BuyItem>();
    mediators->map<StoreWindowView>().toMediator<StoreWindowMediator>();
    mediators->map<StoreShopItemView>().toMediator<StoreShopItemMediator>();
    mediators->map<StoreInventoryItemView>().toMediator<StoreInventoryItemMediator>();
    mediators->map<WindowChestView>().toMediator<WindowChestMediator>();
    mediators->map<ChestItemView>().toMediator<ChestItemMediator>();
    listening.push_back(in.getInstance<NtfBuyButtonClicked>()->add(
        [this](const std::vector<std::shared_ptr<InventoryItemIml>>& bought, bool confirm,
               const std::shared_ptr<TutorialStep>&, const platform::core::Value&) {
            // An empty purchase would leave no trace in the loop below, so it gets an entry of its
            // own: "[]" or, with confirm set, "[] asked". A coffee with confirm set reads "coffee
            // asked".
            if (bought.empty()) buys.push_back(confirm ? "[] asked" : "[]");
            for (const auto& item : bought)
                buys.push_back(item->asset()->id().value_or("") + (confirm ? " asked" : ""));
        }));
    listening.push_back(in.getInstance<NtfShowItemInfo>()->add(
        [this](const std::shared_ptr<AssetItem>& item, const std::string& kind) {
            infos.push_back((item ? item->id().value_or("") : std::string()) + " " + kind);
        }));
    listening.push_back(in.getInstance<NtfTutorialStepRequest>()->add([this] { ++steps; }));
}

std::shared_ptr<ItemsController> StoreWindowFixture::items() {
    return in.getInstance<ItemsController>();
}

std::shared_ptr<StoreWindowView> StoreWindowFixture::open(const std::string& store,
                                                          const std::string& category) {
    auto window = std::make_shared<StoreWindowView>(store, category);
    windows->addWindow(window);
    // These are EXPECTs because an ASSERT cannot return from a function with a result; a failed
    // wait marks the test and the window is still returned.
    EXPECT_TRUE(loaded(*window));
    EXPECT_TRUE(until([&] {
        advance(0.05);
        return window->isWindowReady();
    }));
    EXPECT_TRUE(settle(*window));
    return window;
}

platform::controls::ScrollContainer* StoreWindowFixture::grid(const StoreWindowView& window) {
    UIScrollArea* area = window.itemsList();
    return area ? area->scroll().get() : nullptr;
}

std::vector<std::shared_ptr<StoreItemView>> StoreWindowFixture::slots(const StoreWindowView& window) {
    std::vector<std::shared_ptr<StoreItemView>> out;
    auto* scroll = grid(window);
    // A missing scroller ends the loop at once and gives an empty list. Children of another type
    // are passed over, so an index into the result counts slots, not children.
    for (int i = 0; scroll && i < scroll->content().numChildren(); ++i)
        if (auto slot = std::dynamic_pointer_cast<StoreItemView>(scroll->content().getChildAt(i)))
            out.push_back(slot);
    return out;
}

std::vector<std::string> StoreWindowFixture::slotNames(const StoreWindowView& window) {
    std::vector<std::string> names;
    for (const auto& slot : slots(window)) names.push_back(slot->item()->id().value_or(""));
    return names;
}

bool StoreWindowFixture::settle(const StoreWindowView& window) {
    // The slots are fetched anew on each try, so ones added while waiting count too. An empty grid
    // passes on the first try.
    return until([&] {
        advance(0.05);
        for (const auto& slot : slots(window))
            if (!slot->rootClip()) return false;
        return true;
    });
}

std::shared_ptr<StoreItemView> StoreWindowFixture::slot(const StoreWindowView& window,
                                                        const std::string& item) {
    for (const auto& found : slots(window))
        if (found->item()->id() == item) return found;
    return nullptr;
}

void StoreWindowFixture::scrollTo(const StoreWindowView& window, int row) {
    auto* scroll = grid(window);
    ASSERT_TRUE(scroll);
    // A row is half the view port: with a height of 464, row 1 is at 232 and row 5 at 1160. The
    // position is set before the events so that their listeners find the new one.
    scroll->setVerticalScrollPosition(static_cast<float>(row) * scroll->viewPortHeight() / 2);
    platform::controls::ScrollEvent start(platform::controls::ScrollEvent::SCROLL_START);
    scroll->dispatchEvent(start);
    platform::controls::ScrollEvent end(platform::controls::ScrollEvent::SCROLL_COMPLETE);
    scroll->dispatchEvent(end);
}

void StoreWindowFixture::press(UIBtnTrap* trap) {
    ASSERT_TRUE(trap);
    trap->onClick().dispatch(trap);
}

void StoreWindowFixture::seconds(double count) {
    // Each step is 50 ms of clock and 0.05 s of frames, twenty to the second, so 0.5 makes ten
    // steps. The cast drops a remainder shorter than a step.
    for (int i = 0; i < static_cast<int>(count * 20); ++i) {
        clock.advance(50);
        turns();
        advance(0.05);
    }
}

}  // namespace storetest
