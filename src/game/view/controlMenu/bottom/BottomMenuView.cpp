/*
 * Finds the strip's parts in the clip it is given and tells the layout that they changed. The
 * parts are kept as plain pointers into that clip, which the accessors hand out until dispose
 * clears them.
 */
#include "game/view/controlMenu/bottom/BottomMenuView.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/screen/BaseScreen.h"
#include "game/view/screen/bounds/ScreenSide.h"

namespace game {

using platform::display::DisplayObjectContainer;

BottomMenuView::BottomMenuView(bool showButtonInRoom)
    : UIControlView(SOURCE, ITEM, true, false), _showButtonInRoom(showButtonInRoom) {
    setName(windowName());
}

void BottomMenuView::setControlClip(std::shared_ptr<UIClip> clip) {
    UIControlView::setControlClip(std::move(clip));
    UIClip* root = rootClip().get();
    // A child that is missing or no container gives null, and the background is then null too.
    _bottomPanel =
        root ? dynamic_cast<DisplayObjectContainer*>(root->getChildByName("bottom-panel")) : nullptr;
    _bg = _bottomPanel ? _bottomPanel->getChildByName("bg") : nullptr;
    // Dispatched last, so a listener that asks for the parts gets the new ones.
    _changeSignal.dispatch(this);
}

platform::display::Rect BottomMenuView::fakeBounds() const {
    const UIClip* root = rootClip().get();
    const auto* bounds = root ? dynamic_cast<const UIShape*>(root->getChildByName("bounds")) : nullptr;
    return bounds ? bounds->rectangle() : platform::display::Rect{};
}

const ScreenSide& BottomMenuView::side() const {
    return ScreenSide::BOTTOM;
}

void BottomMenuView::dispose() {
    // Cleared before the base disposes, so the accessors give null from then on.
    _bottomPanel = nullptr;
    _bg = nullptr;
    UIControlView::dispose();
}

void addBottomMenu(BaseScreen& screen, bool profileReady, bool showButtonInRoom) {
    if (profileReady) screen.addControlMenu(std::make_shared<BottomMenuView>(showButtonInRoom));
}

}  // namespace game
