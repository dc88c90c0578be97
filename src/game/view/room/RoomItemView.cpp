/*
 * Sets up an item's clip inside its view and switches it between three looks: still picture,
 * playing movie and pulsing glow. The movie and the glow's tween both run on the shared juggler,
 * so pausing that juggler freezes them together. Each change of look ends in keepMaskedPicture,
 * which reads the current state back from the juggler and the clip's filter instead of keeping
 * flags. After dispose the clip, glow and item info are null, and the methods that use them check
 * for that.
 */
#include "game/view/room/RoomItemView.h"

#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/IAnimatable.h"
#include "platform/display/Juggler.h"
#include "platform/display/PixelMaskContainer.h"
#include "platform/display/Tween.h"

namespace game {

namespace pd = platform::display;

namespace {
constexpr const char* ITEM = "item";
constexpr const char* SHADOW = "shadow";
constexpr const char* TAP_ZONE = "tapzone";
constexpr const char* ANIMATION = "animation";
constexpr const char* INVISIBLE = "invisible";
}  // namespace

// The base class is initialised before the members, so it receives clip while the pointer is still
// set; only then does _clip take it over by move.
RoomItemView::RoomItemView(std::shared_ptr<PlayRoomItemInfo> item,
                           std::shared_ptr<pd::DisplayObjectContainer> clip,
                           std::shared_ptr<pd::DisplayObject> mask)
    : CompositionSprite(clip, std::move(mask)), _itemInfo(std::move(item)), _clip(std::move(clip)) {}

RoomItemView::~RoomItemView() = default;

// build runs after make_shared, when a shared pointer already owns the view and wrap can put it
// into the display tree.
std::shared_ptr<RoomItemView> RoomItemView::create(std::shared_ptr<PlayRoomItemInfo> item,
                                                   std::shared_ptr<pd::DisplayObjectContainer> clip,
                                                   std::shared_ptr<pd::DisplayObject> mask) {
    auto view = std::make_shared<RoomItemView>(std::move(item), std::move(clip), std::move(mask));
    view->build();
    return view;
}

void RoomItemView::build() {
    // RoomMediator::prepareOrigin turned touch off for each child of the origin; an item's clip
    // gets it back here.
    _clip->setTouchable(true);
    wrap();
    // The view takes over the clip's name, so a lookup by clipName in the origin, as in
    // RoomView::getRoomItemClip, still finds the item.
    setName(_itemInfo->clipName());
    if (pd::DisplayObject* invisible = _clip->getChildByName(INVISIBLE)) invisible->setVisible(false);
    _tapZone = _clip->getChildByName(TAP_ZONE);
    if (_tapZone) _tapZone->setAlpha(0);
    if (pd::DisplayObject* shadow = _clip->getChildByName(SHADOW)) shadow->setTouchable(false);
    if (pd::DisplayObject* still = _clip->getChildByName(ITEM)) still->setTouchable(false);
    if (pd::DisplayObject* animation = _clip->getChildByName(ANIMATION)) {
        _animationLayer = animation->sharedSelf();
        _animationLayer->setTouchable(false);
        animate();
    }
    // animate may already have run keepMaskedPicture before the glow exists; hasSelectEffect
    // answers false while _glow is null.
    _glow = std::make_shared<pd::GlowFilter>(SELECT_COLOR, 1.0f, 0.0f, 1.0f);
    // Needed even after animate: that call is skipped for a clip without a movie and returns early
    // for an item that is not visible.
    keepMaskedPicture();
}

// Drawing a picture through its pixel mask takes two passes into textures of its own; a
// masked item keeps the result while nothing in it moves (a move of the room draws it
// again), and draws it every frame only while its glow pulses or its movie plays.
void RoomItemView::keepMaskedPicture() {
    const auto& container = maskContainer();
    if (!container) return;
    auto* animatable = dynamic_cast<pd::IAnimatable*>(_animationLayer.get());
    // Playing means being on the juggler, so the removal in stopAnimate counts at once. hasJuggler
    // is asked first because dispose also comes through here.
    const bool playing = animatable && TweenAnimationUtils::hasJuggler() &&
                         TweenAnimationUtils::juggler().contains(animatable);
    container->setStill(!playing && !hasSelectEffect());
}

pd::DisplayObject* RoomItemView::touchClip() {
    return _tapZone ? _tapZone : this;
}

pd::DisplayObject* RoomItemView::itemLayer() const {
    return _clip ? _clip->getChildByName(ITEM) : nullptr;
}

void RoomItemView::addSelectEffect() {
    if (!_glow) return;
    pd::Juggler& juggler = TweenAnimationUtils::juggler();
    // A second call on a selected item would otherwise leave two tweens driving the same blur.
    juggler.removeTweens(_glow);
    _glow->setBlur(0);
    _clip->setFilter(_glow);
    auto tween = std::make_shared<pd::Tween>(_glow, SELECT_SECONDS, "easeOutIn");
    tween->animate("blur", SELECT_BLUR);
    // With reverse set, the blur goes from 0 to 10 in one second, back to 0 in the next, and so on
    // without end.
    tween->setRepeatCount(0);
    tween->setReverse(true);
    juggler.add(tween);
    keepMaskedPicture();
}

// The filter comes off before keepMaskedPicture, which would otherwise still see the glow and keep
// drawing each frame.
void RoomItemView::removeSelectEffect() {
    if (_clip) _clip->setFilter(nullptr);
    if (_glow && TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().removeTweens(_glow);
    keepMaskedPicture();
}

bool RoomItemView::hasSelectEffect() const {
    return _clip && _glow && _clip->filter() == _glow;
}

void RoomItemView::animate() {
    auto animatable = std::dynamic_pointer_cast<pd::IAnimatable>(_animationLayer);
    if (!animatable || !_itemInfo || !_itemInfo->visible()) return;
    if (pd::DisplayObject* still = _clip->getChildByName(ITEM)) still->setVisible(false);
    if (pd::DisplayObject* shadow = _clip->getChildByName(SHADOW)) shadow->setVisible(false);
    pd::Juggler& juggler = TweenAnimationUtils::juggler();
    // Calling animate again while the movie plays leaves it on the juggler once.
    if (!juggler.contains(animatable.get())) juggler.add(animatable);
    keepMaskedPicture();
}

void RoomItemView::stopAnimate() {
    auto* animatable = dynamic_cast<pd::IAnimatable*>(_animationLayer.get());
    if (animatable && TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().remove(animatable);
    keepMaskedPicture();
}

void RoomItemView::dispose() {
    if (_disposed) return;
    // Set before the clean-up, so a nested dispose call returns at once.
    _disposed = true;
    // Both calls need _clip, _glow and _animationLayer, so they come before the resets; otherwise
    // the juggler would keep the movie and the glow's tween.
    stopAnimate();
    removeSelectEffect();
    CompositionSprite::dispose();
    _itemInfo.reset();
    _clip.reset();
    _glow.reset();
    _animationLayer.reset();
    // A plain pointer into the clip's children, which must not outlive the hold on the clip.
    _tapZone = nullptr;
}

}  // namespace game
