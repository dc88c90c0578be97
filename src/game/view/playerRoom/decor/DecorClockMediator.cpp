/*
 * Shows a piece's remaining upgrade time and animates the clock's arrow. Once the clip is ready,
 * completed() connects to the piece's timer, draws the first text and starts the tween. Both the
 * timer callback and the tween hold raw pointers, so destroy() has to stop them before the base
 * class is torn down.
 */
#include "game/view/playerRoom/decor/DecorClockMediator.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/DatePropertyConverter.h"
#include "game/model/playerRoom/Decor.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/playerRoom/decor/DecorClockView.h"
#include "platform/display/Tween.h"

namespace game {

namespace pd = platform::display;

DecorClockMediator::DecorClockMediator() = default;
DecorClockMediator::~DecorClockMediator() = default;

std::string DecorClockMediator::timeText(double remainingMs) {
    return DatePropertyConverter().convert(platform::core::Value(remainingMs)).toText();
}

void DecorClockMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view);
}

void DecorClockMediator::completed() {
    UIControlMediator::completed();
    if (const auto& decor = _view->decor()) _timer = decor->timerChangedSignal().add([this] { redraw(); });
    // Fills the text at once instead of leaving it as it is until the first timer signal.
    redraw();
    if (pd::DisplayObject* arrow = controlClip()->getChildByName(DecorClockView::ARROW)) {
        _arrow = std::make_shared<pd::Tween>(ARROW_SECONDS);
        // The tween runs from the arrow's present y to ARROW_Y, an absolute position and not an
        // offset, and then back.
        _arrow->animate([arrow] { return static_cast<double>(arrow->y()); },
                        [arrow](double value) { arrow->setY(static_cast<float>(value)); }, ARROW_Y);
        _arrow->setReverse(true);
        _arrow->setRepeatCount(0);
        TweenAnimationUtils::juggler().add(_arrow);
    }
}

void DecorClockMediator::redraw() {
    const auto& clip = controlClip();
    auto* text = clip ? dynamic_cast<UITextField*>(clip->getChildByName(DecorClockView::TEXT)) : nullptr;
    if (text && _view->decor()) text->setText(timeText(_view->decor()->remainingTime()));
}

void DecorClockMediator::destroy() {
    _timer.reset();
    // The tween sits in the shared juggler and would go on moving the arrow if it were merely
    // released here.
    if (_arrow) TweenAnimationUtils::killTween(_arrow);
    _arrow.reset();
    UIControlMediator::destroy();
}

}  // namespace game
