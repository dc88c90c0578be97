/*
 * Supplies the parts in which the close button differs from UISkinnedButton: its three state
 * clips, how its skin is attached, and a width taken from an optional "bounds" child. init looks
 * that child up between initUIItem and the base init, and until it is found width() uses the base
 * width.
 */
#include "game/asset/uiElements/UICloseButton.h"

#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"

namespace game {

using S = ButtonStateConst;

void UICloseButton::declareUIPostConstruct(UIPostConstructTable& table) const {
    UISkinnedButton::declareUIPostConstruct(table);
    table.postConstruct("init", &UICloseButton::init);
}

void UICloseButton::declareUIMembers(UIMemberTable& table) const {
    UISkinnedButton::declareUIMembers(table);
    table.uiEvent("onClick", &UICloseButton::onClick);
}

void UICloseButton::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    _bounds = dynamic_cast<UIShape*>(getChildByName("bounds"));
    UISkinnedButton::init(element);
}

float UICloseButton::width() {
    return _bounds ? _bounds->rectangle().width : UISkinnedButton::width();
}

void UICloseButton::registerSkinStates() {
    registerStateClip(S::STATE_OUT, {"_out"});
    registerStateClip(S::STATE_OVER, {"_over"});
    registerStateClip(S::STATE_DOWN, {"_down"});
}

// A recorded STATE_OUT has its clip applied directly, while any other state goes through setState.
// Either way the state is settled before the skin becomes a child.
void UICloseButton::placeSkin(const std::shared_ptr<UIClip>& skin) {
    // "out" on arrival, whatever was recorded before.
    if (currentState() == S::STATE_OUT)
        setActiveStateClip();
    else
        setState(S::STATE_OUT);
    addChild(skin);
}

void UICloseButton::destroy() {
    _bounds = nullptr;
    UISkinnedButton::destroy();
}

}  // namespace game
