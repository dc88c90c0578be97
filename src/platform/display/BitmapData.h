#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Geometry.h"

struct _cairo_surface;

namespace platform::render {
class Painter;
}

namespace platform::display {

class DisplayObject;

// One colour channel of a bitmap, for copyChannel.
enum class BitmapChannel { Red, Green, Blue, Alpha };

// How a drawing meets the pixels below: over them, or taking their alpha away (the
// drawing's own alpha times the given alpha is what is erased).
enum class BitmapBlend { Normal, Erase };

// A colour of a gradient at a share (0..1) of its radius; the colour is 0xAARRGGBB.
struct GradientStop {
    float offset = 0;
    uint32_t argb = 0;
};

// Pixels on the CPU side, drawn with cairo: an image surface of premultiplied ARGB.
// Colours in and out are 0xAARRGGBB with straight alpha. Everything outside the bitmap
// is transparent to reads and ignored by writes.
class BitmapData {
public:
    // Sides of 1 to MAX_SIDE pixels; others fail with std::invalid_argument.
    static constexpr int MAX_SIDE = 8192;

    BitmapData(int width, int height, uint32_t fillArgb = 0x00000000);
    // From premultiplied RGBA bytes (width * height * 4 of them), top row first.
    BitmapData(int width, int height, const std::vector<uint8_t>& premultipliedRgba);
    BitmapData(const BitmapData& other);
    BitmapData& operator=(const BitmapData& other);
    BitmapData(BitmapData&& other) noexcept;
    BitmapData& operator=(BitmapData&& other) noexcept;
    ~BitmapData();

    int width() const { return _width; }
    int height() const { return _height; }

    uint32_t getPixel32(int x, int y) const;
    uint8_t alphaAt(int x, int y) const;
    void setPixel32(int x, int y, uint32_t argb);
    // Premultiplied RGBA bytes of the whole bitmap or of a rectangle inside it (which
    // must lie inside; std::invalid_argument otherwise), top row first.
    std::vector<uint8_t> premultipliedRgba() const;
    std::vector<uint8_t> premultipliedRgba(int x, int y, int width, int height) const;

    // Sets every pixel of the rectangle (of the whole bitmap) to the colour, alpha included.
    void fill(uint32_t argb);
    void fillRect(const Rect& rect, uint32_t argb);

    // Draws another bitmap through `matrix` (source pixels to these), at `alpha`.
    // Without smoothing the nearest source pixel is taken.
    void draw(const BitmapData& source, const Matrix& matrix = {}, float alpha = 1, bool smoothing = false,
              BitmapBlend blend = BitmapBlend::Normal);
    // Draws a display object as the GPU shows it: the object (with its mask, filter and
    // children) is rendered through `matrix` into a render target of this bitmap's size,
    // read back, and laid over these pixels at `alpha`. The painter's current target is
    // kept. Throws core::Error when the painter cannot make the target.
    void draw(render::Painter& painter, DisplayObject& object, const Matrix& matrix, float alpha = 1);

    void drawCircle(float centerX, float centerY, float radius, uint32_t argb,
                    BitmapBlend blend = BitmapBlend::Normal);
    // A stroke of that thickness with round ends (a single point gives a dot).
    void drawLine(float x0, float y0, float x1, float y1, float thickness, uint32_t argb,
                  BitmapBlend blend = BitmapBlend::Normal);
    // Fills the rectangle with a radial gradient around (centerX, centerY): the stops
    // run from the centre (0) to `radius` (1), and beyond it the last colour stays.
    void fillRadialGradient(const Rect& rect, float centerX, float centerY, float radius,
                            const std::vector<GradientStop>& stops);

    // Copies one channel of `source`'s rectangle into another channel of these pixels
    // at `destination`, as straight (unpremultiplied) values: copying into alpha keeps
    // each pixel's colour, copying from alpha reads its opacity.
    void copyChannel(const BitmapData& source, const Rect& sourceRect, Point destination, BitmapChannel from,
                     BitmapChannel to);
    // Replaces the pixels at `destination` with `source`'s rectangle (alpha included).
    void copyPixels(const BitmapData& source, const Rect& sourceRect, Point destination);

    // A new bitmap of the given size showing this one stretched over it.
    BitmapData scaled(int width, int height, bool smoothing = true) const;

    // The cairo surface, for drawing into directly; call markDirty() afterwards.
    _cairo_surface* surface() const { return _surface; }
    void markDirty();
    // Native-endian premultiplied ARGB words of row y (0 <= y < height).
    uint32_t* row(int y);
    const uint32_t* row(int y) const;

private:
    void release();

    int _width = 0;
    int _height = 0;
    _cairo_surface* _surface = nullptr;
};

}  // namespace platform::display
