#include "game/view/powerup/laser/LaserPowerUPMediator.h"

#include <algorithm>

#include "game/model/room/OpenedRoom.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/notify/NtfFindItemInRoom.h"
#include "game/notify/NtfScrollToInRoom.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/utils/trigger/Suspended.h"
#include "game/view/powerup/laser/LaserCross.h"
#include "game/view/powerup/laser/LaserMarkerLayer.h"
#include "game/view/powerup/laser/LaserPowerUPView.h"
#include "game/view/room/RoomItemView.h"
#include "game/view/room/RoomView.h"
#include "game/view/utils/ItemImage.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace game {

namespace pd = platform::display;

namespace {

// The room clip holding the item views: "origin"'s parent.
pd::DisplayObject* roomClipOf(const RoomItemView& itemView, const RoomView& room) {
    if (pd::DisplayObjectContainer* origin = itemView.parent())
        if (pd::DisplayObjectContainer* clip = origin->parent()) return clip;
    return room.roomClip().get();
}

// The centre of the item's drawn picture in the room's content units. A clip's origin
// need not lie on its picture (it may be the corner of a larger tap zone), so the
// picture's own bounds say where it is.
pd::Point pictureCentre(const RoomItemView& itemView, RoomView& room) {
    const pd::Rect bounds = itemView.itemLayer()->getBounds(room.content().get());
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

}  // namespace

double LaserPowerUPMediator::pulseFactor(float largerSide) {
    return largerSide > LARGE_SIDE ? LARGE_PULSE : SMALL_PULSE;
}

LaserPowerUPMediator::LaserPowerUPMediator() = default;
LaserPowerUPMediator::~LaserPowerUPMediator() = default;

void LaserPowerUPMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _openedRoom, _actors, _ntfFindItem, _ntfScrollTo);
    if (in.hasMapping<LaserMarkerLayer>()) in.fill(_markers);
}

void LaserPowerUPMediator::initialize() {
    const auto& item = _view->item();
    if (const auto target = _view->target()) _suspended = target->suspend(this);
    const auto room = _markers ? _markers->roomView() : nullptr;
    _itemView =
        room && item ? std::dynamic_pointer_cast<RoomItemView>(room->getRoomItemClip(*item)) : nullptr;
    // Without the item's view there is nothing to copy: the hold alone marks the item.
    if (!_itemView || !_itemView->itemLayer()) return;
    _copy = std::make_shared<ItemImage>(_itemView, false);
    _copy->setFilter(std::make_shared<pd::GlowFilter>(GLOW_COLOR, 1, GLOW_BLUR));
    makeCross(*room);
    _itemView->setVisible(false);
    _view->addChildAt(_copy, 0);
    startPulse(*room);
    placeCopy(*room);
}

void LaserPowerUPMediator::makeCross(RoomView& room) {
    const pd::Point centre = pictureCentre(*_itemView, room);
    const pd::Rect target{centre.x, centre.y, room.contentBoundsWidth(), room.contentBoundsHeight()};
    _cross = std::make_shared<LaserCross>(target);
    _cross->setTouchable(false);
    if (const pd::DisplayObject* clip = roomClipOf(*_itemView, room))
        _cross->setScale(clip->scaleX(), clip->scaleY());
    _actors->registerActor(_cross);
    _view->addChild(_cross);
}

void LaserPowerUPMediator::startPulse(const RoomView& room) {
    const pd::Rect size = _copy->getBounds(_view.get());
    const double factor = pulseFactor(std::max(size.width, size.height));
    const pd::DisplayObject* clip = roomClipOf(*_itemView, room);
    const float mirror = clip ? clip->scaleX() : 1;
    _copy->setScaleX(mirror);
    auto* juggler = TweenAnimationUtils::currentJuggler();
    if (!juggler) return;
    _pulse = std::make_shared<pd::Tween>(_copy, PULSE_SECONDS);
    _pulse->animate("scaleX", factor * mirror);
    _pulse->animate("scaleY", factor);
    _pulse->setReverse(true);
    _pulse->setRepeatCount(0);
    juggler->add(_pulse);
}

// The copy turns and pulses about the centre of its own picture and stands on the item's.
void LaserPowerUPMediator::placeCopy(RoomView& room) {
    pd::DisplayObject* picture =
        _copy->item ? static_cast<pd::DisplayObject*>(_copy->item.get()) : _copy.get();
    const pd::Rect own = picture->getBounds(_copy.get());
    _copy->setPivotX(own.x + own.width / 2);
    _copy->setPivotY(own.y + own.height / 2);
    const pd::Point centre = pictureCentre(*_itemView, room);
    _copy->setPosition(centre.x, centre.y);
    _ntfFindItem->dispatch(_copy);
    _ntfScrollTo->dispatch(centre);
}

void LaserPowerUPMediator::destroy() {
    if (_pulse)
        if (auto* juggler = TweenAnimationUtils::currentJuggler()) juggler->remove(_pulse.get());
    _pulse.reset();
    if (const auto cross = std::exchange(_cross, nullptr)) cross->remove();
    _view->dispose();
    _copy.reset();
    // A found item may have been hidden meanwhile: its view follows the item.
    if (const auto itemView = std::exchange(_itemView, nullptr); itemView && !itemView->isDisposed())
        itemView->setVisible(!_view->item() || _view->item()->visible());
    if (const auto suspended = std::exchange(_suspended, nullptr)) suspended->release();
    _openedRoom->activeLaser = false;
}

}  // namespace game
