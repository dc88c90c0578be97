/*
 * Routes wheel, text and key events to controls and tracks which single text input has the focus.
 * Focus changes, whether from a touch, a caller, a departing input or destruction, go through
 * setFocus(), which keeps the host's text entry and the inputs' own focus state in step. The
 * object and its text inputs point at each other, so each side clears the other's pointer when it
 * goes first.
 */
#include "platform/controls/ControlsInput.h"

#include <type_traits>
#include <variant>

#include "platform/controls/ScrollEvents.h"
#include "platform/controls/TextInput.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

ControlsInput::ControlsInput(display::Stage& stage, std::shared_ptr<TextInputHost> host)
    : _stage(stage), _host(host ? std::move(host) : std::make_shared<TextInputHost>()) {
    // Every touch bubbles up to the stage.
    _touchListener = _stage.addScopedEventListener<display::TouchEvent>(
        display::TouchEvent::TOUCH, [this](display::TouchEvent& event) {
            if (!_focus) return;
            for (const auto& touch : event.touches()) {
                // Only a touch that begins off the focused input counts; moves and releases
                // elsewhere leave the focus alone.
                if (touch->phase() != display::TouchPhase::Began || touch->isTouching(_focus)) continue;
                setFocus(nullptr);
                // The focus has just been dropped, so the remaining touches have no input to be
                // compared with.
                return;
            }
        });
}

ControlsInput::~ControlsInput() {
    // Runs while the host and the focused input are still reachable, so text entry stops and the
    // input hears of it.
    setFocus(nullptr);
    for (TextInput* input : _inputs) input->_input = nullptr;
}

void ControlsInput::handleInput(const runtime::InputEvent& event) {
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, runtime::WheelEvent>) {
                display::DisplayObject* target = _stage.hitTestStage({e.x, e.y});
                if (!target) return;
                // Held for the dispatch: a listener may take the object off the stage.
                const auto keep = target->sharedSelf();
                MouseWheelEvent wheel(e.deltaX, e.deltaY);
                keep->dispatchEvent(wheel);
            } else if constexpr (std::is_same_v<E, runtime::TextEvent>) {
                if (_focus) _focus->typeText(e.text);
            } else if constexpr (std::is_same_v<E, runtime::KeyEvent>) {
                // Key releases are ignored, so one press gives one edit.
                if (_focus && e.down) _focus->pressKey(e.key);
            }
        },
        event);
}

void ControlsInput::setFocus(TextInput* input) {
    if (input == _focus) return;
    TextInput* previous = _focus;
    // Switched before anyone is told, so focus() already gives the new input inside the callbacks.
    _focus = input;
    if (previous) {
        // Moving from one input to another stops text entry and then starts it again; the reverse
        // order would leave it off.
        _host->stopTextInput();
        previous->focusChanged(false);
    }
    if (_focus) {
        _host->startTextInput(_focus->getBounds(nullptr));
        _focus->focusChanged(true);
    }
}

void ControlsInput::adopt(TextInput* input) {
    _inputs.push_back(input);
}

void ControlsInput::release(TextInput* input) {
    // The focus goes first, while the input can still be told; erasing it alone would leave _focus
    // dangling.
    forget(input);
    std::erase(_inputs, input);
}

void ControlsInput::forget(TextInput* input) {
    if (_focus == input) setFocus(nullptr);
}

}  // namespace platform::controls
