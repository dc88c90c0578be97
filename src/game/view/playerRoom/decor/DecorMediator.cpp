/*
 * Takes a decor skin from loaded pack to finished display, including the marks of a running
 * upgrade. resourcesComplete either passes a good pack on to the base class or reports a failed
 * one as ready itself. For a good pack, completed() aligns the clip, adds clock and shine if an
 * upgrade is running, reports readiness and starts the fade. The marks end through
 * endUpgradeMarks, reached from the completion signal or from destroy().
 */
#include "game/view/playerRoom/decor/DecorMediator.h"

#include <cmath>

#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/playerRoom/Decor.h"
#include "game/notify/NtfDecorSkinReady.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/playerRoom/decor/DecorClockView.h"
#include "game/view/playerRoom/decor/DecorView.h"
#include "platform/core/Log.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Tween.h"

namespace game {

namespace pd = platform::display;

DecorMediator::DecorMediator() = default;
DecorMediator::~DecorMediator() = default;

// In a viewport 1000 wide, x = 30 becomes 50, x = 700 stays, and x = 740 becomes 720 because 740 +
// 220 passes 950. The left edge is tested first and so wins in a very narrow viewport.
float DecorMediator::clockX(float x, float viewportWidth) {
    if (x <= CLOCK_MARGIN) return CLOCK_MARGIN;
    if (x + CLOCK_WIDTH >= viewportWidth - CLOCK_MARGIN) return viewportWidth - CLOCK_RIGHT;
    return x;
}

void DecorMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _ntfSkinReady, _ntfComplete);
}

void DecorMediator::resourcesComplete(const Items& dictionary) {
    const std::string source = _view->resourceParam().url();
    // The pack is filed under its alias when it has one and under its url otherwise.
    const auto found = dictionary.find(_view->resourceParam().alias().value_or(source));
    const auto item =
        found == dictionary.end() ? nullptr : std::dynamic_pointer_cast<UIResourceItem>(found->second);
    if (item && item->library() && !item->hasError()) {
        UIControlMediator::resourcesComplete(dictionary);
        return;
    }
    platform::core::Log::warning("decor: the skin " + source + " did not load" +
                                 (item && item->hasError() ? ": " + item->error() : std::string()) +
                                 "; the piece shows nothing");
    // The base class is not called for a failed pack, so readiness and the show callback are
    // handled here. Without the callback, whatever waits for the new skin, such as the completion
    // window, would not come.
    ready();
    if (const auto& then = _view->showCallback()) then();
}

void DecorMediator::completed() {
    UIControlMediator::completed();
    const auto& clip = controlClip();
    // An anchor at (120, 300) in a clip at (0, 0) moves the clip to (-120, -300). This has to
    // precede addClock, which derives the clock's place from the clip's position.
    if (pd::DisplayObject* ancor = clip->getChildByName(DecorView::ANCOR))
        clip->setPosition(clip->x() - ancor->x(), clip->y() - ancor->y());
    const auto& decor = _view->decor();
    if (decor && decor->isUpgradeInProgress()) {
        addClock();
        _completed = _ntfComplete->add([this](const std::shared_ptr<Decor>& done) {
            const auto& mine = _view->decor();
            // Pieces are matched by asset id, so a different Decor object for the same piece ends
            // the marks too.
            if (!done || !mine || done->asset()->id() != mine->asset()->id()) return;
            _completed.reset();
            endUpgradeMarks();
        });
        startShine();
    }
    ready();
    if (_view->showAnim()) _view->show(_view->showCallback());
}

void DecorMediator::ready() {
    // Readiness is reported once per mediator, however often this is called.
    if (_reported) return;
    _reported = true;
    _ntfSkinReady->dispatch();
}

void DecorMediator::addClock() {
    const auto& clip = controlClip();
    pd::DisplayObject* picture = clip->getChildByName(DecorView::CLIP);
    const pd::Point wanted{(picture ? picture->x() : 0) + CLOCK_OFFSET,
                           (picture ? picture->y() : 0) + CLOCK_OFFSET};
    // The wanted place is in the clip's coordinates, the edge limit applies to global x, and the
    // clock is a child of the view; hence the two conversions. The y is not limited.
    pd::Point global = clip->localToGlobal(wanted);
    global.x = clockX(global.x, static_cast<float>(_screenSize->currentScreenWidth()));
    _clock = std::make_shared<DecorClockView>(_view->decor());
    const pd::Point local = _view->globalToLocal(global);
    _clock->setPosition(local.x, local.y);
    _view->addChild(_clock);
}

void DecorMediator::startShine() {
    pd::DisplayObject* picture = controlClip()->getChildByName(DecorView::CLIP);
    if (!picture) return;
    _shine = std::make_shared<pd::ColorMatrixFilter>();
    picture->setFilter(_shine);
    // Sets the position the tween reads as its start value.
    setShine(0);
    // The shine runs over the picture from 0 to -2 and starts again, without end.
    _shineTween = std::make_shared<pd::Tween>(SHINE_SECONDS);
    _shineTween->animate([this] { return _shinePosition; }, [this](double value) { setShine(value); },
                         SHINE_END);
    _shineTween->setRepeatCount(0);
    TweenAnimationUtils::juggler().add(_shineTween);
}

// A warm tint (1, 1, 0.7) that brightens as the shine passes the middle of its run.
void DecorMediator::setShine(double position) {
    _shinePosition = position;
    if (!_shine) return;
    // The light is 0 at position 0, 35 at -0.5, peaks at 70 at -1 and is back to 0 at -2, so the
    // repeat starts without a jump. Blue gets 0.7 of it, 49 at the peak, to keep the tint.
    const float light = static_cast<float>(std::max(0.0, 1 - std::abs(position - SHINE_END / 2))) * 70;
    _shine->setMatrix({1, 0, 0, 0, light, 0, 1, 0, 0, light, 0, 0, 0.7f, 0, light * 0.7f, 0, 0, 0, 1, 0});
}

// Can be called again after the marks are gone, since each part is checked first. The tween is
// stopped before the filter is released because its setter writes to that filter.
void DecorMediator::endUpgradeMarks() {
    if (_shineTween) TweenAnimationUtils::killTween(_shineTween);
    _shineTween.reset();
    if (_shine) {
        if (const auto& clip = controlClip())
            if (pd::DisplayObject* picture = clip->getChildByName(DecorView::CLIP))
                picture->setFilter(nullptr);
        _shine.reset();
    }
    if (_clock) {
        _clock->removeFromParent();
        _clock->dispose();
        _clock.reset();
    }
}

void DecorMediator::destroy() {
    _completed.reset();
    // Needs the clip to take the filter off the picture, so it runs before the base class is torn
    // down.
    endUpgradeMarks();
    UIControlMediator::destroy();
}

}  // namespace game
