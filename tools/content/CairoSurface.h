#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace content {

// An ARGB32 cairo picture, freed with its owner.
class CairoSurface {
public:
    // Fails with a core::Error for a size cairo cannot hold.
    CairoSurface(int width, int height);
    ~CairoSurface();
    CairoSurface(const CairoSurface&) = delete;
    CairoSurface& operator=(const CairoSurface&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    cairo_surface_t* get() const { return _surface; }
    // The picture as PNG bytes.
    std::vector<uint8_t> png() const;

private:
    int _width;
    int _height;
    cairo_surface_t* _surface;
};

// Frees the font caches cairo and fontconfig keep for the whole run. Called once at the
// end of a run, when no cairo object is left, so that leak checkers see only real leaks.
void releaseDrawingCaches();

}  // namespace content
