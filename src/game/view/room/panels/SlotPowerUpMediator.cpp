/*
 * Turns taps, notifications and tutorial requests into uses or purchases of the slot's power-up,
 * and runs its cooldown and pulse. completed() subscribes the handlers and records the image's
 * resting transform, which the pulse starts from and returns to. A direct tap passes the checks in
 * onTouch(), while a screen point reported during a lesson goes through onGlobalPoint() to
 * useOrBuy(). Tweens, timer and subscriptions are held in members so that destroy() can end them
 * before the view is disposed.
 */
#include "game/view/room/panels/SlotPowerUpMediator.h"

#include <algorithm>

#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/powerUPs/ILaserMarkerLayer.h"
#include "game/model/powerUPs/PowerUPs.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfOverTimePowerUPActivated.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/room/panels/SlotPowerUpView.h"
#include "game/view/tutorial/StackItemsMediator.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Random.h"
#include "platform/display/Juggler.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "platform/runtime/EventLoop.h"

namespace game {

namespace pd = platform::display;
using platform::core::Value;

SlotPowerUpMediator::SlotPowerUpMediator() = default;
SlotPowerUpMediator::~SlotPowerUpMediator() = default;

void SlotPowerUpMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    // Kept because the optional services (tutorials, marker layer, power-up registry, random
    // source) are looked up at the moment of use. The injector must therefore outlive this
    // mediator's work.
    _injector = &in;
    in.fill(_view, _items, _openedRoom, _audio, _windowsList, _loop, _ntfAnimate, _ntfOverTime, _ntfBought);
}

void SlotPowerUpMediator::initialize() {
    UIControlMediator::initialize();
}

std::string SlotPowerUpMediator::targetId() const {
    // The play bar's slots are built from the same UI item, so the type after "#" tells them
    // apart, as in an id ending in "#bomb".
    return _view->windowName() + "#" + _view->type();
}

void SlotPowerUpMediator::completed() {
    UIControlMediator::completed();
    pd::DisplayObject* image = _view->image();
    if (pd::DisplayObjectContainer* control = image ? image->parent() : nullptr) {
        _overlay = std::make_shared<AnimatedWindowView>(COOLDOWN_SOURCE, true);
        // Inserting at the image's own index pushes the image one place up, so the overlay lies
        // directly beneath it.
        control->addChildAt(_overlay, control->getChildIndex(image));
        _overlay->setVisible(false);
        _overlay->setAlpha(DIMMED);
    }
    _view->setItemsController(_items);
    // Taken once, before a pulse can move the image. Without an image the struct's defaults stay,
    // and the pulse code leaves early.
    if (image)
        _default = {image->x(),        image->y(),      image->scaleX(), image->scaleY(),
                    image->rotation(), image->pivotX(), image->pivotY()};
    _touch = _view->addScopedEventListener<pd::TouchEvent>(pd::TouchEvent::TOUCH,
                                                           [this](pd::TouchEvent& event) { onTouch(event); });
    _animate = _ntfAnimate->add([this](const std::string& kind, bool on) { onAnimate(kind, on); });
    _overTime = _ntfOverTime->add([this](double) { _view->updateCount(); });
    _bought = _ntfBought->add([this](const Value&) { _view->updateCount(); });
    _pointerRequest =
        _ntfTutorPointerRequest->add([this](const Value& ids, const std::string&) { onPointerRequest(ids); });
    if (!available()) _view->setAlpha(DIMMED);
}

bool SlotPowerUpMediator::available() const {
    const auto record = _view->asset();
    const auto& info = _openedRoom->info();
    // With no record or no room info there is nothing to exclude by, so the slot counts as
    // available.
    if (!record || !info) return true;
    const auto& excluded = record->exclusionGameModeList();
    const auto excludes = [&](const std::string& name) {
        return std::find(excluded.begin(), excluded.end(), name) != excluded.end();
    };
    // Mode and anomaly are tested separately, and either one found in the list is enough to close
    // the slot.
    if (info->mode() && excludes(info->mode()->name())) return false;
    return !(info->anomaly() && excludes(info->anomaly()->name()));
}

bool SlotPowerUpMediator::pointedAt() const {
    const auto tutorials =
        _injector->hasMapping<TutorialController>() ? _injector->getInstance<TutorialController>() : nullptr;
    return tutorials && tutorials->isActiveTutor() && tutorials->isActiveTarget(targetId());
}

