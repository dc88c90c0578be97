/*
 * Runs the found item's effect as a chain of tweens: `initialize` starts the bounce, its
 * completion calls `fly`, and the end of the flight calls `arrived`. Running tweens are kept in
 * `_tweens` so that they can be taken off the shared juggler at any moment. The hold on the item
 * is released exactly once, by `arrived` or by `destroy`, whichever comes first.
 */
#include "game/view/room/effects/RoomItemRemoveEffectMediator.h"

#include <cmath>
#include <numbers>

#include "game/model/NativeRoot.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/notify/NtfPlayRoomItemRemovedFromStack.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/trigger/Suspended.h"
#include "game/view/room/effects/RoomItemRemoveEffectView.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "platform/mvc/Injector.h"

namespace game {

using platform::display::Tween;

// Gives 0 at t = 0 and 1 at t = 1, and stays negative until t is about 0.63. At t = 0.5 it is
// about -0.022, so a y of 400 heading for 0 is then near 409.
double RoomItemRemoveEffectMediator::curved(double t) {
    return t * t * t * t * ((CURVE + 1) * t - CURVE);
}

RoomItemRemoveEffectMediator::~RoomItemRemoveEffectMediator() {
    // The tween callbacks capture a bare `this`, so none may stay on the juggler after the
    // mediator is gone.
    stopTweens();
}

void RoomItemRemoveEffectMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _ntfRemoved);
}

void RoomItemRemoveEffectMediator::initialize() {
    if (const auto& item = _view->itemInfo()) _suspended = item->suspend(this);
    auto bounce = std::make_shared<Tween>(_view, BOUNCE_TIME, platform::display::Transitions::LINEAR);
    bounce->scaleTo(BOUNCE_SCALE);
    // Two passes, the second reversed: 0.2 seconds up to 1.3 and 0.2 back, so the flight starts
    // from the original scale.
    bounce->setReverse(true);
    bounce->setRepeatCount(2);
    bounce->setOnComplete([this] { fly(); });
    start(bounce);
}

void RoomItemRemoveEffectMediator::start(const std::shared_ptr<Tween>& tween) {
    _tweens.push_back(tween);
    TweenAnimationUtils::juggler().add(tween);
}

void RoomItemRemoveEffectMediator::fly() {
    // The bare pointer is enough for the lambdas because `_view` owns the view while the tweens
    // run.
    auto* view = _view.get();
    auto up = std::make_shared<Tween>(_view, FLIGHT_TIME);
    up->setTransitionFunction(&curved);
    // The vertical target is 0 in the coordinates of the view's parent.
    up->animate([view] { return double(view->y()); }, [view](double y) { view->setY(float(y)); }, 0);
    up->scaleTo(FLIGHT_SCALE);
    up->animate([view] { return double(view->rotation()); },
                [view](double r) { view->setRotation(float(r)); }, std::numbers::pi);
    up->setOnComplete([this] { arrived(); });
    double targetX = 0;
    if (const auto& renderer = _view->renderField())
        targetX = renderer->x();
    else if (NativeRoot::instance())
        targetX = NativeRoot::viewPort().width / 2;
    // The horizontal move is a tween of its own because it eases differently from the rise. Both
    // last FLIGHT_TIME, and only `up` has a completion callback, so `arrived` runs once.
    auto across = std::make_shared<Tween>(FLIGHT_TIME, platform::display::Transitions::EASE_IN);
    across->animate([view] { return double(view->x()); }, [view](double x) { view->setX(float(x)); },
                    targetX);
    start(up);
    start(across);
}

void RoomItemRemoveEffectMediator::arrived() {
    stopTweens();
    // Emptying the member before releasing means that a `destroy` set off by the removal below
    // finds nothing to release again. The hold ends before listeners hear that the item is gone.
    if (const auto suspended = std::exchange(_suspended, nullptr)) suspended->release();
    const auto view = _view;
    // Dispatched before `dispose`, which drops the view's item info.
    if (const auto& item = view->itemInfo()) _ntfRemoved->dispatch(item);
    // Leaving the layer ends this mediator; the view is the layer's no more.
    view->removeFromParent();
    view->dispose();
}

void RoomItemRemoveEffectMediator::stopTweens() {
    // Teardown can happen when no juggler exists; the list is then simply cleared.
    if (TweenAnimationUtils::hasJuggler())
        for (const auto& tween : _tweens) TweenAnimationUtils::juggler().remove(tween.get());
    _tweens.clear();
}

void RoomItemRemoveEffectMediator::destroy() {
    stopTweens();
    if (const auto suspended = std::exchange(_suspended, nullptr)) suspended->release();
}

}  // namespace game
