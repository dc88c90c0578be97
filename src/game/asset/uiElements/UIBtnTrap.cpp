/*
 * Gives the skinned button its trap look and click: the element's property picks the skin, whose
 * clips are then registered under four states. The click signal is exposed to UI binding as
 * "onClick".
 */
#include "game/asset/uiElements/UIBtnTrap.h"

#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UILibraryElementAsset.h"

namespace game {

using S = ButtonStateConst;

void UIBtnTrap::declareUIMembers(UIMemberTable& table) const {
    UISkinnedLabelButton::declareUIMembers(table);
    table.uiEvent("onClick", &UIBtnTrap::onClick);
}

void UIBtnTrap::setLabelToCenter() {
    // With bounds 200 wide and a caption 80 wide, x becomes 60; the rectangle's own x is not
    // added.
    if (const auto& field = labelField()) field->setX((buttonBounds().width - field->width()) / 2);
}

std::string UIBtnTrap::skinName() const {
    return elementAsset()->property("shadow") == "true" ? "btn_trap_shadow" : "btn_trap_no_shadow";
}

void UIBtnTrap::registerSkinStates() {
    registerStateClip(S::STATE_OUT, {"_out"});
    registerStateClip(S::STATE_OVER, {"_over"});
    registerStateClip(S::STATE_DOWN, {"_down"});
    registerStateClip(S::STATE_DISABLE, {"_disable", "_out"});
}

}  // namespace game
