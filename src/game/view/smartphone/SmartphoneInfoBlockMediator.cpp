/*
 * Fills the info block with the contact's description once the clip is in, then hands the measured
 * text height to the view, whose setHeight triggers the relayout.
 */
#include "game/view/smartphone/SmartphoneInfoBlockMediator.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/smartphone/SmartphoneInfoBlockView.h"
#include "game/view/smartphone/SmartphoneTexts.h"

namespace game {

void SmartphoneInfoBlockMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto block = std::dynamic_pointer_cast<SmartphoneInfoBlockView>(view());
    if (!clip || !block) return;
    auto* text = dynamic_cast<UITextField*>(clip->getChildByName("info_txt"));
    if (!text) return;
    text->setItalic(true);
    text->setBold(false);
    std::string description = SmartphoneTexts::text(block->contactID(), "description");
    // A missing key comes back as a readable message, not as an empty string, so it is recognised
    // by its wording and blanked.
    if (description.find("no key found") != std::string::npos) description.clear();
    text->setText(description);
    // Comes last, since the height depends on the style and the text set above.
    block->setHeight(text->height());
}

}  // namespace game
