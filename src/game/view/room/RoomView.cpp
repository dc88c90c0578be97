/*
 * Shows the room as scaled, scrollable content whose size is that of its bounds picture.
 * addItemsLayer supplies the room clip and the bounds, then addBack puts the back beneath it and
 * calls applyScale; the scroll limits, layoutContent and scrollToRoomPoint all work from the
 * resulting scale and bounds. Before the bounds are known the width and height count as 0. The
 * laser layer is kept aligned with the content by applyScale.
 */
#include "game/view/room/RoomView.h"

#include <algorithm>
#include <cmath>

#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/view/targetRequest/DisplayTargetRequestHandler.h"
#include "game/view/utils/ScaleType.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace game {

namespace pd = platform::display;

RoomView::RoomView(std::shared_ptr<PlayRoomInfo> info)
    : _info(std::move(info)), _laserLayer(std::make_shared<pd::Sprite>()) {
    const RoomGameModeType* mode = _info ? _info->mode() : nullptr;
    // A missing mode is not NIGHT either, so such a room can be scrolled.
    _scrollingEnabled = mode != &RoomGameModeType::NIGHT;
    setScaleType(ScaleType::MAX_BY_SCREEN);
    setHasElasticEdges(mode && mode->isElasticEdges());
    setElasticity(ELASTICITY);
    // Items stay tappable while the room moves.
    touchBlocker().setTouchable(false);
    // A night room moves only when code scrolls it (the spotlight, a scroll to an object).
    setIgnoresTouches(!_scrollingEnabled);
    addContent(_laserLayer);
}

RoomView::~RoomView() = default;

void RoomView::addItemsLayer(const std::shared_ptr<pd::DisplayObjectContainer>& clip) {
    _roomClip = clip;
    auto* origin = dynamic_cast<pd::DisplayObjectContainer*>(clip->getChildByName(ORIGIN));
    _origin = origin ? std::static_pointer_cast<pd::DisplayObjectContainer>(origin->sharedSelf()) : nullptr;
    pd::DisplayObject* bounds = origin ? origin->getChildByName(BOUNDS) : nullptr;
    _boundsClip = bounds ? bounds->sharedSelf() : nullptr;
    // Made anew for each items layer, as it looks targets up in that layer's origin.
    _displayTargetRequestHandler = std::make_shared<DisplayTargetRequestHandler>(_origin);
    // Uses _boundsClip, so it must follow the lookup above. A room without bounds gets a mask of 1
    // by 1 instead of an empty one.
    content()->setMask(std::make_shared<pd::Quad>(std::max(contentBoundsWidth(), 1.0f),
                                                  std::max(contentBoundsHeight(), 1.0f)));
    addClip(clip);
}

void RoomView::addBack(const std::shared_ptr<pd::DisplayObject>& back) {
    _back = back;
    addSubstrate(back);
    back->setWidth(contentBoundsWidth());
    back->setHeight(contentBoundsHeight());
    // The room was flipped before its back arrived, so the back is mirrored to match. With bounds
    // 1000 wide, x is 1000 and the mirrored back covers 0 to 1000.
    if (_roomClip && _roomClip->scaleX() < 0) {
        back->setScaleX(-std::abs(back->scaleX()));
        back->setX(_roomClip->x());
    }
    // Index 0 puts the back under the room clip added earlier.
    content()->addChildAt(back, 0);
    applyScale();
}

std::shared_ptr<pd::DisplayObject> RoomView::getRoomItemClip(const IPlayRoomItemInfo& item) const {
    if (!_origin) return nullptr;
    pd::DisplayObject* clip = _origin->getChildByName(item.clipName());
    return clip ? clip->sharedSelf() : nullptr;
}

// The negative absolute scale and the fixed x make repeated calls harmless: the room stays
// mirrored, unlike RoomSplitView::flipRoom, which turns it back. A back that is added later is
// mirrored by addBack.
void RoomView::flipRoom() {
    if (!_roomClip) return;
    _roomClip->setScaleX(-std::abs(_roomClip->scaleX()));
    _roomClip->setX(contentBoundsWidth());
    if (_back) {
        _back->setScaleX(-std::abs(_back->scaleX()));
        _back->setX(_roomClip->x());
    }
}

void RoomView::scrollON() {
    setHorizontalScrollPolicy(platform::controls::ScrollPolicy::On);
    setVerticalScrollPolicy(platform::controls::ScrollPolicy::On);
}

void RoomView::scrollOFF() {
    setHorizontalScrollPolicy(platform::controls::ScrollPolicy::Off);
    setVerticalScrollPolicy(platform::controls::ScrollPolicy::Off);
    // Turning the policies off concerns further scrolling; a movement already under way is ended
    // here.
    stopScrolling();
}

// Stores and announces the inverse of the factor: a factor of 2 gives 0.5.
void RoomView::setZoom(double factor) {
    _zoom = 1 / factor;
    _zoomChanged.dispatch(_zoom);
}

// Collected afresh on each call, so the list follows the items still available; without a room
// info it is empty.
std::vector<std::string> RoomView::availableItemClipNames() const {
    std::vector<std::string> names;
    if (_info)
        for (const auto& item : _info->availableItems()) names.push_back(item->clipName());
    return names;
}

