#include "game/asset/uiElements/UISkinnedButton.h"

#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/TypeName.h"

namespace game {

using platform::display::TouchEvent;
using platform::display::TouchPhase;
using S = ButtonStateConst;

void UISkinnedButton::inject(platform::mvc::Injector& in) {
    UIBaseButton::inject(in);
    injectSkinLoader(in);
}

void UISkinnedButton::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIBaseButton::declareUIPostConstruct(table);
    table.postConstruct("init", &UISkinnedButton::init);
}

void UISkinnedButton::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    requestSkin(asRefer());
}

std::shared_ptr<IResourceRefer> UISkinnedButton::asRefer() {
    return std::dynamic_pointer_cast<IResourceRefer>(sharedSelf());
}

std::string UISkinnedButton::skinOwner() const {
    return platform::mvc::demangle(typeid(*this)) + " " + DisplayObject::name();
}

void UISkinnedButton::skinArrived(UILibrary& library) {
    auto skin = library.createClip(skinName());
    _skin = skin;
    setStateClipContainer(skin.get());
    try {
        registerSkinStates();
        placeSkin(skin);
    } catch (...) {
        // No half-made look: the button stays as its placeholder.
        removeStates();
        _skin.reset();
        skin->dispose();
        throw;
    }
    if (!_touchListener)
        _touchListener =
            addEventListener<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& event) { onTouch(event); });
    setTouchGroup(true);
}

void UISkinnedButton::onTouch(TouchEvent& event) {
    const auto* touch = event.getTouch(this);
    if (!touch) {
        setState(S::STATE_OUT);
        return;
    }
    switch (touch->phase()) {
        case TouchPhase::Hover:
            setState(S::STATE_OVER);
            break;
        case TouchPhase::Began:
            setState(S::STATE_DOWN);
            break;
        case TouchPhase::Ended:
            setState(S::STATE_OUT);
            dispatchClickEvent();
            break;
        default:
            break;
    }
}

void UISkinnedButton::destroy() {
    releaseSkinRequest();
    if (_touchListener) removeEventListener(_touchListener);
    _touchListener = 0;
    removeStates();
    if (_skin) {
        _skin->removeFromParent();
        _skin->dispose();
        _skin.reset();
    }
    UIBaseButton::destroy();
}

}  // namespace game
