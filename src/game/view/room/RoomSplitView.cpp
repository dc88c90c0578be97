/*
 * Fits a room into the view and clips it to the size of its bounds picture. addItemsLayer must
 * come first: it finds the origin and the bounds, from which the masks, the item lookup and the
 * flip take what they need. Clips added before it are not masked.
 */
#include "game/view/room/RoomSplitView.h"

#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/view/room/RoomView.h"
#include "game/view/utils/ScaleType.h"
#include "platform/display/Quad.h"

namespace game {

namespace pd = platform::display;

// Without a room info there is no mode, and the edges are not elastic.
RoomSplitView::RoomSplitView(std::shared_ptr<PlayRoomInfo> info)
    : ScreenContent(false), _info(std::move(info)) {
    setScaleType(ScaleType::FIT);
    const RoomGameModeType* mode = _info ? _info->mode() : nullptr;
    setHasElasticEdges(mode && mode->isElasticEdges());
    setElasticity(ELASTICITY);
}

RoomSplitView::~RoomSplitView() = default;

void RoomSplitView::addItemsLayer(const std::shared_ptr<pd::DisplayObjectContainer>& clip) {
    _roomClip = clip;
    auto* origin = dynamic_cast<pd::DisplayObjectContainer*>(clip->getChildByName(RoomView::ORIGIN));
    _origin = origin ? std::static_pointer_cast<pd::DisplayObjectContainer>(origin->sharedSelf()) : nullptr;
    _originObject = _origin;
    pd::DisplayObject* bounds = origin ? origin->getChildByName(RoomView::BOUNDS) : nullptr;
    _boundsClip = bounds ? bounds->sharedSelf() : nullptr;
    // _boundsClip is already set here, so the maskToBounds inside addClip has a size to work with.
    addClip(clip);
    if (_boundsClip) {
        // The view itself gets a mask and a size of its own, besides the mask on the content.
        setMask(std::make_shared<pd::Quad>(_boundsClip->width(), _boundsClip->height()));
        setWidth(_boundsClip->width());
        setHeight(_boundsClip->height());
    }
}

void RoomSplitView::addClip(const std::shared_ptr<pd::DisplayObject>& clip) {
    ScreenContent::addClip(clip);
    maskToBounds();
}

void RoomSplitView::maskToBounds() {
    if (_boundsClip)
        content()->setMask(std::make_shared<pd::Quad>(_boundsClip->width(), _boundsClip->height()));
}

void RoomSplitView::addBack(const std::shared_ptr<pd::DisplayObject>& back) {
    _back = back;
    addClip(back);
}

// Null before addItemsLayer, for a room without an origin and for an item without a clip.
std::shared_ptr<pd::DisplayObject> RoomSplitView::getRoomItemClip(const IPlayRoomItemInfo& item) const {
    if (!_origin) return nullptr;
    pd::DisplayObject* clip = _origin->getChildByName(item.clipName());
    return clip ? clip->sharedSelf() : nullptr;
}

void RoomSplitView::flipRoom() {
    if (!_roomClip) return;
    // The mirrored clip reaches left of its x: it moves right by its width, and back.
    const bool mirrored = _roomClip->scaleX() < 0;
    // Read before the scale changes. A room 800 wide at x 0 goes to x 800 when mirrored, and back
    // to 0 on the next call.
    const float width = _roomClip->width();
    _roomClip->setScaleX(-_roomClip->scaleX());
    _roomClip->setX(_roomClip->x() + (mirrored ? -width : width));
}

void RoomSplitView::dispose() {
    // The list holds its own shared pointers, so each object lives through the loop even when an
    // earlier one was its parent.
    for (const auto& object :
         {_boundsClip, std::static_pointer_cast<pd::DisplayObject>(_roomClip), _back, _originObject})
        if (object) {
            object->setFilter(nullptr);
            object->removeEventListeners();
            object->removeFromParent(true);
        }
    setFilter(nullptr);
    setMask(nullptr);
    _boundsClip.reset();
    _roomClip.reset();
    _origin.reset();
    _originObject.reset();
    _back.reset();
    _info.reset();
    ScreenContent::dispose();
}

}  // namespace game
