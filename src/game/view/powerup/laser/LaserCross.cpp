/*
 * Flies a cross in from a random point on the screen's edge to its marker, then pulses it there
 * while it spins. Control runs from register_() through resourcesComplete() and show() to three
 * rounds of flyLeg() and then pulse(), each finished leg starting what follows. This object
 * travels along the path, while its image child takes the scaling, spin and pulse. setScale() must
 * come before the picture arrives, because show() reads the scales once, and remove() takes back
 * what was registered or animated.
 */
#include "game/view/powerup/laser/LaserCross.h"

#include "game/model/NativeRoot.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ImageResourceItem.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace game {

namespace pd = platform::display;

LaserCross::LaserCross(pd::Rect rect, std::function<void()> onArrived)
    : _rect(rect), _onArrived(std::move(onArrived)) {}

LaserCross::~LaserCross() = default;

void LaserCross::inject(platform::mvc::Injector& in) {
    in.fill(_assets, _random);
}

void LaserCross::setScale(float scaleX, float scaleY) {
    _clipScaleX = scaleX;
    _clipScaleY = scaleY;
}

std::shared_ptr<IResourceRefer> LaserCross::asRefer() {
    return std::dynamic_pointer_cast<IResourceRefer>(sharedSelf());
}

void LaserCross::register_() {
    // A repeated call does nothing, and without assets the flag stays false, so a later call can
    // still register.
    if (_registered || !_assets) return;
    _registered = true;
    _assets->registerRefer(asRefer());
}

void LaserCross::resourceList(std::vector<ResourceParam>& list) {
    list.emplace_back(IMAGE_URL, ResourceType::IMAGE, std::string(IMAGE_ALIAS), true);
}

void LaserCross::resourcesComplete(const Items& dictionary) {
    // Ignores a delivery after remove() and a second one once the cross is shown.
    if (!_registered || _crossImg) return;
    const auto found = dictionary.find(IMAGE_ALIAS);
    const auto* image =
        found != dictionary.end() ? dynamic_cast<const ImageResourceItem*>(found->second.get()) : nullptr;
    // Without its picture the marker goes on without a cross.
    if (!image || !image->texture()) return;
    show(std::make_shared<pd::Image>(image->texture()));
}

void LaserCross::show(const std::shared_ptr<pd::Image>& image) {
    _crossImg = image;
    // With the pivot in the middle, the cross spins and grows about its centre.
    _crossImg->setPivotX(_crossImg->width() / 2);
    _crossImg->setPivotY(_crossImg->height() / 2);
    // Cancels the scale given to setScale(): 2 gives 0.5, and -1 leaves the cross mirrored. Zero
    // is skipped, as it cannot be divided by.
    if (_clipScaleX != 0) _crossImg->setScaleX(_crossImg->scaleX() / _clipScaleX);
    if (_clipScaleY != 0) _crossImg->setScaleY(_crossImg->scaleY() / _clipScaleY);
    addChild(_crossImg);
    makePath();
    setPosition(_path[0].x, _path[0].y);
    if (auto* juggler = TweenAnimationUtils::currentJuggler()) {
        juggler->add(std::dynamic_pointer_cast<pd::IAnimatable>(sharedSelf()));
        // Remembered so that remove() takes this object off the juggler only if it was put there.
        _onFrameLoop = true;
    }
    flyLeg();
}

// Maps s from 0 to w + h onto the upper half of the left side, the whole bottom, then the upper
// half of the right side. For 800 by 600, s = 100 gives (0, 100), 700 gives (400, 600) and 1300
// gives (800, 200).
pd::Point LaserCross::edgePoint(float s, float w, float h) {
    if (s <= h / 2) return {0, s};
    if (s <= h / 2 + w) return {s - h / 2, h};
    return {w, s - h / 2 - w};
}

pd::Point LaserCross::endPoint(pd::Point target, float imageWidth, float imageHeight, float areaWidth,
                               float areaHeight) {
    // Values inside the area pass unchanged; those beyond an end are set EDGE_GAP inside it. A
    // target x of 100 with an image 40 wide gives 90, while 5 gives -5 and so becomes EDGE_GAP.
    const auto keep = [](float value, float extent) {
        if (value < 0) return EDGE_GAP;
        if (value > extent) return extent - EDGE_GAP;
        return value;
    };
    return {keep(target.x - imageWidth / 4, areaWidth), keep(target.y - imageHeight / 4, areaHeight)};
}

