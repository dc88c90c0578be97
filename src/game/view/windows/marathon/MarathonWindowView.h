#pragma once

#include <memory>

#include "game/model/windows/MarathonWindowFactory.h"
#include "game/view/windows/BaseWindowView.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class UIButton;
class UITextField;

// The daily login chain, five days a page: the day slots "slot1" … "slot5" (each with the
// sub-panels "item" and "item_select", the latter for today, and the marks "chain_break",
// "active" and "check"), the explanation "5days", the collect-or-resume button
// "bt_analyze", the reset button "bt_collection", "bt_close" and the collection strip
// "collections_panel" with "slot_1" … "slot_5". Shown over the map and the apartment only.
class MarathonWindowView : public BaseWindowView {
public:
    static constexpr int SLOTS = 5;

    MarathonWindowView();

    // The factory of these windows that the quests are given.
    static std::shared_ptr<MarathonWindowFactory> factory();

    // Slot `index`, 1 to 5.
    platform::display::DisplayObjectContainer* slot(int index) const;
    UITextField* daysText() const;
    UIButton* analyzeButton() const;
    UIButton* collectionButton() const;
    UIButton* closeButton() const;
    platform::display::DisplayObjectContainer* collectionsPanel() const;
};

}  // namespace game
