#pragma once

#include <memory>

#include "game/view/windows/BaseWindowView.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class UIButton;
class UIScrollArea;
class UITextField;

// Energy for rewarded videos, once a cooldown: the progress "count_text", the chain marks
// "chain0" … "chain4" (each with "check" and "active"), the watch button "bt_watch" (with
// "_icon_watch", "_icon_clock" and "_anim"), the chest's possible contents in "items_list",
// the panel "glow" and "bt_close".
class AdRewardWindowView : public BaseWindowView {
public:
    static constexpr int CHAIN = 5;

    AdRewardWindowView();

    UITextField* countText() const;
    // Mark `index`, 0 to 4.
    platform::display::DisplayObjectContainer* chainMark(int index) const;
    UIButton* watchButton() const;
    UIScrollArea* itemsList() const;
    platform::display::DisplayObjectContainer* glow() const;
    UIButton* closeButton() const;
};

}  // namespace game