void LaserCross::makePath() {
    pd::Rect screen{};
    if (NativeRoot::instance())
        screen = NativeRoot::viewPort();
    else if (pd::Stage* stage = this->stage())
        screen = {0, 0, static_cast<float>(stage->stageWidth()), static_cast<float>(stage->stageHeight())};
    const auto draw = [this](double to) {
        // Without a random source each draw is half its range, so on an 800 by 600 screen the
        // flight starts at (400, 600).
        return static_cast<float>((_random ? _random->next() : 0.5) * to);
    };
    pd::Point start = edgePoint(draw(screen.width + screen.height), screen.width, screen.height);
    // The edge point is global, but positions are set in the parent's coordinates.
    if (parent()) start = parent()->globalToLocal(start);
    const pd::Point end =
        endPoint({_rect.x, _rect.y}, _crossImg->width(), _crossImg->height(), _rect.width, _rect.height);
    // The two bends lie at the thirds of the straight line, shifted only in x. From (0, 0) to
    // (300, 90) they are (100 - a, 30) and (200 + b, 60), with a and b drawn separately up to
    // JITTER.
    const pd::Point third{(end.x - start.x) / 3, (end.y - start.y) / 3};
    _path[0] = start;
    _path[1] = {start.x + third.x - draw(JITTER), start.y + third.y};
    _path[2] = {end.x - third.x + draw(JITTER), end.y - third.y};
    _path[3] = end;
    _step = 0;
}

void LaserCross::flyLeg() {
    auto* juggler = TweenAnimationUtils::currentJuggler();
    if (!juggler) return;
    // Steps 0, 1 and 2 head for points 1, 2 and 3; the third completion makes _step 3 and starts
    // the pulse.
    const pd::Point to = _path[static_cast<size_t>(_step) + 1];
    _tween = std::make_shared<pd::Tween>(sharedSelf(), LEG_SECONDS, pd::Transitions::LINEAR);
    _tween->moveTo(to.x, to.y);
    _tween->setOnComplete([this] {
        ++_step;
        if (_step < 3)
            flyLeg();
        else
            pulse();
    });
    juggler->add(_tween);
}

void LaserCross::pulse() {
    auto* juggler = TweenAnimationUtils::currentJuggler();
    if (!juggler || !_crossImg) return;
    // Grows from its own scale, so that a mirrored cross stays mirrored.
    _tween = std::make_shared<pd::Tween>(_crossImg, PULSE_SECONDS, pd::Transitions::LINEAR);
    _tween->animate("scaleX", _crossImg->scaleX() * PULSE_SCALE);
    _tween->animate("scaleY", _crossImg->scaleY() * PULSE_SCALE);
    _tween->setReverse(true);
    _tween->setRepeatCount(0);
    // Out and back at once, then a rest before the next pulse.
    pd::Tween* tween = _tween.get();
    // The callback takes a raw pointer, because a shared one stored inside the tween would keep it
    // alive for good. Each repeat switches the delay between 0 and PULSE_REST.
    _tween->setOnRepeat([tween] { tween->setRepeatDelay(tween->repeatDelay() > 0 ? 0 : PULSE_REST); });
    juggler->add(_tween);
    // Reported once the pulse is queued; without a juggler or a picture it is not reported.
    if (_onArrived) _onArrived();
}

void LaserCross::advanceTime(double) {
    // Turns by the same SPIN at each call, whatever time has passed.
    if (_crossImg) _crossImg->setRotation(_crossImg->rotation() + SPIN);
}

void LaserCross::stopTween() {
    // _tween holds the current leg or the pulse, so this one removal stops either.
    if (_tween)
        if (auto* juggler = TweenAnimationUtils::currentJuggler()) juggler->remove(_tween.get());
    _tween.reset();
}

void LaserCross::remove() {
    stopTween();
    if (_onFrameLoop)
        if (auto* juggler = TweenAnimationUtils::currentJuggler()) juggler->remove(this);
    _onFrameLoop = false;
    if (_registered && _assets) _assets->removeRefer(asRefer());
    _registered = false;
    // Cleared so that no arrival is reported after removal; with the flags reset as well, a second
    // remove() finds nothing left to undo.
    _onArrived = {};
}

}  // namespace game
