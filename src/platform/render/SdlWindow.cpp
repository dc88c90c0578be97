/*
 * Opens an SDL window with an OpenGL ES 3 context, builds the painter on it and feeds SDL's events
 * through the input translator. Setup runs in a fixed order: video subsystem, context attributes,
 * window, context, geometry, painter. release() undoes it in reverse and serves both the
 * destructor and the constructor's failure paths. Window and drawable sizes are cached by
 * updateGeometry(), which must run again whenever the size changes.
 */
#include "platform/render/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform::render {

namespace {

// SDL falls back to drivers that show nothing when no display can be reached.
bool showsNothing(const char* driver) {
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    // An EGL context on X11 too, so that GL ES calls go through the same library everywhere.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw core::Error(std::string("cannot open a window: no display is available (") + SDL_GetError() +
                          "); run with --headless to play without one");
    }
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // An empty SDL_VIDEODRIVER counts as unset, so only a driver named there on purpose may run
    // without a visible window.
    if (showsNothing(SDL_GetCurrentVideoDriver()) && (requested == nullptr || *requested == '\0')) {
        // Balances the successful SDL_InitSubSystem above, as the destructor does not run when a
        // constructor throws.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw core::Error(
            "cannot open a window: no display is available (neither DISPLAY nor WAYLAND_DISPLAY reaches "
            "one); run "
            "with --headless to play without one");
    }
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // No alpha: some compositors would show the window through where it is transparent.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        // Copied before release(), whose own SDL calls may replace the error text.
        const std::string error = SDL_GetError();
        release();
        throw core::Error("cannot open a window with OpenGL ES: " + error);
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr || SDL_GL_MakeCurrent(_window, _context) != 0) {
        const std::string error = SDL_GetError();
        release();
        throw core::Error("cannot create an OpenGL ES 3 context for the window: " + error);
    }
    // Missing vsync is not fatal: the window still works, so this only warns.
    if (SDL_GL_SetSwapInterval(1) != 0) {
        core::Log::warning(std::string("window: no vsync, frames are paced by the clock alone (") +
                           SDL_GetError() + ")");
    }
    updateGeometry();
    try {
        _painter = std::make_unique<GlesPainter>(0);
    } catch (...) {
        // The destructor will not run after this throw, so the context, the window and the
        // subsystem are given back here.
        release();
        throw;
    }
}

SdlWindow::~SdlWindow() {
    release();
}

void SdlWindow::release() {
    if (_context != nullptr) {
        // The painter is destroyed while its context still exists and is current, so that its GL
        // clean-up reaches the right context. Left to the member's own destruction, it would go
        // after the context had been deleted. The null checks let this run after a partly finished
        // constructor.
        SDL_GL_MakeCurrent(_window, _context);
        _painter.reset();
        SDL_GL_DeleteContext(_context);
        _context = nullptr;
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::updateGeometry() {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    // The drawable can be larger than the window on a scaled display, because the window allows
    // high DPI. width() and height() report the drawable, while the translator needs both sizes to
    // scale the mouse.
    SDL_GL_GetDrawableSize(_window, &_width, &_height);
    _input.setGeometry(windowWidth, windowHeight, _width, _height);
}

void SdlWindow::present() {
    SDL_GL_SwapWindow(_window);
}

bool SdlWindow::setFullScreen(bool value) {
    if (SDL_SetWindowFullscreen(_window, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        core::Log::warning(std::string("window: cannot switch full screen (") + SDL_GetError() + ")");
        return false;
    }
    return true;
}

bool SdlWindow::fullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test holds for the desktop mode set
    // above. The flags are asked of SDL each time, as the switch may come from outside
    // setFullScreen().
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::pollEvents(std::vector<runtime::InputEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The new size must be known before the resize event is made from it.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            updateGeometry();
        _input.translate(event, events);
    }
}

}  // namespace platform::render