bool RoomView::isTutorialRunning(const std::string& name) const {
    if (!_tutorController) return false;
    const auto tutor = _tutorController->getTutor(name);
    return tutor && tutor->started() && !tutor->completed();
}

float RoomView::contentBoundsWidth() const {
    return _boundsClip ? _boundsClip->width() : 0;
}

float RoomView::contentBoundsHeight() const {
    return _boundsClip ? _boundsClip->height() : 0;
}

// With bounds 2000 wide, scale 0.5 and a view of 800 this gives 200. In a view of 1200 it gives
// -200, so callers must expect a negative result for a room smaller than the view.
int RoomView::maxHorizontalScroll() {
    return static_cast<int>(std::floor(contentBoundsWidth() * content()->scaleX() - viewPortWidth()));
}

int RoomView::maxVerticalScroll() {
    return static_cast<int>(std::floor(contentBoundsHeight() * content()->scaleY() - viewPortHeight()));
}

// Centres the point as far as the room's edges allow. At scale 0.5, in a view 800 wide with a
// limit of 200, x 1500 gives 750 - 400 = 350 and is held at 200, while x 300 gives -250 and is
// held at 0.
void RoomView::scrollToRoomPoint(float x, float y, double seconds) {
    const float left = x * content()->scaleX() - viewPortWidth() / 2;
    const float top = y * content()->scaleY() - viewPortHeight() / 2;
    // std::clamp needs its upper limit to be no less than the lower one, so a negative scroll
    // limit is raised to 0.
    const auto maxLeft = static_cast<float>(std::max(0, maxHorizontalScroll()));
    const auto maxTop = static_cast<float>(std::max(0, maxVerticalScroll()));
    scrollToPosition(std::clamp(left, 0.0f, maxLeft), std::clamp(top, 0.0f, maxTop), seconds);
}

void RoomView::applyScale() {
    const float viewWidth = viewPortWidth();
    const float viewHeight = viewPortHeight();
    const float boundsWidth = contentBoundsWidth();
    const float boundsHeight = contentBoundsHeight();
    pd::Sprite& root = *content();
    scaleType().apply(root, viewWidth, viewHeight, boundsWidth, boundsHeight);
    // The laser layer gets the content's scale here and its position below, so that room
    // coordinates mean the same place in both.
    _laserLayer->setScaleX(root.scaleX());
    _laserLayer->setScaleY(root.scaleY());
    const float scaledWidth = boundsWidth * root.scaleX();
    const float scaledHeight = boundsHeight * root.scaleY();
    // A room scaled to 600 in a view of 800 is moved to x 100; one that fills the view starts at 0
    // and is scrolled instead.
    root.setX(scaledWidth >= viewWidth ? 0 : (viewWidth - scaledWidth) / 2);
    root.setY(scaledHeight >= viewHeight ? 0 : (viewHeight - scaledHeight) / 2);
    _laserLayer->setPosition(root.x(), root.y());
    // Sent after scale and position are final, so listeners read the new values.
    dispatchEventWith(APPLY_SCALE);
    // The size reported by layoutContent depends on the scale and position just set.
    invalidate();
}

// The room is as large as its bounds image, whatever its clips reach beyond it.
platform::controls::LayoutBoundsResult RoomView::layoutContent(
    const platform::controls::ViewPortBounds& bounds) {
    if (!_boundsClip) return ScreenContent::layoutContent(bounds);
    const pd::Sprite& root = *content();
    platform::controls::LayoutBoundsResult result;
    // The centring offset is part of the size: a room 600 wide placed at x 100 reports 700.
    result.contentWidth = root.x() + contentBoundsWidth() * root.scaleX();
    result.contentHeight = root.y() + contentBoundsHeight() * root.scaleY();
    result.viewPortWidth = result.contentWidth;
    result.viewPortHeight = result.contentHeight;
    return result;
}

// Detaches and disposes an object, first stopping it if it is a movie of either kind. Null is
// accepted, as the room may end before its layers were added.
void RoomView::release(const std::shared_ptr<pd::DisplayObject>& object) {
    if (!object) return;
    object->setFilter(nullptr);
    if (auto* movie = dynamic_cast<platform::anim::TimelineMovie*>(object.get())) movie->stop();
    if (auto* clip = dynamic_cast<pd::MovieClip*>(object.get())) clip->stop();
    object->removeEventListeners();
    object->removeFromParent(true);
}

void RoomView::dispose() {
    // The members still hold their pointers during these calls, so a child such as the origin
    // stays a valid object after its parent was disposed; the resets follow once all are released.
    release(_boundsClip);
    release(_roomClip);
    // Released but not reset: applyScale reads _laserLayer without a null check.
    release(_laserLayer);
    release(_back);
    release(_origin);
    setFilter(nullptr);
    _boundsClip.reset();
    _roomClip.reset();
    _back.reset();
    _origin.reset();
    _displayTargetRequestHandler.reset();
    _shadowsZipItem.reset();
    _tutorController.reset();
    _info.reset();
    _zoomChanged.removeAll();
    ScreenContent::dispose();
}

}  // namespace game
