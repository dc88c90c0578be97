/*
 * Routes each input event to the stage or the touch processor by its type, and steps and draws the
 * stage. Pointer events are only queued here and take effect in advanceTime(), while keys and text
 * are dispatched at once.
 */
#include "platform/display/DisplayList.h"

#include <type_traits>

namespace platform::display {

DisplayList::DisplayList(int width, int height, uint32_t color)
    : _stage(std::make_shared<Stage>(width, height, color)), _touches(*_stage) {}

void DisplayList::handleInput(const runtime::InputEvent& event) {
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, runtime::PointerEvent>) {
                if (_started) _touches.enqueue(e);
            } else if constexpr (std::is_same_v<E, runtime::KeyEvent>) {
                if (!_started) return;
                _touches.handleKey(e);
                _stage->dispatchKey(e);
            } else if constexpr (std::is_same_v<E, runtime::TextEvent>) {
                if (_started) _stage->dispatchEventWith(TEXT_INPUT, false, e.text);
            } else if constexpr (std::is_same_v<E, runtime::ResizeEvent>) {
                // Not tied to `_started`: a stopped list is still drawn, so its stage must follow
                // the window's size.
                _stage->setSize(e.width, e.height);
            }
        },
        event);
}

void DisplayList::advanceTime(double seconds) {
    // Read once per frame, so a listener that calls stop() lets the current frame finish.
    if (!_started) return;
    _touches.advanceTime(seconds);
    _stage->advanceTime(seconds);
    _juggler.advanceTime(seconds);
}

void DisplayList::render(render::Painter& painter) {
    _stage->renderFrame(painter);
}

}  // namespace platform::display
