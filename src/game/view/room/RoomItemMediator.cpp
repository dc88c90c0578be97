/*
 * Ties one item's view to the state of the opened room: notifications set whether the item is
 * shown and can be touched, and taps go out as item clicks. onTouch() reduces touch events to
 * taps, onTap() chooses the rule for the room's mode, and collect() or select() carries it out. In
 * pair rooms the first half waits in _selection, where the next tap looks for it. inject() comes
 * before initialize(), and destroy() ends the listening and disposes the view.
 */
#include "game/view/room/RoomItemMediator.h"

#include <cmath>

#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/notify/NtfAddClickEffect.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "game/notify/NtfPlayRoomItemInStackChanged.h"
#include "game/notify/NtfPlayRoomItemInStackUpdated.h"
#include "game/notify/NtfPlayRoomItemVisibleChanged.h"
#include "game/view/room/ISpotlight.h"
#include "game/view/room/RoomItemPairSelection.h"
#include "game/view/room/RoomItemView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace pd = platform::display;

namespace {
constexpr const char* CLICK = "click";
constexpr const char* LASER = "laser";
}  // namespace

RoomItemMediator::RoomItemMediator() = default;
RoomItemMediator::~RoomItemMediator() = default;

void RoomItemMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _openedRoom, _factories, _selection, _ntfInStackChanged, _ntfInStackUpdated,
            _ntfVisibleChanged, _ntfItemClicked, _ntfAnimatePowerUp, _ntfAddClickEffect);
}

void RoomItemMediator::initialize() {
    // The notification covers any item, so the handlers for stack and visibility changes first
    // check that it is their own.
    _inStackChanged = _ntfInStackChanged->add([this](const std::shared_ptr<PlayRoomItemInfo>& item) {
        if (isItem(item.get())) updateTouchable();
    });
    _inStackUpdated = _ntfInStackUpdated->add([this](const std::shared_ptr<IPlayRoomItemInfo>& item) {
        if (isItem(item.get())) updateTouchable();
    });
    _visibleChanged = _ntfVisibleChanged->add([this](const std::shared_ptr<PlayRoomItemInfo>& item) {
        if (isItem(item.get())) updateVisible();
    });
    // No isItem() check here: touchability goes by name, so a click on another item can change the
    // result for this one.
    _itemClicked =
        _ntfItemClicked->add([this](const std::shared_ptr<IPlayRoomItemInfo>&) { updateTouchable(); });
    // Sets the starting state by hand, since changes made before the listeners were added are not
    // heard.
    updateVisible();
    updateTouchable();
    _touches = _view->touchClip()->addScopedEventListener<pd::TouchEvent>(
        pd::TouchEvent::TOUCH, [this](pd::TouchEvent& event) { onTouch(event); });
    enlargeTapZone();
}

// Listeners go first, so that stopping and disposing the view cannot call back into the mediator.
// The null check allows for a mediator that never got a view.
void RoomItemMediator::destroy() {
    _touches.reset();
    _inStackChanged.reset();
    _inStackUpdated.reset();
    _visibleChanged.reset();
    _itemClicked.reset();
    if (_view) {
        _view->stopAnimate();
        _view->dispose();
    }
}

bool RoomItemMediator::isItem(const IPlayRoomItemInfo* item) const {
    // Compares the object, not the name, because several items may share a name. Null on either
    // side is no match.
    return item && _view->itemInfo() && item == _view->itemInfo().get();
}

void RoomItemMediator::updateVisible() {
    if (const auto& item = _view->itemInfo()) _view->setVisible(item->visible());
}

// The zone stays touchable while any item of this name is in the stack. If two items are named
// "key" and only the other is in the stack, this one still takes taps. Without an item or room
// info the zone is switched off.
void RoomItemMediator::updateTouchable() {
    const auto& own = _view->itemInfo();
    const auto& info = _openedRoom->info();
    bool listed = false;
    if (own && info)
        for (const auto& item : info->items())
            if (item->name() == own->name() && item->inStack()) {
                listed = true;
                break;
            }
    _view->touchClip()->setTouchable(listed);
}

