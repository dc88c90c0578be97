/*
 * Adds a price text and a click signal to the skinned label button. The skin name and state clips
 * are handed to the base class through overrides, while init looks up the price field, which may
 * be absent. The price methods allow for that.
 */
#include "game/asset/uiElements/UIGreenButton.h"

#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UILibraryElementAsset.h"

namespace game {

using S = ButtonStateConst;

void UIGreenButton::declareUIPostConstruct(UIPostConstructTable& table) const {
    UISkinnedLabelButton::declareUIPostConstruct(table);
    table.postConstruct("init", &UIGreenButton::init);
}

void UIGreenButton::declareUIMembers(UIMemberTable& table) const {
    UISkinnedLabelButton::declareUIMembers(table);
    table.uiEvent("onClick", &UIGreenButton::onClick);
}

void UIGreenButton::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    _priceField = textChild("_price");
    UISkinnedLabelButton::init(element);
}

std::string UIGreenButton::price() const {
    return _priceField ? _priceField->text() : std::string();
}

void UIGreenButton::setPrice(const std::string& value) {
    if (_priceField) _priceField->setText(value);
}

// Only the exact text "true" picks the shadow skin; "True" or a missing property gives
// "btn_green".
std::string UIGreenButton::skinName() const {
    return elementAsset()->property("shadow") == "true" ? "btn_green_shadow" : "btn_green";
}

void UIGreenButton::registerSkinStates() {
    registerStateClip(S::STATE_OUT, {"_out"});
    registerStateClip(S::STATE_OVER, {"_over"});
    registerStateClip(S::STATE_DOWN, {"_down"});
    registerStateClip(S::STATE_DISABLE, {"_disable"});
}

// Once the pointer is reset, price() gives "" and setPrice does nothing.
void UIGreenButton::destroy() {
    if (_priceField) _priceField->dispose();
    _priceField.reset();
    UISkinnedLabelButton::destroy();
}

}  // namespace game
