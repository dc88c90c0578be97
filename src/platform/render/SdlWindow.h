#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/GlesPainter.h"
#include "platform/render/RenderHost.h"
#include "platform/render/SdlInputTranslator.h"

struct SDL_Window;

namespace platform::render {

// A resizable desktop window (landscape, opening at the design size) with an
// OpenGL ES 3 context and vsync. The constructor throws core::Error with a clear
// message when there is no display to open it on, or no ES 3 context to be had.
// SDL's off-screen driver counts as no display unless SDL_VIDEODRIVER asks for it.
class SdlWindow final : public RenderHost {
public:
    explicit SdlWindow(const std::string& title, int width = DESIGN_WIDTH, int height = DESIGN_HEIGHT);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    Painter& painter() override { return *_painter; }
    int width() const override { return _width; }
    int height() const override { return _height; }
    void present() override;
    void pollEvents(std::vector<runtime::InputEvent>& events) override;

    // Full screen on the window's display at the desktop's resolution, or the window back;
    // answers whether the switch was made. The window manager may switch it too.
    bool setFullScreen(bool value);
    bool fullScreen() const;

private:
    void updateGeometry();
    void release();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;  // SDL_GLContext
    std::unique_ptr<GlesPainter> _painter;
    SdlInputTranslator _input;
    int _width = 0;
    int _height = 0;
};

}  // namespace platform::render
