/*
 * Lights a row of multiplier badges from the value the progress bar currently displays. The bar
 * builds one ComboItem per factor in init, then on each advanceTime tells every item whether it is
 * lit and lets the one at the current multiplier pulse. These calls repeat every frame, so the
 * items carry flags that turn repeats into no-ops. All effects are tweens on the shared juggler,
 * and destroy stops them before letting go of the items.
 */
#include "game/asset/uiElements/UIComboProgressBar.h"

#include <cmath>

#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::Transitions;
using platform::display::Tween;

namespace {

constexpr double FADE_TIME = 0.3;
constexpr double BOUNCE_TIME = 0.3;
constexpr float BOUNCE_SCALE = 1.05f;
constexpr double FILTER_TIME = 0.1;
constexpr double PULSE_TIME = 0.2;
constexpr float PULSE_SCALE = 1.2f;

// A container that cannot hold children is reported just like one whose named part is missing.
std::shared_ptr<DisplayObject> partOf(DisplayObject& container, const std::string& name, int factor) {
    auto* holder = container.asContainer();
    DisplayObject* part = holder ? holder->getChildByName(name) : nullptr;
    if (!part)
        throw platform::core::Error("Combo item x" + std::to_string(factor) + " has no <" + name + ">");
    return part->sharedSelf();
}

// Removing the running tweens first keeps two opposite fades from fighting over the same alpha
// when the state flips quickly.
void fade(const std::shared_ptr<DisplayObject>& target, float alpha) {
    TweenAnimationUtils::juggler().removeTweens(target);
    TweenAnimationUtils::fade(target, alpha, FADE_TIME, Transitions::EASE_IN_OUT);
}

}  // namespace

ComboItem::ComboItem(int factor, DisplayObjectPtr container)
    : _factor(factor), _container(std::move(container)) {
    if (!_container) throw platform::core::Error("Combo item x" + std::to_string(factor) + " not found");
    _activeBadge = partOf(*_container, "active", factor);
    _txtFactor = partOf(*_container, "txt_factor", factor);
    _txtFactorActive = partOf(*_container, "txt_factor_active", factor);
    // The resting positions are read before any effect has run, so setActive and pulse can return
    // to them. The lit parts then start at alpha 0, matching _active being false.
    _homeX = _container->x();
    _homeY = _container->y();
    _textHomeX = _txtFactorActive->x();
    _textHomeY = _txtFactorActive->y();
    _txtFactorActive->setAlpha(0);
    _activeBadge->setAlpha(0);
    _activeBadge->setFilter(std::make_shared<platform::display::GlowFilter>(0xFF8533, 0.8f, 3.0f));
}

// Only a change gets past the first test, so the fades and the bounce are not restarted on every
// frame. The container is put back to scale 1 and its home position because a bounce cut off
// midway would leave it elsewhere.
void ComboItem::setActive(bool value) {
    if (value == _active) return;
    _active = value;
    auto& juggler = TweenAnimationUtils::juggler();
    juggler.removeTweens(_container);
    _container->setScale(1);
    _container->setPosition(_homeX, _homeY);
    _container->setAlpha(1);
    fade(_activeBadge, value ? 1 : 0);
    fade(_txtFactorActive, value ? 1 : 0);
    fade(_txtFactor, value ? 0 : 1);
    if (!value) return;
    const auto bounce =
        TweenAnimationUtils::bouble(_container, BOUNCE_SCALE, BOUNCE_TIME, Transitions::LINEAR);
    // At the turn the factor text's filter comes to full strength.
    bounce->setOnRepeat([weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self || !self->_txtFactor->filter()) return;
        TweenAnimationUtils::animate(self->_txtFactor->filter(), "alpha", 1, FILTER_TIME,
                                     Transitions::EASE_OUT);
    });
}

// Called each frame while its factor is current; _pulsing lets the running pulse finish instead of
// restarting it. Its completion callback clears the flag, so the next frame can start another.
void ComboItem::pulse() {
    if (_pulsing) return;
    _pulsing = true;
    _txtFactorActive->setScale(1);
    _txtFactorActive->setPosition(_textHomeX, _textHomeY);
    const auto tween =
        TweenAnimationUtils::bouble(_txtFactorActive, PULSE_SCALE, PULSE_TIME, Transitions::EASE_IN);
    tween->setOnComplete([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->_pulsing = false;
    });
}

void ComboItem::stop() {
    auto& juggler = TweenAnimationUtils::juggler();
    for (const auto* part : {&_container, &_activeBadge, &_txtFactor, &_txtFactorActive})
        juggler.removeTweens(*part);
    // The filter is a tween target of its own, started by the bounce in setActive, so clearing the
    // text's tweens does not cover it.
    if (const auto& filter = _txtFactor->filter()) juggler.removeTweens(filter);
    _pulsing = false;
}

void UIComboProgressBar::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIProgressBar::declareUIPostConstruct(table);
    table.postConstruct("init", &UIComboProgressBar::init);
}

void UIComboProgressBar::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    UIProgressBar::init(element);
    // A missing property counts as 0. Both ends are included: 2 and 4 build x2, x3 and x4, while a
    // last factor below the first builds none.
    const auto bound = [this](const char* key) { return hasProperty(key) ? property(key).toInt32() : 0; };
    const int first = bound("combo_first");
    const int last = bound("combo_last");
    for (int factor = first; factor <= last; ++factor) {
        DisplayObject* container = getChildByName("x" + std::to_string(factor));
        _items.push_back(std::make_shared<ComboItem>(factor, container ? container->sharedSelf() : nullptr));
    }
}

void UIComboProgressBar::viewAdded() {
    UIProgressBar::viewAdded();
    // With the flags cleared, the next advanceTime sees each badge that is due as a change and
    // plays its fade and bounce again.
    for (const auto& item : _items) item->clearActive();
}

void UIComboProgressBar::advanceTime(double seconds) {
    UIProgressBar::advanceTime(seconds);
    // A shown value of 1.2 gives k = 3, so x2 and x3 are lit and x3 pulses; exactly 1 gives 2.
    // When k lies beyond the last factor, all badges are lit and none pulses.
    const double k = std::ceil(displayValue() + 1);
    for (const auto& item : _items) item->setActive(k >= item->factor());
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if ((*item)->factor() != k) continue;
        (*item)->pulse();
        break;
    }
}

void UIComboProgressBar::destroy() {
    // stop() goes straight to the juggler, so its existence is checked first.
    if (TweenAnimationUtils::hasJuggler())
        for (const auto& item : _items) item->stop();
    _items.clear();
    UIProgressBar::destroy();
}

}  // namespace game
