/*
 * Finds the panel and its list in the loaded clip and keeps a backdrop stretched over the clip's
 * "bounds" shape. The clip and the backdrop may arrive in either order, since setControlClip and
 * addBack both end up in placeBack. Until the clip is in, the pointers are null and the bounds are
 * empty.
 */
#include "game/view/room/panels/RoomBottomMenuView.h"

#include "game/asset/uiElements/UIListBox.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/screen/bounds/ScreenSide.h"
#include "game/view/targetRequest/UITargetRequesthandler.h"
#include "platform/controls/List.h"

namespace game {

RoomBottomMenuView::RoomBottomMenuView() : UIControlView(SOURCE, ITEM, false, false) {
    setName(windowName());
}

void RoomBottomMenuView::setControlClip(std::shared_ptr<UIClip> clip) {
    _bottomPanel =
        dynamic_cast<platform::display::DisplayObjectContainer*>(clip->getChildByName("bottom-panel"));
    if (_bottomPanel) {
        _bottomPanel->setTouchable(true);
        _itemsListBox = dynamic_cast<UIListBox*>(_bottomPanel->getChildByName("items_listbox"));
    }
    // The list is only looked up inside the bottom panel, so a clip without that panel leaves both
    // null and this step is skipped.
    if (_itemsListBox && _itemsListBox->baseList())
        _itemsListBox->baseList()->setVerticalScrollPolicy(platform::controls::ScrollPolicy::Off);
    UIControlView::setControlClip(clip);
    _targetHandler = std::make_shared<UITargetRequesthandler>(clip);
    placeBack();
    // Dispatched last, so listeners that ask for the panel or bounds find the new clip already in
    // place.
    _changeSignal.dispatch(this);
}

platform::display::Rect RoomBottomMenuView::fakeBounds() const {
    const UIClip* root = rootClip().get();
    const auto* bounds = root ? dynamic_cast<const UIShape*>(root->getChildByName("bounds")) : nullptr;
    return bounds ? bounds->rectangle() : platform::display::Rect{};
}

const ScreenSide& RoomBottomMenuView::side() const {
    return ScreenSide::TOP;
}

void RoomBottomMenuView::addBack(const std::shared_ptr<platform::display::DisplayObject>& back) {
    // The old backdrop is removed only if it is still a child of this view; it may have been moved
    // elsewhere meanwhile. Passing null just takes the backdrop away.
    if (_back && _back->parent() == this) removeChild(_back.get());
    _back = back;
    if (_back) addChildAt(_back, 0);
    placeBack();
}

void RoomBottomMenuView::placeBack() {
    if (!_back) return;
    const platform::display::Rect bounds = fakeBounds();
    _back->setX(bounds.x);
    _back->setY(bounds.y);
    _back->setWidth(bounds.width);
    _back->setHeight(bounds.height);
}

void RoomBottomMenuView::setSearchListVisible(bool value) {
    if (_itemsListBox) _itemsListBox->setVisible(value);
}

void RoomBottomMenuView::dispose() {
    _bottomPanel = nullptr;
    _itemsListBox = nullptr;
    _targetHandler.reset();
    _back.reset();
    UIControlView::dispose();
}

}  // namespace game
