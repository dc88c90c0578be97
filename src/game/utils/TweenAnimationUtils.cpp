/*
 * Builds tweens and runs them on one shared juggler, which has to be set before any tween is
 * started. The juggler is borrowed through a raw pointer, so it must outlive its use here. Most
 * helpers return a tween that is already on the juggler; the shake returns the last of three
 * chained tweens, which joins only after the other two have completed.
 */
#include "game/utils/TweenAnimationUtils.h"

#include "game/utils/CustomTransitions.h"
#include "platform/core/Error.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::Juggler;
using platform::display::Tween;

Juggler* TweenAnimationUtils::_juggler = nullptr;

// Also registers the custom transitions, on each call, even when the pointer passed is null.
void TweenAnimationUtils::useJuggler(Juggler* juggler) {
    _juggler = juggler;
    CustomTransitions::registerAll();
}

Juggler& TweenAnimationUtils::juggler() {
    if (!_juggler) throw platform::core::MessageError("TweenAnimationUtils: no tween clock has been set");
    return *_juggler;
}

TweenAnimationUtils::TweenPtr TweenAnimationUtils::moveTo(const DisplayObjectPtr& target, float x, float y,
                                                          double duration, const std::string& transition) {
    auto tween = std::make_shared<Tween>(target, duration, transition);
    tween->moveTo(x, y);
    juggler().add(tween);
    return tween;
}

TweenAnimationUtils::TweenPtr TweenAnimationUtils::fade(const DisplayObjectPtr& target, float force,
                                                        double duration, const std::string& transition) {
    auto tween = std::make_shared<Tween>(target, duration, transition);
    tween->fadeTo(force);
    juggler().add(tween);
    return tween;
}

TweenAnimationUtils::TweenPtr TweenAnimationUtils::scale(const DisplayObjectPtr& target, float force,
                                                         double duration, const std::string& transition) {
    // The size is read before the tween starts, while the object still has its initial scale.
    const float w = target->width();
    const float h = target->height();
    auto tween = std::make_shared<Tween>(target, duration, transition);
    tween->scaleTo(force);
    // Moves back by half the growth to hold the centre still, for an object at scale 1 placed by
    // its top left corner. At x 50 with width 100 and force 1.5 it grows by 50 and moves to x 25,
    // so the centre stays at 100.
    tween->moveTo(target->x() - (w * force - w) / 2, target->y() - (h * force - h) / 2);
    juggler().add(tween);
    return tween;
}

TweenAnimationUtils::TweenPtr TweenAnimationUtils::bouble(const DisplayObjectPtr& target, float force,
                                                          double duration, const std::string& transition) {
    auto tween = scale(target, force, duration, transition);
    // The second pass runs backwards, so scale and position return to their start after twice the
    // duration.
    tween->setReverse(true);
    tween->setRepeatCount(2);
    return tween;
}

TweenAnimationUtils::TweenPtr TweenAnimationUtils::boubleArray(const std::vector<DisplayObjectPtr>& targets,
                                                               float force, float forceFade, double duration,
                                                               double startNextTime,
                                                               const std::string& transition,
                                                               size_t startIndex) {
    // Also ends the chain: a null target returns before the next call is scheduled, so the targets
    // after it are not animated.
    if (startIndex >= targets.size() || !targets[startIndex]) return nullptr;
    // Each target gets a weaker bounce: force 1.3 with forceFade 0.1 gives 1.3, 1.2, 1.1.
    auto tween =
        bouble(targets[startIndex], force - static_cast<float>(startIndex) * forceFade, duration, transition);
    if (startIndex + 1 < targets.size()) {
        // The delay counts from the start of this bounce, not its end, so bounces overlap when
        // startNextTime is below twice the duration. The lambda copies the target list, which
        // keeps the objects alive until their turn. Later tweens are not returned, and removing
        // the first does not stop the chain.
        juggler().delayCall(
            [targets, force, forceFade, duration, startNextTime, transition, startIndex] {
                boubleArray(targets, force, forceFade, duration, startNextTime, transition, startIndex + 1);
            },
            startNextTime);
    }
    return tween;
}

TweenAnimationUtils::TweenPtr TweenAnimationUtils::animate(
    const std::shared_ptr<platform::display::INumericProperties>& target, const std::string& property,
    double endValue, double duration, const std::string& transition) {
    auto tween = std::make_shared<Tween>(target, duration, transition);
    tween->animate(property, endValue);
    juggler().add(tween);
    return tween;
}

TweenAnimationUtils::TweenPtr TweenAnimationUtils::animateAndReverce(
    const std::shared_ptr<platform::display::INumericProperties>& target, const std::string& property,
    double endValue, double duration, const std::string& transition) {
    // The tween is already on the juggler when the reversal is set; the second pass then brings
    // the property back to its starting value.
    auto tween = animate(target, property, endValue, duration, transition);
    tween->setReverse(true);
    tween->setRepeatCount(2);
    return tween;
}

TweenAnimationUtils::TweenPtr TweenAnimationUtils::shake(const DisplayObjectPtr& target, float forceX,
                                                         float forceY, double duration,
                                                         const std::string& transition) {
    // The callbacks hold this juggler by reference: it must outlive the whole shake, and a later
    // useJuggler does not move a running shake to another one.
    Juggler& clock = juggler();
    const std::weak_ptr<DisplayObject> weak = target;
    // Created first so that it can be returned at once; its goal is set only when the second move
    // has ended.
    auto third = std::make_shared<Tween>(target, duration, transition);

    auto first = std::make_shared<Tween>(target, duration, transition);
    // With x at 100 and forceX 5 the object goes to 95, then 105, then back to 100, each move
    // taking the full duration. The later goals are computed from where the object is at that
    // moment.
    first->moveTo(target->x() - forceX, target->y() - forceY);
    first->setOnComplete([&clock, weak, forceX, forceY, duration, transition, third] {
        auto object = weak.lock();
        // If the object is gone by now the chain stops, and the returned tween is never started.
        if (!object) return;
        auto second = std::make_shared<Tween>(object, duration, transition);
        second->moveTo(object->x() + 2 * forceX, object->y() + 2 * forceY);
        second->setOnComplete([&clock, weak, forceX, forceY, third] {
            auto shaken = weak.lock();
            if (!shaken) return;
            third->moveTo(shaken->x() - forceX, shaken->y() - forceY);
            clock.add(third);
        });
        clock.add(second);
    });
    clock.add(first);
    return third;
}

void TweenAnimationUtils::killTween(const TweenPtr& tween) {
    // Tests the pointer itself instead of calling juggler(), which would throw, so it does nothing
    // when no juggler is set.
    if (tween && _juggler) _juggler->remove(tween.get());
}

}  // namespace game