// Small zones grow about their centre; a clip without a zone keeps its pictures as drawn.
void RoomItemMediator::enlargeTapZone() {
    if (!_view->hasTapZone()) return;
    pd::DisplayObject& zone = *_view->touchClip();
    // Measured in the zone's own coordinates, which the pivot uses: x 10 and width 60 put the
    // centre at 40.
    const pd::Rect bounds = zone.getBounds(&zone);
    const float centreX = bounds.x + bounds.width / 2;
    const float centreY = bounds.y + bounds.height / 2;
    // The zone stays where it is drawn: the pivot's move is made up in its position.
    const pd::Point before = pd::geometry::transform(zone.transformationMatrix(), {centreX, centreY});
    zone.setPivotX(centreX);
    zone.setPivotY(centreY);
    zone.setPosition(before.x, before.y);
    // Measured in the parent's coordinates, so that the zone's own scale counts.
    const pd::Rect drawn = zone.getBounds(zone.parent());
    // One short side is enough, and both then grow: a zone drawn 150 by 240 becomes 255 by 408.
    if (drawn.width < SMALL_SIDE || drawn.height < SMALL_SIDE) {
        zone.setScaleX(zone.scaleX() * (1 + INCREASE_PERCENT));
        zone.setScaleY(zone.scaleY() * (1 + INCREASE_PERCENT));
    }
}

void RoomItemMediator::onTouch(pd::TouchEvent& event) {
    const std::vector<pd::Touch*> touches = event.getTouches(_view.get());
    // A second finger spoils the gesture until a finger comes down alone again.
    if (touches.size() > 1) _manyFingers = true;
    // Leaves before the switch, so moves made with two fingers are not counted.
    if (touches.size() != 1 || touches[0]->tapCount() != 1) return;
    const pd::Touch& touch = *touches[0];
    const pd::Point at{touch.globalX(), touch.globalY()};
    switch (touch.phase()) {
        case pd::TouchPhase::Began:
            _moves = 0;
            _start = at;
            _manyFingers = false;
            return;
        case pd::TouchPhase::Moved:
            ++_moves;
            return;
        case pd::TouchPhase::Ended:
            // Both limits must hold. From (100, 100) to (112, 116) is exactly 20 points and still
            // a tap; a twentieth move rules it out at any distance.
            if (_moves < MAX_MOVES && std::hypot(at.x - _start.x, at.y - _start.y) <= SCROLL_OFFSET)
                onTap(touch, at);
            _moves = 0;
            return;
        default:
            return;
    }
}

void RoomItemMediator::onTap(const pd::Touch&, pd::Point at) {
    const auto& info = _openedRoom->info();
    // Modes are told apart by address. Without room info the mode is null and the tap is collected
    // as in an ordinary room.
    const RoomGameModeType* mode = info ? info->mode() : nullptr;
    if (mode == &RoomGameModeType::PAIR)
        pairClick(at);
    else if (mode == &RoomGameModeType::NIGHT) {
        if (inSpot(at)) collect(at);
    } else
        collect(at);
}

// A touch is a point here: it meets the spot where the spot's square holds it. Until
// the room has a spotlight nothing is dark, and every tap counts.
bool RoomItemMediator::inSpot(pd::Point at) const {
    // The cast gives null when there is no filter or it is not a spotlight, and isLit() takes null
    // as fully lit.
    return isLit(dynamic_cast<ISpotlight*>(_factories->filter().get()), at);
}

void RoomItemMediator::collect(pd::Point at) {
    // Listeners may end this mediator: the item is kept for the whole announcement.
    const std::shared_ptr<IPlayRoomItemInfo> item = _view->itemInfo();
    if (!item) return;
    _ntfItemClicked->dispatch(item);
    _ntfAnimatePowerUp->dispatch(LASER, false);
    _ntfAddClickEffect->dispatch(at, CLICK);
}

void RoomItemMediator::pairClick(pd::Point at) {
    // The item may have left the search list since the finger came down, so the zone is checked
    // again.
    if (!_view->touchClip()->touchable()) return;
    const std::shared_ptr<RoomItemView> selected = _selection->get();
    if (!selected) {
        select(at);
        return;
    }
    const auto& own = _view->itemInfo();
    // Holds the other half by itself, so it outlives whatever listeners do while this half is
    // collected.
    const std::shared_ptr<IPlayRoomItemInfo> other = selected->itemInfo();
    // Halves share a name but differ in clip: "glove" with clips "glove_1" and "glove_2" is a
    // pair. Tapping the selected item again gives equal clip names, so it is only selected anew.
    if (other->name() == own->name() && other->clipName() != own->clipName()) {
        collect(at);
        // The partner gets just its item click; the laser and click effects were already sent once
        // by collect().
        _ntfItemClicked->dispatch(other);
        return;
    }
    // The old mark goes before the new one is set, so one view at a time is shown as selected.
    selected->removeSelectEffect();
    select(at);
}

void RoomItemMediator::select(pd::Point at) {
    _view->addSelectEffect();
    _selection->set(_view);
    _ntfAddClickEffect->dispatch(at, CLICK);
}

}  // namespace game
