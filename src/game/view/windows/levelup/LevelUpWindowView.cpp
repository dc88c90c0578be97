/*
 * Prepares the level-up window's clip and keeps it hidden until the mediator reveals it. Lookups
 * go through the "texts" panel, and a panel or field that is absent is passed over without an
 * error.
 */
#include "game/view/windows/levelup/LevelUpWindowView.h"

#include <string>

#include "game/asset/uiElements/UIPanel.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/windows/DisplayObjectAlign.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

// The base gets the SOURCE constant, since the _source member is not yet constructed while the
// base constructor runs.
LevelUpWindowView::LevelUpWindowView()
    : BaseWindowView(SOURCE, std::make_shared<LevelUpWindowsDisplayParams>(), false, "") {}

const DisplayObjectAlign& LevelUpWindowView::displayAlign() const {
    return DisplayObjectAlign::NONE;
}

UIPanel* LevelUpWindowView::textPanel() const {
    return clipChild<UIPanel>("texts");
}

void LevelUpWindowView::setControlClip(std::shared_ptr<UIClip> clip) {
    // The base must take the clip first, because textPanel() searches it.
    BaseWindowView::setControlClip(std::move(clip));
    if (UIPanel* texts = textPanel()) {
        if (auto* title = dynamic_cast<UITextField*>(texts->getChildByName("new_lvl_text")))
            title->addShadow();
        if (auto* share = texts->getChildByName("share_text")) share->setTouchable(false);
    }
    // Done even without a "texts" panel; the mediator's animationLoaded() turns visibility back
    // on.
    setVisible(false);
}

void LevelUpWindowView::setLvL(int32_t level) {
    UIPanel* texts = textPanel();
    auto* number = texts ? dynamic_cast<UITextField*>(texts->getChildByName("level_number")) : nullptr;
    if (!number) return;
    number->setText(std::to_string(level));
    number->addShadow();
}

}  // namespace game
