/*
 * Shares the clip handling of the left and right strips, which differ only in the item, panel name
 * and screen side they pass to the constructor. Setting the clip finds the inner panel, then tells
 * listeners that the bounds may have changed.
 */
#include "game/view/room/panels/RoomSideMenuView.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/screen/bounds/ScreenSide.h"

namespace game {

// The side is kept as a reference, so it must outlive the view; both strips pass static members of
// ScreenSide.
RoomSideMenuView::RoomSideMenuView(const char* item, std::string panelName, const ScreenSide& side)
    : UIControlView(SOURCE, item, false, false), _panelName(std::move(panelName)), _side(side) {
    setName(windowName());
}

void RoomSideMenuView::setControlClip(std::shared_ptr<UIClip> clip) {
    _panel = clip->getChildByName(_panelName);
    if (_panel) _panel->setTouchable(false);
    UIControlView::setControlClip(clip);
    _changeSignal.dispatch(this);
}

platform::display::Rect RoomSideMenuView::fakeBounds() const {
    const UIClip* root = rootClip().get();
    // A missing clip or "bounds" shape gives an empty rectangle.
    const auto* bounds = root ? dynamic_cast<const UIShape*>(root->getChildByName("bounds")) : nullptr;
    return bounds ? bounds->rectangle() : platform::display::Rect{};
}

void RoomSideMenuView::dispose() {
    _panel = nullptr;
    UIControlView::dispose();
}

RoomLeftMenuView::RoomLeftMenuView()
    : RoomSideMenuView("control_left_panel", "left_panel", ScreenSide::LEFT) {}

RoomRightMenuView::RoomRightMenuView()
    : RoomSideMenuView("control_right_panel", "right_panel", ScreenSide::RIGHT) {}

}  // namespace game