void SlotPowerUpMediator::onTouch(pd::TouchEvent& event) {
    // Only the start of a touch counts, so one press acts once and moving or lifting the finger
    // does nothing more.
    if (!event.getTouch(_view.get(), pd::TouchPhase::Began) || !available()) return;
    // A lesson that leaves the screen free hears of the tap on its slot from the slot.
    if (pointedAt()) reportTap();
    const auto layer =
        _injector->hasMapping<ILaserMarkerLayer>() ? _injector->getInstance<ILaserMarkerLayer>() : nullptr;
    // Leaving here skips the buy window as well, whatever the count is.
    if (_view->type() == LASER && layer && layer->onRoomScreen() && layer->markerCount() > 0) return;
    if (_view->count() > 0) {
        // With stock in hand a refused tap stays silent and opens no window. The cooldown guards
        // only this branch: once the count reads 0, even a cooling slot goes on to the buy window.
        if (!_coolingDown && worthUsing(layer.get())) {
            _audio->startPlayEffect(_view->soundSrc());
            _items->useItem(_view->type());
            startCooldown();
        }
        _view->updateCount();
        return;
    }
    useOrBuy();
}

bool SlotPowerUpMediator::worthUsing(const ILaserMarkerLayer* layer) const {
    // Without a registry the item would be spent for nothing.
    if (!_injector->hasMapping<PowerUPs>()) return false;
    const std::string& type = _view->type();
    if (type != LASER && type != BOMB) return true;
    // During the last find's flight, for instance, nothing is left to mark or click.
    const auto& info = _openedRoom->info();
    // Off the room screen, or with no marker layer mapped, the use goes ahead. On the room screen,
    // absent room info counts as having no items left.
    return !(layer && layer->onRoomScreen() && (!info || info->availableItems().empty()));
}

void SlotPowerUpMediator::useOrBuy() {
    // This branch serves onGlobalPoint(); onTouch() gets here only when the count is not above 0.
    if (_view->count() > 0) {
        _audio->startPlayEffect(_view->soundSrc());
        _items->useItem(_view->type());
    } else {
        _audio->startPlayEffect(CLICK_SOUND);
        _windowsList->addWindow(std::make_shared<BuyPowerUpWindowView>(_view->type()));
    }
    _view->updateCount();
}

void SlotPowerUpMediator::startCooldown() {
    const auto record = _view->asset();
    // The cooldown is in milliseconds, as the timer takes it, while the tween wants seconds: 5000
    // gives a 5 s fade that ends along with the overlay.
    const double cooldown = record ? record->cooldown() : PowerUPAsset::COOLDOWN;
    _coolingDown = true;
    if (_overlay) {
        _overlay->setVisible(true);
        // Without its clip yet the cooldown runs all the same.
        if (auto* clip = dynamic_cast<platform::anim::TimelineMovie*>(_overlay->movie().get()))
            clip->gotoAndPlay(0);
    }
    _view->setAlpha(DIMMED);
    // An earlier fade has to leave the juggler, or two tweens would write the same alpha.
    if (_fadeIn) TweenAnimationUtils::juggler().remove(_fadeIn.get());
    _fadeIn = std::make_shared<pd::Tween>(_view, cooldown / 1000);
    _fadeIn->fadeTo(1);
    TweenAnimationUtils::juggler().add(_fadeIn);
    // A timer left from an earlier cooldown would end the new one too soon.
    if (_cooldownTimer) _loop->cancel(_cooldownTimer);
    _cooldownTimer = _loop->setTimeout(_life.guard([this] {
        // Zero means no timer, so neither startCooldown() nor destroy() cancels one that has
        // already fired.
        _cooldownTimer = 0;
        if (_overlay) _overlay->setVisible(false);
        _coolingDown = false;
    }),
                                       cooldown);
}

void SlotPowerUpMediator::onAnimate(const std::string& kind, bool on) {
    if (!available()) return;
    // "none" or an empty kind speaks to all slots and stops the pulse whatever the flag says.
    // Another slot's kind is ignored, so a request for "bomb" does not stop a pulsing "laser".
    if (kind == "none" || kind.empty()) {
        stopPulse();
        return;
    }
    if (kind != _view->type()) return;
    if (on)
        startPulse();
    else
        stopPulse();
}

