#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/asset/xmlui/UIClip.h"
#include "game/command/room/RoomFlowFixture.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/view/windows/store/StoreItemViews.h"
#include "game/view/windows/store/StoreWindowView.h"

namespace game {
class ItemsController;
class UIBtnTrap;
}  // namespace game
namespace platform::controls {
class ScrollContainer;
}

namespace storetest {

// A tutorial service that runs one tutorial whose current step waits for the targets it
// is told.
struct FakeTutorials : game::TutorialController {
    std::set<std::string> targets;
    std::shared_ptr<game::Tutorial> getTutor(const std::string&) const override { return nullptr; }
    bool manualStepActive() const override { return false; }
    bool isActiveTutor() const override { return !targets.empty(); }
    bool isActiveTarget(const std::string& id) const override { return targets.count(id) > 0; }
};

// The store and chest windows over the demo's items, their packs and mediators as the
// store's configuration maps them, with the buy requests and the item-info requests heard.
struct StoreWindowFixture : roomflowtest::RoomFlowFixture {
    std::vector<std::string> buys;
    std::vector<std::string> infos;
    int steps = 0;

    void SetUp() override;
    std::shared_ptr<game::ItemsController> items();
    // The window added to the list and played until it stands.
    std::shared_ptr<game::StoreWindowView> open(const std::string& store,
                                                const std::string& category = "none");
    // The grid's scroller.
    static platform::controls::ScrollContainer* grid(const game::StoreWindowView& window);
    // The slots alive, in grid order.
    static std::vector<std::shared_ptr<game::StoreItemView>> slots(const game::StoreWindowView& window);
    // Their item names.
    static std::vector<std::string> slotNames(const game::StoreWindowView& window);
    // Turns until every slot alive has its clip; false when one never gets it.
    bool settle(const game::StoreWindowView& window);
    std::shared_ptr<game::StoreItemView> slot(const game::StoreWindowView& window, const std::string& item);
    template <class T>
    static T* part(const std::shared_ptr<game::StoreItemView>& slot, const std::string& name) {
        const auto& clip = slot ? slot->rootClip() : nullptr;
        return clip ? dynamic_cast<T*>(clip->getChildByName(name)) : nullptr;
    }
    // The grid rests at the top row `row`, as a scroll that ends there leaves it.
    static void scrollTo(const game::StoreWindowView& window, int row);
    static void press(game::UIBtnTrap* trap);
    // The clock and the frames move on together.
    void seconds(double count);
};

}  // namespace storetest
