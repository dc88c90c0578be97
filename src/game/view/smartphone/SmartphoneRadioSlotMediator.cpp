/*
 * Prepares a page dot when its clip completes: the selected background is hidden, and the marker's
 * width goes to the view, which re-lays the row out.
 */
#include "game/view/smartphone/SmartphoneRadioSlotMediator.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/smartphone/SmartphoneRadioSlotView.h"

namespace game {

void SmartphoneRadioSlotMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return;
    if (auto* selected = clip->getChildByName("bg_selected")) selected->setVisible(false);
    const auto dot = std::dynamic_pointer_cast<SmartphoneRadioSlotView>(view());
    // Without a "panel_bounds" shape the dot keeps its width of 0 and no relayout is asked for.
    if (const auto* bounds = dynamic_cast<const UIShape*>(clip->getChildByName("panel_bounds"));
        dot && bounds)
        dot->setWidth(bounds->rectangle().width);
}

}  // namespace game
