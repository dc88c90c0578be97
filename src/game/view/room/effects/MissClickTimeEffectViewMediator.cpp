/*
 * Places the penalty label at its point, then lets one repeating timer drive it until it removes
 * itself. The timer's callback holds a bare `this`, so both `destroy` and the destructor cancel
 * it.
 */
#include "game/view/room/effects/MissClickTimeEffectViewMediator.h"

#include "game/view/room/effects/MissClickTimeEffectView.h"
#include "platform/mvc/Injector.h"

namespace game {

MissClickTimeEffectViewMediator::~MissClickTimeEffectViewMediator() {
    if (_timer && _loop) _loop->cancel(_timer);
}

void MissClickTimeEffectViewMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_effect, _loop);
}

void MissClickTimeEffectViewMediator::initialize() {
    _effect->setX(_effect->point().x);
    _effect->setY(_effect->point().y);
    _effect->setVisible(true);
    // 50 ticks of about 29.4 ms move the label 50 units in roughly 1.5 seconds.
    _timer = _loop->setInterval([this] { tick(); }, TICK_MS, TICKS);
    UIControlMediator::initialize();
}

void MissClickTimeEffectViewMediator::tick() {
    _effect->setY(_effect->y() + 1);
    if (++_ticks < TICKS) return;
    // The interval has used up its repeats, so the handle is cleared and `destroy` has nothing to
    // cancel.
    _timer = 0;
    // Leaving the layer ends this mediator.
    const auto effect = _effect;
    // The local pointer keeps the view alive for `dispose` even if this mediator and its `_effect`
    // are gone by then.
    effect->removeFromParent();
    effect->dispose();
}

void MissClickTimeEffectViewMediator::destroy() {
    if (_timer) _loop->cancel(_timer);
    _timer = 0;
    UIControlMediator::destroy();
}

}  // namespace game
