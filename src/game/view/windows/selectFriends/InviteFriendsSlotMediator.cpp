/*
 * Links the check panel of a friend slot to the mark kept in its view. A tap only sets the view's
 * mark; the view's signal then brings the change back to showMark(), so marks set by the window's
 * check-all switch the faces by the same path.
 */
#include "game/view/windows/selectFriends/InviteFriendsSlotMediator.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/view/windows/gifts/FriendFace.h"
#include "game/view/windows/selectFriends/InviteFriendsSlotView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::DisplayObjectContainer;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

void InviteFriendsSlotMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _audio);
}

void InviteFriendsSlotMediator::completed() {
    UIControlMediator::completed();
    const auto& clip = controlClip();
    if (!clip) return;
    showFriendFace(*clip, _view->friendAsset().get());
    // The signal reports only later changes, so the mark the view already has is drawn by hand.
    showMark(_view->marked());
    _marked = _view->markedSignal().add([this](const std::string&, bool marked) { showMark(marked); });
    auto* check = dynamic_cast<DisplayObjectContainer*>(clip->getChildByName("check_panel"));
    // A clip without the panel still shows the friend, but takes no taps.
    if (!check) return;
    _checkTouch =
        check->addScopedEventListener(TouchEvent::TOUCH, [this, check](platform::display::Event& event) {
            if (!static_cast<TouchEvent&>(event).getTouch(check, TouchPhase::Ended)) return;
            _audio->startPlayEffect(CLICK_SOUND);
            const auto* on = check->getChildByName("check_on");
            // The new mark is the opposite of the face on display. A panel without "check_on"
            // counts as unmarked, so a tap on it sets the mark.
            _view->setMarked(!(on && on->visible()));
        });
}

void InviteFriendsSlotMediator::showMark(bool marked) {
    auto* check = controlClip()
                      ? dynamic_cast<DisplayObjectContainer*>(controlClip()->getChildByName("check_panel"))
                      : nullptr;
    if (!check) return;
    if (auto* on = check->getChildByName("check_on")) on->setVisible(marked);
    if (auto* off = check->getChildByName("check_off")) off->setVisible(!marked);
}

void InviteFriendsSlotMediator::destroy() {
    // Both handlers use this mediator, so they are dropped before the base class takes the control
    // down.
    _checkTouch = {};
    _marked.reset();
    UIControlMediator::destroy();
}

}  // namespace game
