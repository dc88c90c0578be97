/*
 * Takes a reward picture through a one-way run of states: loading, entering, waiting, leaving,
 * gone. The picture's arrival starts the entrance, whose end starts the life timer. The timer, a
 * touch and the clear notification meet in leave(), which bounces a shown picture, then fades and
 * shrinks it before remove() tears everything down. leave() and remove() check _state first, so a
 * repeated trigger does nothing. inject() has to run before postConstruct(), which uses the
 * injected services at once.
 */
#include "game/view/room/AnimatedDropItem.h"

#include "game/model/NativeRoot.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ImageResourceItem.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfRemoveFromSceneDropItem.h"
#include "game/utils/CustomTransitions.h"
#include "game/utils/NewMath.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Random.h"
#include "platform/display/Juggler.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace pd = platform::display;

AnimatedDropItem::AnimatedDropItem(const std::string& kind, double life)
    : _imageSrc(pictureUrl(kind)), _life(life), _container(std::make_shared<pd::Sprite>()) {
    setName("drop_item");
    addChild(_container);
    const pd::Rect viewPort = NativeRoot::viewPort();
    // The middle of the view port: x 0 and width 800 give 400. The target equals it until a
    // picture arrives, because the spot depends on the picture's size.
    _start = {viewPort.x + viewPort.width / 2, viewPort.y + viewPort.height / 2};
    _target = _start;
}

AnimatedDropItem::~AnimatedDropItem() {
    // Torn down with its layer before it went: it still gives everything back.
    if (_state == State::Gone) return;
    stopTimer();
    stopTweens();
    // A pickup destroyed before postConstruct() has registered nothing, and its _assets may still
    // be null.
    if (_registered) _assets->removeRefer(_refer);
}

std::string AnimatedDropItem::pictureUrl(const std::string& kind) {
    // "coin" becomes "app:/common/items/drop_coin.png". The match is exact, so "Coin" would be
    // taken as an address.
    if (kind == CASH || kind == COIN || kind == EXP || kind == ENERGY)
        return "app:/common/items/drop_" + kind + ".png";
    return kind;
}

void AnimatedDropItem::inject(platform::mvc::Injector& in) {
    in.fill(_assets, _audio, _ntfClearRoomEffects, _ntfRemoveFromSceneDropItem, _random);
}

std::shared_ptr<AnimatedDropItem> AnimatedDropItem::self() {
    // Works only while a shared_ptr owns the pickup, so neither the constructor nor the destructor
    // may call it.
    return std::static_pointer_cast<AnimatedDropItem>(shared_from_this());
}

void AnimatedDropItem::postConstruct() {
    _clear = _ntfClearRoomEffects->add(this, &AnimatedDropItem::clearRoomEffects);
    _touch = _container->addScopedEventListener<pd::TouchEvent>(
        pd::TouchEvent::TOUCH, [this](pd::TouchEvent& event) { onTouch(event); });
    _assets->registerRefer(_refer);
    _registered = true;
    // The loader applies its address rules to a picture named by data as to any other.
    const ResourceParam param(_imageSrc, ResourceType::IMAGE, "UIImage", true, false);
    // Requested last, so that the listeners and the claim are in place whenever the picture
    // arrives.
    _assets->getResourceItem(_refer, param)
        ->addComplete(
            _liveness.guard([this](const std::shared_ptr<ResourceItem>& item) { pictureArrived(item); }));
}

void AnimatedDropItem::pictureArrived(const std::shared_ptr<ResourceItem>& item) {
    // A pickup sent away while loading ignores a late picture, and a second completion cannot add
    // a second one.
    if (_state != State::Loading) return;
    const auto* image = dynamic_cast<ImageResourceItem*>(item.get());
    // Without a picture the pickup stays empty, and so untouchable, until the room's
    // effects are cleared.
    if (!image || !image->texture()) return;
    _picture = std::make_shared<pd::Image>(image->texture());
    _picture->setPosition(_start.x, _start.y);
    _picture->setScale(0.5f);
    _picture->setAlpha(0.5f);
    _container->addChild(_picture);
    // With the pivot at the texture's centre, (40, 30) for 80 by 60, the picture scales about its
    // middle and its position means that middle.
    _picture->setPivotX(_picture->texture()->width() / 2);
    _picture->setPivotY(_picture->texture()->height() / 2);
    _target = pickTarget(_picture->width(), _picture->height());
    // Set only once _picture exists: leave() relies on this when it animates in any state after
    // Loading.
    _state = State::Entering;

    // A view port twice the base width gives 2: the entrance then peaks at scale 2.4 and the
    // settling brings it back to 2.
    const float uiScale = NativeRoot::viewPort().width / ScreenSize::BASE_SCREEN_WIDTH;
    auto& juggler = TweenAnimationUtils::juggler();
    auto entrance = std::make_shared<pd::Tween>(_picture, ENTRANCE_SECONDS, "easeIn");
    entrance->animate("alpha", 1).animate("x", _target.x);
    entrance->animate("scaleX", 1.2 * uiScale).animate("scaleY", 1.2 * uiScale);
    entrance->setOnComplete(_liveness.guard([this] { entranceEnded(); }));
    // The height arcs: it backs off a little before it rushes to the target.
    auto arc = std::make_shared<pd::Tween>(_picture, ENTRANCE_SECONDS, CustomTransitions::CURVED.name());
    arc->animate("y", _target.y);
    // Neither entrance tween is kept in a field; stopTweens() reaches them through the picture
    // they animate.
    juggler.add(entrance);
    juggler.add(arc);
}

