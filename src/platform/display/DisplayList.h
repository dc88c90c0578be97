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
    // touch processor, a resize resizes the stage. Other input is not the display list's.
    void handleInput(const runtime::InputEvent& event);
    // One frame's logic: touches, then enter-frame events, then the juggler.
    void advanceTime(double seconds);
    void render(render::Painter& painter);

private:
    std::shared_ptr<Stage> _stage;
    Juggler _juggler;
    TouchProcessor _touches;
};

}  // namespace platform::display
