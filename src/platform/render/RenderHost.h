#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/runtime/InputEvent.h"

namespace platform::render {

// Where frames are drawn and input comes from: a desktop window or a headless
// surface. Its painter draws on the host's GL context.
class RenderHost {
public:
    // The size the game's layouts are drawn for; a window opens at this size.
    static constexpr int DESIGN_WIDTH = 1334;
    static constexpr int DESIGN_HEIGHT = 750;

    virtual ~RenderHost() = default;

    virtual Painter& painter() = 0;
    // The default target, in pixels; a frame is begun at this size.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Shows the frame (a window swaps buffers; a headless surface waits until it is rendered).
    virtual void present() = 0;
    // Appends the input that arrived since the last call.
    virtual void pollEvents(std::vector<runtime::InputEvent>& events) = 0;

    // The frame on the default target as straight RGBA, top row first. Call it after
    // endFrame() and before present(): a window's back buffer is undefined after the swap.
    std::vector<uint8_t> readFrame();
    // readFrame() as a PNG file; throws core::Error naming the file when it cannot be written.
    void writeScreenshot(const std::string& path);
};

}  // namespace platform::render
