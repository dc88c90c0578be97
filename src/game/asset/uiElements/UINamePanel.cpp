#include "game/asset/uiElements/UINamePanel.h"

#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

using platform::display::Tween;

UINamePanel::UINamePanel() : _darkening(std::make_shared<platform::display::ColorMatrixFilter>()) {
    _darkening->tint(0x000000, 0.8f);
}

void UINamePanel::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIPanel::declareUIPostConstruct(table);
    table.postConstruct("init", &UINamePanel::init);
}

void UINamePanel::init(const std::shared_ptr<UILibraryElementAsset>&) {
    _txtName = dynamic_cast<UITextField*>(getChildByName("txt_name"));
    _baseY = y();
}

void UINamePanel::addCharacter(const CharacterAsset& character, bool animation) {
    if (animation) {
        if (_show) _show(*this);
        setIsActive(true);
    }
    if (_txtName) _txtName->setLocalizationKey("characters/" + character.name().value_or("") + "/name");
}

void UINamePanel::removeCharacter(bool animation) {
    if (animation && _hide) _hide(*this);
}

void UINamePanel::setIsActive(bool active, bool) {
    const float w = width();
    const bool right = name() == "panel_name_right";
    const float third = _baseParentWidth / 3;
    setFilter(active ? nullptr : _darkening);
    setAlpha(active ? 1 : INACTIVE_ALPHA);
    // The placement supersedes a slide still running: one that started with the plate's
    // entry would otherwise carry an inactive plate back to the active place.
    auto& juggler = TweenAnimationUtils::juggler();
    juggler.removeTweens(sharedSelf());
    auto rise =
        std::make_shared<Tween>(sharedSelf(), RISE_DURATION, platform::display::Transitions::EASE_OUT);
    rise->animate("y", active ? _baseY - height() / 8 : 0);
    juggler.add(rise);
    if (active)
        setX(right ? third : 2 * third - w);
    else
        setX(right ? 2 * third : third - w);
}

void UINamePanel::setHAlign(platform::display::HorizontalAlign alignment) {
    if (_txtName) _txtName->setAlign(alignment, _txtName->format().verticalAlign);
}

void UINamePanel::destroy() {
    if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().removeTweens(sharedSelf());
    _show = _hide = nullptr;
    setFilter(nullptr);
    _txtName = nullptr;
    UIPanel::destroy();
}

}  // namespace game
