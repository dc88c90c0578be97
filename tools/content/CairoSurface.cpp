/*
 * Owns a cairo image surface from creation to destruction and encodes it as PNG in memory. cairo
 * signals trouble through status values, which are turned into exceptions here.
 */
#include "CairoSurface.h"

#include <fontconfig/fontconfig.h>

#include <string>

#include "platform/core/Error.h"

namespace content {

CairoSurface::CairoSurface(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    // A failed create still returns an object to destroy, and the destructor will not run after a
    // throw.
    if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS) {
        const std::string reason = cairo_status_to_string(cairo_surface_status(_surface));
        cairo_surface_destroy(_surface);
        throw platform::core::Error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                                    " picture: " + reason);
    }
}

CairoSurface::~CairoSurface() {
    cairo_surface_destroy(_surface);
}

std::vector<uint8_t> CairoSurface::png() const {
    std::vector<uint8_t> out;
    // Captures nothing, so that it converts to the plain function pointer cairo takes; the output
    // vector travels through closure instead.
    const auto write = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
        bytes->insert(bytes->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_flush(_surface);
    const cairo_status_t status = cairo_surface_write_to_png_stream(_surface, write, &out);
    if (status != CAIRO_STATUS_SUCCESS)
        throw platform::core::Error(std::string("cannot write a PNG: ") + cairo_status_to_string(status));
    return out;
}

void releaseDrawingCaches() {
    // cairo goes first, because its cached fonts can still refer to fontconfig data.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace content