void SlotPowerUpMediator::startPulse() {
    // Puts the image back at rest first, so a restart grows from the resting scale and leaves no
    // older tween running.
    stopPulse();
    pd::DisplayObject* image = _view->image();
    if (!image) return;
    const auto target = image->shared_from_this();
    const pd::Rect bounds = image->getBounds(image);
    // The pivot goes to the middle so that the image grows and turns about its centre, and the
    // position makes up for the shift. With a resting pivot of 0, x 10, scale 0.5 and width 80,
    // the pivot becomes 40 and x becomes 10 + 40 * 0.5 = 30, so the image does not jump.
    image->setPivotX(bounds.width / 2);
    image->setPivotY(bounds.height / 2);
    image->setX(_default.x + bounds.width / 2 * _default.scaleX);
    image->setY(_default.y + bounds.height / 2 * _default.scaleY);
    _growth = std::make_shared<pd::Tween>(target, PULSE_SECONDS, pd::Transitions::EASE_OUT);
    _growth->scaleTo(PULSE_SCALE);
    // Endless: each growth snaps back and grows again, on the next turn, once the
    // finished tween has left the juggler.
    _growth->setOnComplete(_life.guard([this] {
        _loop->callLater(_life.guard([this] {
            // By the next turn the pulse may have been stopped, leaving no tween, or started anew
            // with one still running; neither case may restart it.
            if (_growth && _growth->isComplete()) startPulse();
        }));
    }));
    static constexpr double WOBBLE_RADIANS = 1;
    std::shared_ptr<platform::core::Random> random = _injector->hasMapping<platform::core::Random>()
                                                         ? _injector->getInstance<platform::core::Random>()
                                                         : nullptr;
    // Without a random source the wobble turns in the positive direction.
    const double direction = random && random->next() < 0.5 ? -1 : 1;
    _wobble = std::make_shared<pd::Tween>(target, WOBBLE_SECONDS);
    _wobble->rotateTo(direction * WOBBLE_RADIANS);
    // The wobble fills the end of the growth: it starts at 1 s and its four runs of 0.2 s finish
    // at 1.8 s, when the growth does. An even number of reversing runs also ends at the starting
    // angle.
    _wobble->setDelay(WOBBLE_DELAY);
    _wobble->setRepeatCount(WOBBLE_REPEATS);
    _wobble->setReverse(true);
    TweenAnimationUtils::juggler().add(_growth);
    TweenAnimationUtils::juggler().add(_wobble);
}

void SlotPowerUpMediator::stopPulse() {
    // The tweens leave the juggler before the transform is restored, or they could write over it.
    // Calling this with no pulse running just sets the resting transform again.
    if (_growth) TweenAnimationUtils::juggler().remove(_growth.get());
    if (_wobble) TweenAnimationUtils::juggler().remove(_wobble.get());
    _growth.reset();
    _wobble.reset();
    if (pd::DisplayObject* image = _view->image()) {
        image->setPivotX(_default.pivotX);
        image->setPivotY(_default.pivotY);
        image->setX(_default.x);
        image->setY(_default.y);
        image->setScaleX(_default.scaleX);
        image->setScaleY(_default.scaleY);
        image->setRotation(_default.rotation);
    }
}

void SlotPowerUpMediator::onPointerRequest(const Value& ids) {
    if (!ids.isList()) return;
    const std::string id = targetId();
    for (const Value& requested : ids.asList()) {
        if (!requested.isText() || requested.asText() != id) continue;
        // The slot itself, where it stands on the play bar: the arrow is placed by its box
        // on the screen (or inside it when the step leaves the screen free).
        _ntfShowTutorItem->dispatch(_view, pd::Point{}, "top");
        _globalPoint = _ntfSendGlobalTutorPoint->add(
            [this](const std::shared_ptr<pd::TouchEvent>&, const pd::Point& point) { onGlobalPoint(point); });
        // The first match ends the search, so an id listed twice shows one pointer.
        return;
    }
}

void SlotPowerUpMediator::onGlobalPoint(const pd::Point& point) {
    // A point that comes while the lesson is elsewhere, or that misses the slot, keeps the
    // subscription for a later one.
    if (!pointedAt()) return;
    const pd::Rect bounds = _view->getBounds(nullptr);
    // The edges count as inside: a box at x 100 with width 80 takes points from 100 to 180.
    const bool hit = point.x >= bounds.x && point.x <= bounds.x + bounds.width && point.y >= bounds.y &&
                     point.y <= bounds.y + bounds.height;
    if (!hit) return;
    // Dropped before the tap is reported, so one request leads to at most one use or purchase.
    _globalPoint.reset();
    reportTap();
    useOrBuy();
}

void SlotPowerUpMediator::reportTap() {
    // The lesson's arrows and hints that stand in the slot go with the tap that ends it.
    StackItemsMediator::clearPointers(*_view);
    _ntfConditionTargetCLicked->dispatch(targetId());
}

void SlotPowerUpMediator::destroy() {
    // Every tween of the slot stops with it.
    stopPulse();
    if (_fadeIn) TweenAnimationUtils::juggler().remove(_fadeIn.get());
    _fadeIn.reset();
    if (_cooldownTimer) _loop->cancel(_cooldownTimer);
    _cooldownTimer = 0;
    _touch.reset();
    _animate.reset();
    _overTime.reset();
    _bought.reset();
    _pointerRequest.reset();
    _globalPoint.reset();
    _overlay.reset();
    UIControlMediator::destroy();
    // Last, because stopPulse() above still needs the view's image, which dispose() forgets.
    _view->dispose();
}

}  // namespace game
