/*
 * Builds an off-screen OpenGL ES 3 stage in strict order: EGL display, context, framebuffer, then
 * the painter that draws into that framebuffer. Each step needs the one before it, and a failing
 * step throws. The new context stays current on the calling thread after construction, as the
 * painter requires. The member _context doubles as the sign that there is something to tear down,
 * and release() undoes the steps in reverse for both the destructor and a failed construction.
 */
#include "platform/render/HeadlessSurface.h"

// Only the surfaceless platform is used: keep X11's macros out.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/Error.h"

namespace platform::render {

namespace {

// eglGetError also resets the stored error, so this gives the code once, and only if no other EGL
// call came between. A failed allocation reads "EGL error 0x3003".
std::string eglErrorText() {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string("EGL error ") + code;
}

// Matches whole words in a space-separated list, since one extension name can begin another.
// Looking for "EGL_KHR_image" in "EGL_KHR_image_base EGL_KHR_image", the first hit is followed by
// '_' and rejected, and the search goes on to the second. A null list, which a failed query gives,
// counts as empty.
bool hasExtension(const char* list, const char* name) {
    if (list == nullptr) return false;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + 1, name)) {
        const bool startsWord = at == list || at[-1] == ' ';
        const bool endsWord = at[length] == ' ' || at[length] == '\0';
        if (startsWord && endsWord) return true;
    }
    return false;
}

}  // namespace

HeadlessSurface::HeadlessSurface(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0) {
        throw core::Error("headless surface: a size of " + std::to_string(width) + "x" +
                          std::to_string(height) + " is not possible");
    }
    // Client extensions come with EGL_NO_DISPLAY; without any EGL vendor the list is empty.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        throw core::Error(
            "headless rendering needs EGL's Mesa surfaceless platform (EGL_MESA_platform_surfaceless), and "
            "this "
            "EGL does not offer it (is libegl-mesa0 installed?)");
    }
    // An extension function has to be looked up at run time. The extension check comes first
    // because eglGetProcAddress may return a non-null pointer even for a function that is not
    // supported.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        throw core::Error("headless rendering: EGL has no eglGetPlatformDisplayEXT");
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // The display is one per process: initialising again is harmless, and it is never
    // terminated, so that other surfaces on it live on and the driver loads once.
    if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
        throw core::Error("headless rendering: cannot initialise the EGL surfaceless display (" +
                          eglErrorText() + ")");
    }
    _display = display;
    if (!hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        throw core::Error(
            "headless rendering: the EGL display cannot make a context current without a surface");
    }
    // The bound API is per-thread state that decides what kind of context eglCreateContext makes,
    // so this must come before it.
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
        throw core::Error("headless rendering: EGL does not offer OpenGL ES (" + eglErrorText() + ")");
    }
    // EGL_SURFACE_TYPE defaults to window support when left out; EGL_DONT_CARE lifts that demand,
    // as no EGL surface is ever made here.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                       EGL_DONT_CARE, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // eglChooseConfig succeeds even when nothing matches, so the count has to be checked too.
    if (eglChooseConfig(display, configAttributes, &config, 1, &configCount) != EGL_TRUE ||
        configCount == 0) {
        throw core::Error("headless rendering: EGL has no configuration for OpenGL ES 3 (" + eglErrorText() +
                          ")");
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        throw core::Error("headless rendering: cannot create an OpenGL ES 3 context (" + eglErrorText() +
                          ")");
    }
    // From here on release() has work to do. A constructor that throws never runs its destructor,
    // so each later failure calls release() itself.
    _context = context;
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
        // Read before release(), whose own EGL calls would replace the error.
        const std::string error = eglErrorText();
        release();
        throw core::Error("headless rendering: cannot make the OpenGL ES context current (" + error + ")");
    }

    // The stage: colour plus the depth/stencil buffer that masks draw into.
    glGenRenderbuffers(1, &_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &_stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencilBuffer);
    // A size beyond the driver's limit shows up here: glRenderbufferStorage only records a GL
    // error and leaves the buffer without storage, which makes the framebuffer incomplete.
    if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER); status != GL_FRAMEBUFFER_COMPLETE) {
        release();
        throw core::Error("headless rendering: the " + std::to_string(width) + "x" + std::to_string(height) +
                          " stage framebuffer is incomplete (status " + std::to_string(status) + ")");
    }
    // The painter's constructor can throw as well; the context and buffers are freed before the
    // exception goes on unchanged.
    try {
        _painter = std::make_unique<GlesPainter>(_framebuffer);
    } catch (...) {
        release();
        throw;
    }
}

HeadlessSurface::~HeadlessSurface() {
    release();
}

void HeadlessSurface::present() {
    // Acts on whichever context is current, and does not flush the painter: quads still in its
    // batch are not sent by this call.
    glFinish();
}

void HeadlessSurface::release() {
    if (_context == nullptr) return;
    // The names to free live in this surface's context, whichever is current now;
    // another surface's context that was current is current again afterwards.
    EGLContext previous = eglGetCurrentContext();
    // Display and both surfaces are saved with the context, because eglMakeCurrent needs all four
    // to restore it.
    EGLDisplay previousDisplay = eglGetCurrentDisplay();
    EGLSurface previousDraw = eglGetCurrentSurface(EGL_DRAW);
    EGLSurface previousRead = eglGetCurrentSurface(EGL_READ);
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
    // The painter goes first, while its context is current and the framebuffer it draws to still
    // exists.
    _painter.reset();
    // A name is still 0 when construction failed before generating it.
    if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
    if (_stencilBuffer != 0) glDeleteRenderbuffers(1, &_stencilBuffer);
    if (_colorBuffer != 0) glDeleteRenderbuffers(1, &_colorBuffer);
    _framebuffer = _stencilBuffer = _colorBuffer = 0;
    // A context that is still current is only marked for deletion, so it is detached before being
    // destroyed.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
    // If this surface's own context was the current one, it has just been destroyed, and the
    // thread is left with none.
    if (previous != EGL_NO_CONTEXT && previous != _context) {
        eglMakeCurrent(previousDisplay, previousDraw, previousRead, previous);
    }
    _context = nullptr;
}

}  // namespace platform::render
