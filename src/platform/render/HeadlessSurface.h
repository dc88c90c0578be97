#pragma once

#include <memory>
#include <vector>

#include "platform/render/GlesPainter.h"
#include "platform/render/RenderHost.h"

namespace platform::render {

// Draws without a display or GPU: an OpenGL ES 3 context from EGL on Mesa's
// surfaceless platform, rendering into a framebuffer of the stage size (llvmpipe
// rasterises in software). It has no input of its own: headless runs take theirs
// from a script. The constructor throws core::Error saying what is missing when EGL,
// the surfaceless platform or an ES 3 context cannot be had.
class HeadlessSurface final : public RenderHost {
public:
    HeadlessSurface(int width, int height);
    ~HeadlessSurface() override;
    HeadlessSurface(const HeadlessSurface&) = delete;
    HeadlessSurface& operator=(const HeadlessSurface&) = delete;

    Painter& painter() override { return *_painter; }
    int width() const override { return _width; }
    int height() const override { return _height; }
    // Waits until the GPU has finished the frame, so that a frame is complete when
    // present() returns.
    void present() override;
    void pollEvents(std::vector<runtime::InputEvent>&) override {}

private:
    void release();

    int _width;
    int _height;
    void* _display = nullptr;  // EGLDisplay
    void* _context = nullptr;  // EGLContext
    unsigned _framebuffer = 0;
    unsigned _colorBuffer = 0;
    unsigned _stencilBuffer = 0;
    std::unique_ptr<GlesPainter> _painter;
};

}  // namespace platform::render
