/*
 * Draws one slot from the friend its view holds and turns touches on it into a change of friend. A
 * redraw follows the clip's arrival and each signal from the view, which covers both a new friend
 * and the permission to load the photo. A tap only dispatches the friend's id; the slot itself is
 * changed from outside, through its view.
 */
#include "game/view/friends/FriendMapSlotMediator.h"

#include <cmath>
#include <string>

#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/notify/NtfCurrentFriendChange.h"
#include "game/view/friends/FriendMapSlotView.h"
#include "game/view/utils/RoundPhoto.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace pd = platform::display;

void FriendMapSlotMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _ntfCurrentFriendChange);
}

void FriendMapSlotMediator::initialize() {
    UIControlMediator::initialize();
    _touch = _view->addScopedEventListener(
        pd::TouchEvent::TOUCH, [this](pd::Event& event) { onTouch(static_cast<pd::TouchEvent&>(event)); });
    _friendChanged = _view->friendChanged().add([this] { draw(); });
}

void FriendMapSlotMediator::completed() {
    UIControlMediator::completed();
    if (const auto& clip = controlClip()) {
        clip->setScale(FriendMapSlotView::SLOT_SCALE);
        clip->setY(FriendMapSlotView::SLOT_DROP);
    }
    draw();
}

// The view may signal before the clip is in. That call returns early, and completed() later draws
// whatever the view holds by then.
void FriendMapSlotMediator::draw() {
    const auto& clip = controlClip();
    const auto& friendAsset = _view->friendAsset();
    if (!clip || !friendAsset) return;
    if (auto name = std::dynamic_pointer_cast<UITextField>(clip->getUIItem("name_txt")))
        name->setText(friendAsset->displayName());
    if (auto level = std::dynamic_pointer_cast<UITextField>(clip->getUIItem("lvl_txt")))
        level->setText(std::to_string(friendAsset->level()));
    // Name and level appear at once, while the photo waits for permission; allowPhoto() signals
    // the view's listeners, which brings the drawing back here.
    if (auto photo = std::dynamic_pointer_cast<UIImage>(clip->getUIItem("img"));
        photo && _view->photoAllowed())
        showRoundPhoto(*photo, friendAsset->avatarURL(), "friend slot");
}

void FriendMapSlotMediator::onTouch(pd::TouchEvent& event) {
    const pd::Touch* touch = event.getTouch(_view.get());
    if (!touch) return;
    const pd::Point at{touch->globalX(), touch->globalY()};
    switch (touch->phase()) {
        case pd::TouchPhase::Began:
            _start = at;
            _moved = false;
            return;
        case pd::TouchPhase::Moved:
            // Distance is measured from where the touch began, and the flag stays set even if the
            // finger returns. An offset of 3 by 4 is 5 and still a tap; 6 by 8 is 10 and is not.
            if (std::hypot(at.x - _start.x, at.y - _start.y) > TAP_SLOP) _moved = true;
            return;
        case pd::TouchPhase::Ended:
            if (!_moved && _view->friendAsset())
                _ntfCurrentFriendChange->dispatch(_view->friendAsset()->id());
            _moved = false;
            return;
        default:
            return;
    }
}

void FriendMapSlotMediator::destroy() {
    _touch.reset();
    _friendChanged.reset();
    UIControlMediator::destroy();
}

}  // namespace game
