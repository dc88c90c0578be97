/*
 * Builds the penalty label on the UI control base, keeping the place and the seconds until the
 * clip arrives to show them.
 */
#include "game/view/room/effects/MissClickTimeEffectView.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"

namespace game {

MissClickTimeEffectView::MissClickTimeEffectView(platform::display::Point point, int seconds)
    : UIControlView(SOURCE, ITEM, true, false), _point(point), _seconds(seconds) {
    setName(windowName());
    setTouchable(false);
}

void MissClickTimeEffectView::setControlClip(std::shared_ptr<UIClip> clip) {
    // The text is written before the clip is moved to the base class below. A missing panel or
    // text field leaves the label as authored, but the clip itself must not be null.
    auto* panel =
        dynamic_cast<platform::display::DisplayObjectContainer*>(clip->getChildByName("miss_top_panel"));
    if (auto* text = panel ? dynamic_cast<UITextField*>(panel->getChildByName("score_text")) : nullptr)
        text->setText("-" + std::to_string(_seconds));
    UIControlView::setControlClip(std::move(clip));
}

}  // namespace game
