/*
 * Ties the frost mask to art loading, touches, a timer and the room's pause signal. initialize
 * registers for the art, and resourcesComplete builds the container, mask and listeners from it.
 * From then on touches wipe through onTouch and wipeAt, the timer regrows through regrowthStep,
 * and both paths end in renewMask, which brings the mask's pixels to the screen. destroy cuts the
 * signal, timer and listeners before it takes the pictures apart.
 */
#include "game/view/screen/effects/FrozenLayerMediator.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/notify/NtfFrostAnomalyMove.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/view/screen/content/ScreenContent.h"
#include "game/view/screen/effects/FrostMask.h"
#include "game/view/screen/effects/FrozenLayerView.h"
#include "platform/core/Error.h"
#include "platform/display/Image.h"
#include "platform/display/PixelMaskContainer.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace pd = platform::display;

FrozenLayerMediator::FrozenLayerMediator() = default;
FrozenLayerMediator::~FrozenLayerMediator() = default;

void FrozenLayerMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _assets, _loop, _screenSize, _ntfMove, _ntfAnimate);
}

void FrozenLayerMediator::initialize() {
    _initialized = true;
    _animate = _ntfAnimate->add([this](bool animate) { onAnimate(animate); });
    // shared_from_this needs this mediator to be owned by a shared_ptr already, here and in
    // destroy.
    _assets->registerRefer(shared_from_this());
}

void FrozenLayerMediator::resourceList(std::vector<ResourceParam>& list) {
    list.emplace_back(_view->texture(), ResourceType::UI_LIBRARY, _view->clipName());
}

void FrozenLayerMediator::resourcesComplete(const Items& dictionary) {
    // Ignores a completion that comes before initialize or after destroy, and a second one once
    // the frost is built.
    if (!_initialized || _container) return;
    const auto found = dictionary.find(_view->clipName());
    const auto item =
        found == dictionary.end() ? nullptr : std::dynamic_pointer_cast<UIResourceItem>(found->second);
    if (!item || !item->library() || item->hasError())
        throw platform::core::Error("FrozenLayerMediator: the frost art " + _view->texture() +
                                    " did not load");
    const std::shared_ptr<UIClip> art = item->library()->createClip(_view->clipName());
    if (!art)
        throw platform::core::Error("FrozenLayerMediator: " + _view->texture() + " has no clip " +
                                    _view->clipName());
    build(*art);
    _art = art;
}

void FrozenLayerMediator::build(UIClip& art) {
    const auto quality = static_cast<float>(_view->quality());
    // An original of 400 x 300 with quality 2 makes a mask of 200 x 150, so a higher quality
    // number means fewer pixels.
    _maskWidth = static_cast<float>(_view->originalWidth()) / quality;
    _maskHeight = static_cast<float>(_view->originalHeight()) / quality;

    _container = std::make_shared<pd::PixelMaskContainer>();
    _container->setStill(true);
    // Touches pass through the frost to the room below; wiping listens on the touch target
    // instead.
    _container->setTouchable(false);
    _view->addChild(_container);

    // The undivided size is passed as the covered size, so a higher quality number ends the
    // regrowth after fewer steps.
    _mask = std::make_unique<FrostMask>(_maskWidth, _maskHeight, static_cast<float>(_view->originalWidth()),
                                        static_cast<float>(_view->originalHeight()));
    art.setWidth(_maskWidth);
    art.setHeight(_maskHeight);
    _maskTexture = pd::Texture::fromBitmapData(_mask->picture());
    _maskImage = std::make_shared<pd::Image>(_maskTexture);
    _maskImage->setWidth(_maskWidth);
    _maskImage->setHeight(_maskHeight);
    _container->addChild(art.sharedSelf());
    _container->setPixelMask(_maskImage);

    if (const auto& target = _view->touchTarget())
        _touches = target->addScopedEventListener<pd::TouchEvent>(
            pd::TouchEvent::TOUCH, [this](pd::TouchEvent& event) { onTouch(event); });
    if (const auto& content = _view->roomContent())
        _applyScale =
            content->addScopedEventListener(ScreenContent::APPLY_SCALE, [this](pd::Event&) { fit(); });
    // Fits once now, since the room's content may have been scaled before the listener was added.
    fit();
}

