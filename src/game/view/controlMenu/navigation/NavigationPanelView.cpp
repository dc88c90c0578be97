/*
 * Finds the named parts of a loaded clip and keeps them for the layout and for lookups of icons by
 * name. Until setControlClip has found them, both panel pointers are null, and icon() answers null
 * as well. The pointers own nothing: they point into the current clip's tree, each new clip
 * replaces them and dispose clears them.
 */
#include "game/view/controlMenu/navigation/NavigationPanelView.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/screen/BaseScreen.h"
#include "game/view/screen/bounds/ScreenSide.h"

namespace game {

using platform::display::DisplayObjectContainer;

NavigationPanelView::NavigationPanelView() : UIControlView(SOURCE, ITEM, true, false) {
    setName(windowName());
}

void NavigationPanelView::setControlClip(std::shared_ptr<UIClip> clip) {
    UIControlView::setControlClip(std::move(clip));
    UIClip* root = rootClip().get();
    _mainPanel = root ? dynamic_cast<DisplayObjectContainer*>(root->getChildByName("main_panel")) : nullptr;
    _iconsPanel = _mainPanel
                      ? dynamic_cast<DisplayObjectContainer*>(_mainPanel->getChildByName("icons_panel"))
                      : nullptr;
    // Dispatched last, so that a listener asking for rootDisplayObject() already gets the new
    // clip's panel.
    _changeSignal.dispatch(this);
}

platform::display::Rect NavigationPanelView::fakeBounds() const {
    const UIClip* root = rootClip().get();
    const auto* bounds = root ? dynamic_cast<const UIShape*>(root->getChildByName("bounds")) : nullptr;
    // Before the clip, or without a "bounds" shape in it, the answer is a default rectangle.
    return bounds ? bounds->rectangle() : platform::display::Rect{};
}

const ScreenSide& NavigationPanelView::side() const {
    return ScreenSide::BOTTOM_SAVE_PROP;
}

platform::display::DisplayObject* NavigationPanelView::icon(const std::string& name) const {
    return _iconsPanel ? _iconsPanel->getChildByName(name) : nullptr;
}

void NavigationPanelView::dispose() {
    _mainPanel = _iconsPanel = nullptr;
    UIControlView::dispose();
}

void addNavigationPanel(BaseScreen& screen, bool profileReady) {
    if (profileReady) screen.addControlMenu(std::make_shared<NavigationPanelView>());
}

}  // namespace game