pd::Point AnimatedDropItem::pickTarget(float w, float h) const {
    const pd::Rect viewPort = NativeRoot::viewPort();
    const auto offset = [this] { return static_cast<float>(NewMath::random(*_random, -SPREAD, SPREAD)); };
    // A spot within half a picture of an edge moves one and a half pictures in from it;
    // where the view port is too small for that, the offset is taken back instead.
    const auto place = [](float from, float shift, float side, float extent) {
        // With from 160, side 100 and extent 320, a shift of 120 gives 280, past the limit of 270,
        // so the value becomes 320 - 150 = 170. A shift of 50 gives 210 and stays.
        float value = from + shift;
        if (value <= side / 2)
            value = 1.5f * side;
        else if (value >= extent - side / 2)
            value = extent - 1.5f * side;
        if (value <= side / 2 || value >= extent - side / 2) value -= shift;
        return value;
    };
    const float ox = offset();
    const float oy = offset();
    return {place(_start.x, ox, w, viewPort.width), place(_start.y, oy, h, viewPort.height)};
}

void AnimatedDropItem::entranceEnded() {
    // A tap during the entrance has already moved the state to Leaving; the entrance's end must
    // not start a life timer then.
    if (_state != State::Entering) return;
    _state = State::Waiting;
    // The life is in milliseconds and the juggler counts seconds: 2500 waits 2.5.
    _waiting = TweenAnimationUtils::juggler().delayCall(_liveness.guard([this] { leave(); }), _life / 1000);
    const float uiScale = NativeRoot::viewPort().width / ScreenSize::BASE_SCREEN_WIDTH;
    _settle = std::make_shared<pd::Tween>(_picture, SETTLE_SECONDS, "linear");
    _settle->animate("scaleX", uiScale).animate("scaleY", uiScale);
    TweenAnimationUtils::juggler().add(_settle);
}

void AnimatedDropItem::onTouch(pd::TouchEvent& event) {
    if (!event.getTouch(_container.get(), pd::TouchPhase::Began)) return;
    // Touches during the leave are ignored, so the collect sound plays once.
    if (_state != State::Entering && _state != State::Waiting) return;
    _audio->startPlayEffect(COLLECT_SOUND);
    leave();
}

void AnimatedDropItem::clearRoomEffects() {
    // One that is already on its way finishes its leave.
    if (_state == State::Leaving || _state == State::Gone) return;
    leave();
}

void AnimatedDropItem::leave() {
    if (_state == State::Leaving || _state == State::Gone) return;
    // Read before the state changes: without a picture there is nothing to animate, and the pickup
    // is removed at once.
    const bool shown = _state != State::Loading;
    _state = State::Leaving;
    stopTimer();
    // The settling may still be running after an early tap, and it would fight the bounce over the
    // same scale.
    if (_settle) TweenAnimationUtils::killTween(_settle);
    _settle.reset();
    if (!shown) {
        _audio->startPlayEffect(LEAVE_SOUND);
        remove();
        return;
    }
    _bounce = TweenAnimationUtils::bouble(_picture, BOUNCE_SCALE, BOUNCE_SECONDS, "linear");
    _bounce->setOnComplete(_liveness.guard([this] { bounced(); }));
}

void AnimatedDropItem::bounced() {
    _bounce.reset();
    _audio->startPlayEffect(LEAVE_SOUND);
    _fade = TweenAnimationUtils::fade(_picture, 0, FADE_SECONDS, "easeOut");
    _going = std::make_shared<pd::Tween>(_picture, LEAVE_SECONDS, "easeOutBack");
    // The shrinking outlasts the fade, 0.7 against 0.3 seconds, so removal hangs on this tween.
    _going->animate("scaleX", 0.5).animate("scaleY", 0.5);
    _going->moveTo(_target.x, _target.y);
    _going->setOnComplete(_liveness.guard([this] { remove(); }));
    TweenAnimationUtils::juggler().add(_going);
}

void AnimatedDropItem::stopTimer() {
    // The juggler may be gone before the pickup is. The pointer is dropped either way, so
    // waiting() turns false.
    if (_waiting && TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().remove(_waiting.get());
    _waiting.reset();
}

void AnimatedDropItem::stopTweens() {
    // Removal by target also catches the entrance tweens, which no field holds.
    if (_picture && TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().removeTweens(_picture);
    _settle.reset();
    _bounce.reset();
    _fade.reset();
    _going.reset();
}

void AnimatedDropItem::remove() {
    if (_state == State::Gone) return;
    _state = State::Gone;
    // Leaving the parent may drop the last outside reference; this one keeps the pickup alive to
    // the end of the method.
    const auto keep = self();
    stopTimer();
    stopTweens();
    _clear = {};
    _touch = {};
    _assets->removeRefer(_refer);
    _registered = false;
    _liveness.renew();
    _container->removeFromParent(true);
    _picture.reset();
    // Listeners get a pickup that is already gone() and has no picture; dispose() waits until they
    // have run.
    _ntfRemoveFromSceneDropItem->dispatch(keep);
    dispose();
}

}  // namespace game
