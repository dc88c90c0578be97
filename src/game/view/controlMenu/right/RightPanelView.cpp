/*
 * Wraps the panel's loaded clip. When the clip arrives its named children are looked up and cached
 * as plain pointers, which are null before that and cleared again on disposal. The pointers own
 * nothing, so they must not be kept beyond the clip.
 */
#include "game/view/controlMenu/right/RightPanelView.h"

#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/screen/BaseScreen.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"

namespace game {

RightPanelView::RightPanelView(std::shared_ptr<ScreenSidePanel> topMenu)
    : UIControlView(SOURCE, ITEM, true, false), _topMenu(std::move(topMenu)) {
    setName(windowName());
}

void RightPanelView::setControlClip(std::shared_ptr<UIClip> clip) {
    UIControlView::setControlClip(std::move(clip));
    UIClip* root = rootClip().get();
    // A child that is missing or of another class gives null here, so callers have to check each
    // pointer even after the clip is set.
    _panelBounds = root ? dynamic_cast<const UIShape*>(root->getChildByName("panel_bounds")) : nullptr;
    _buffsPanel = root ? dynamic_cast<UIScrollArea*>(root->getChildByName("buffs_panel")) : nullptr;
    _offerPanel = root ? dynamic_cast<UIScrollArea*>(root->getChildByName("offer_panel")) : nullptr;
}

platform::display::DisplayObject* RightPanelView::stripBackground(UIScrollArea* strip) {
    return strip ? strip->getChildByName("bg") : nullptr;
}

void RightPanelView::dispose() {
    // Cleared before the base class disposes, so that no borrowed pointer outlasts the clip.
    _panelBounds = nullptr;
    _buffsPanel = _offerPanel = nullptr;
    UIControlView::dispose();
}

void addRightPanel(BaseScreen& screen, std::shared_ptr<ScreenSidePanel> topMenu) {
    if (topMenu) screen.addChild(std::make_shared<RightPanelView>(std::move(topMenu)));
}

}  // namespace game
