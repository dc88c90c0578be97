/*
 * Turns a tap on the marker into a click on its item, and takes the marker off its layer when a
 * click or a missed tap calls for it. The tap handler does not remove the marker itself: it
 * dispatches the item click, and the listener that initialize() put on that same signal decides. A
 * click dispatched from elsewhere therefore ends the marker in the same way.
 */
#include "game/view/powerup/laser/RemoveByClickMediator.h"

#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/notify/NtfAddClickEffect.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfPlayRoomClickMissed.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "game/view/powerup/laser/LaserPowerUPView.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace pd = platform::display;

RemoveByClickMediator::~RemoveByClickMediator() = default;

void RemoveByClickMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _ntfItemClicked, _ntfClickMissed, _ntfAnimatePowerUp, _ntfAddClickEffect);
}

void RemoveByClickMediator::initialize() {
    _clicked = _ntfItemClicked->add([this](const std::shared_ptr<IPlayRoomItemInfo>& item) {
        // An inactive marker goes even when the click carries no item; an active one needs the
        // very same item object.
        if (!_view->active() || (item && item.get() == _view->item().get())) takeOff();
    });
    _missed = _ntfClickMissed->add([this](const std::shared_ptr<pd::Touch>&) {
        if (!_view->active()) takeOff();
    });
    _touches = _view->addScopedEventListener<pd::TouchEvent>(
        pd::TouchEvent::TOUCH, [this](pd::TouchEvent& event) { onTouch(event); });
}

void RemoveByClickMediator::onTouch(pd::TouchEvent& event) {
    const std::vector<pd::Touch*> touches = event.getTouches(_view.get());
    // The tap counts as soon as the finger goes down; moves and releases return here with the
    // event not stopped.
    if (touches.size() != 1 || touches[0]->tapCount() != 1 || touches[0]->phase() != pd::TouchPhase::Began)
        return;
    event.stopPropagation();
    // The click may take the marker off its layer, and end this mediator with it.
    const std::shared_ptr<IPlayRoomItemInfo> item = _view->item();
    const pd::Point at{touches[0]->globalX(), touches[0]->globalY()};
    // These copies keep the signals alive for the later dispatches: after the first one no member
    // may be touched.
    const auto clicked = _ntfItemClicked;
    const auto animate = _ntfAnimatePowerUp;
    const auto effect = _ntfAddClickEffect;
    clicked->dispatch(item);
    animate->dispatch(LASER, false);
    effect->dispatch(at, CLICK);
}

void RemoveByClickMediator::takeOff() {
    _view->removeFromParent();
}

void RemoveByClickMediator::destroy() {
    _touches.reset();
    _clicked.reset();
    _missed.reset();
}

}  // namespace game
