/*
 * Shows the contact's name and state, and for a typing contact runs a repeating timer that
 * rewrites the line with its dots. The timer sits in a shared juggler, so completing again,
 * destroying and destruction all go through stopTimer() to take it out.
 */
#include "game/view/smartphone/SmartphoneTypingBlockMediator.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/smartphone/SmartphoneTexts.h"
#include "game/view/smartphone/SmartphoneTypingBlockView.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"

namespace game {

SmartphoneTypingBlockMediator::SmartphoneTypingBlockMediator() = default;

SmartphoneTypingBlockMediator::~SmartphoneTypingBlockMediator() {
    stopTimer();
}

void SmartphoneTypingBlockMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto block = std::dynamic_pointer_cast<SmartphoneTypingBlockView>(view());
    if (!clip || !block) return;
    _text = dynamic_cast<UITextField*>(clip->getChildByName("info_txt"));
    if (!_text) return;
    _text->setAlign(platform::display::HorizontalAlign::Left, platform::display::VerticalAlign::Top);
    _text->setBold(true);
    _text->setItalic(true);
    // Kept without dots, so each tick builds on the same base.
    _line =
        SmartphoneTexts::text(block->contacID(), "name") + " " +
        SmartphoneTexts::text(block->isAbonentTyping() ? SmartphoneTexts::TYPING : SmartphoneTexts::OFFLINE);
    _text->setText(_line);
    if (block->isAbonentTyping()) {
        // Must precede the new guard, since stopTimer() renews _life; it also prevents two timers
        // if the clip completes again.
        stopTimer();
        _dots = 0;
        _timer =
            std::make_shared<platform::display::DelayedCall>(_life.guard([this] { tick(); }), DOT_SECONDS, 0);
        TweenAnimationUtils::juggler().add(_timer);
    }
    // Measured once, without dots; ticks do not measure again.
    block->setHeight(_text->height());
}

void SmartphoneTypingBlockMediator::tick() {
    // The count runs 1, 2, 3, and the fourth tick makes it 4, which wraps to 0.
    if (++_dots > MAX_DOTS) _dots = 0;
    if (_text) _text->setText(_line + std::string(static_cast<size_t>(_dots), '.'));
}

void SmartphoneTypingBlockMediator::stopTimer() {
    _life.renew();
    if (!_timer) return;
    // There may be no juggler any more, in which case only the reference is dropped.
    if (platform::display::Juggler* juggler = TweenAnimationUtils::currentJuggler())
        juggler->remove(_timer.get());
    _timer.reset();
}

void SmartphoneTypingBlockMediator::destroy() {
    stopTimer();
    // The field belongs to the clip, so the raw pointer is dropped before the base class is torn
    // down.
    _text = nullptr;
    UIControlMediator::destroy();
}

}  // namespace game