// The frost covers the whole screen and a margin of twice the brush on every side.
void FrozenLayerMediator::fit() {
    if (!_container) return;
    const auto margin = 2 * static_cast<float>(_view->brushSize());
    // With a brush of 30 mask pixels the margin is 60: a 1334 x 750 screen gives a container at
    // -60, -60 sized 1454 x 870.
    _container->setPosition(-margin, -margin);
    _container->setWidth(static_cast<float>(_screenSize->currentScreenWidth()) + 2 * margin);
    _container->setHeight(static_cast<float>(_screenSize->currentScreenHeight()) + 2 * margin);
}

void FrozenLayerMediator::onTouch(pd::TouchEvent& event) {
    const auto& target = _view->touchTarget();
    pd::Touch* touch = event.getTouch(target.get());
    if (!touch) return;
    if (touch->phase() == pd::TouchPhase::Moved) {
        const pd::Point local = _container->globalToLocal(pd::Point{touch->globalX(), touch->globalY()});
        // Turns container units into mask pixels. The two differ when the division leaves a
        // fraction: 400 / 3 is 133.33 units wide over 133 whole pixels.
        wipeAt(pd::Point{local.x / _maskImage->scaleX(), local.y / _maskImage->scaleY()});
    } else if (touch->phase() == pd::TouchPhase::Ended) {
        // Forgetting the last point keeps the next stroke from being joined to this one by a line.
        // The flag is cleared before the check below, which lets the end of the touch travel on.
        _previous.reset();
        _touchedFrost = false;
    }
    if (_touchedFrost) event.stopPropagation();
}

void FrozenLayerMediator::wipeAt(pd::Point point) {
    // Asked before the wipe, which would clear the very frost it looks for. The notification goes
    // out for each move that meets frost, not once per stroke.
    if (_mask->frostAt(point)) {
        _ntfMove->dispatch();
        _touchedFrost = true;
    }
    // The first move of a stroke only places the brush.
    if (_previous)
        _mask->wipe(*_previous, point, static_cast<float>(_view->brushSize()));
    else
        _mask->markChanged();
    // The timer is off after a finished regrowth, so a new stroke has to start it again.
    if (!_timer) startTimer();
    renewMask();
    // Stored last, because the wipe above needs the point before this one.
    _previous = point;
}

void FrozenLayerMediator::onAnimate(bool animate) {
    if (!animate)
        stopTimer();
    else if (!_timer)
        startTimer();
}

void FrozenLayerMediator::regrowthStep() {
    // onAnimate can start the timer before the art has loaded and the mask exists.
    if (!_mask) return;
    switch (_mask->regrow()) {
        case FrostMask::Step::Idle:
            return;
        case FrostMask::Step::Finished:
            stopTimer();
            return;
        case FrostMask::Step::Grown:
            renewMask();
            return;
    }
}

void FrozenLayerMediator::startTimer() {
    // The callback holds a plain this, so destroy must cancel the timer before the mediator goes.
    _timer = _loop->setInterval([this] { regrowthStep(); }, _view->speed());
}

void FrozenLayerMediator::stopTimer() {
    // Zeroing the handle marks the timer as stopped for the checks elsewhere and makes a second
    // call do nothing.
    if (_timer) _loop->cancel(std::exchange(_timer, 0));
}

// The mask's texture takes the new pixels in place, and the container, given its mask
// again, draws the masked frost once more.
void FrozenLayerMediator::renewMask() {
    // Uploading into the same texture lets the mask image stay as it is.
    _maskTexture->uploadBitmapData(_mask->picture());
    _container->setPixelMask(_maskImage);
}

void FrozenLayerMediator::destroy() {
    _initialized = false;
    _animate.reset();
    stopTimer();
    _touches.reset();
    _applyScale.reset();
    _previous.reset();
    _touchedFrost = false;
    if (_container) {
        // The mask is taken off before the container is disposed, since its image and texture are
        // released separately below.
        _container->setPixelMask(nullptr);
        _container->removeFromParent(true);
        _container.reset();
    }
    if (_view) _view->dispose();
    _art.reset();
    if (_maskTexture) _maskTexture->dispose();
    _maskTexture.reset();
    _maskImage.reset();
    _mask.reset();
    _assets->removeRefer(shared_from_this());
}

}  // namespace game
