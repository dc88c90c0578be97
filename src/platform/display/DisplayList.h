#pragma once

#include <memory>

#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/render/Painter.h"
#include "platform/runtime/InputEvent.h"

namespace platform::display {

// The running display list: the stage, the main juggler and the touch processor, fed by
// the window's (or a script's) input and advanced by the frame loop.
class DisplayList {
public:
    DisplayList(int width, int height, uint32_t color = 0x000000);

    Stage& stage() { return *_stage; }
    const std::shared_ptr<Stage>& stagePtr() const { return _stage; }
    Juggler& juggler() { return _juggler; }
    TouchProcessor& touchProcessor() { return _touches; }

    // Pointer input becomes touches (on the next advance), keys go to the stage and the
    // touch processor, typed text is dispatched on the stage as TEXT_INPUT with the text
    // as its data, a resize resizes the stage. Other input is not the display list's.
    // A stopped display list takes no touches, keys or text.
    void handleInput(const runtime::InputEvent& event);
    // One frame's logic: touches, then enter-frame events, then the juggler. Nothing
    // moves while the display list is stopped.
    void advanceTime(double seconds);
    // Draws the stage; a stopped display list goes on drawing its unchanged picture.
    void render(render::Painter& painter);

    // A display list runs from its creation until it is stopped; it can be started again.
    void start() { _started = true; }
    void stop() { _started = false; }
    bool isStarted() const { return _started; }

    static constexpr const char* TEXT_INPUT = "textInput";

private:
    std::shared_ptr<Stage> _stage;
    Juggler _juggler;
    TouchProcessor _touches;
    bool _started = true;
};

}  // namespace platform::display
