/*
 * Keeps a bitmap in a cairo ARGB32 image surface and edits it in two ways: through a short-lived
 * cairo context, or directly through row pointers. The surface stores premultiplied words, while
 * colours passed in and out as `argb` are straight, so direct access converts between the two.
 * Direct access also has to flush before touching the memory, which row() does, and call
 * markDirty() after writing; drawing through cairo needs neither. Operations that read and write
 * the same bitmap work from a temporary copy.
 */
#include "platform/display/BitmapData.h"

#include <cairo/cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Error.h"
#include "platform/display/CairoMatrix.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/RenderContext.h"

namespace platform::display {

namespace {

void checkSize(int width, int height) {
    if (width <= 0 || height <= 0 || width > BitmapData::MAX_SIDE || height > BitmapData::MAX_SIDE)
        throw std::invalid_argument("BitmapData: size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " is not possible; sides must be 1 to " +
                                    std::to_string(BitmapData::MAX_SIDE) + " pixels");
}

cairo_surface_t* makeSurface(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports a failed creation through the status of the surface it returns, not through a
    // null pointer, and that surface must still be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        const std::string reason = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        throw core::Error("BitmapData: no " + std::to_string(width) + "x" + std::to_string(height) +
                          " surface (" + reason + ")");
    }
    return surface;
}

// A cairo context on the surface, destroyed with the holder.
struct Drawing {
    // The context takes its own reference to the surface. Copying is disabled because two holders
    // would destroy the same context.
    explicit Drawing(cairo_surface_t* surface) : cr(cairo_create(surface)) {}
    ~Drawing() { cairo_destroy(cr); }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    cairo_t* cr;
};

double channel(uint32_t argb, int shift) {
    return static_cast<double>((argb >> shift) & 0xff) / 255.0;
}

// Cairo takes straight colour components and premultiplies them itself, so `argb` must not go
// through premultipliedWord() first.
void setColor(cairo_t* cr, uint32_t argb) {
    cairo_set_source_rgba(cr, channel(argb, 16), channel(argb, 8), channel(argb, 0), channel(argb, 24));
}

// Erasing uses only the alpha of what is drawn and ignores its colour: drawing with alpha 0x80
// over an opaque pixel leaves it about half its alpha.
void setBlend(cairo_t* cr, BitmapBlend blend) {
    cairo_set_operator(cr, blend == BitmapBlend::Erase ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
}

// Scales each colour byte by alpha, rounded to nearest: 0x80ff0000 gives (255 * 128 + 127) / 255 =
// 128 for red, so the word is 0x80800000.
uint32_t premultipliedWord(uint32_t argb) {
    const uint32_t a = argb >> 24;
    auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (pre((argb >> 16) & 0xff) << 16) | (pre((argb >> 8) & 0xff) << 8) | pre(argb & 0xff);
}

// Undoes premultipliedWord() as far as the stored precision allows: at alpha 128 a stored red of
// 128 comes back as 255, but at alpha 1 a red of 200 is stored as 1 and also comes back as 255.
// Alpha 0 keeps no colour and would divide by zero, so it gives 0. The cap at 255 covers words
// whose colour byte is larger than their alpha, which would otherwise spill into the next channel.
uint32_t straightWord(uint32_t word) {
    const uint32_t a = word >> 24;
    if (a == 0) return 0;
    auto straight = [a](uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
    return (a << 24) | (straight((word >> 16) & 0xff) << 16) | (straight((word >> 8) & 0xff) << 8) |
           straight(word & 0xff);
}

int shiftOf(BitmapChannel channel) {
    switch (channel) {
        case BitmapChannel::Red:
            return 16;
        case BitmapChannel::Green:
            return 8;
        case BitmapChannel::Blue:
            return 0;
        case BitmapChannel::Alpha:
            return 24;
    }
    return 24;
}

// The whole-pixel part of `rect` that lies inside a w x h bitmap.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};
// Pixels that the rectangle covers only in part are included: x 1.5 with width 2 runs from
// floor(1.5) = 1 to ceil(3.5) = 4, three pixels. A rectangle wholly outside gives a width or
// height of 0, so loops over the result do nothing.
PixelRect clampRect(const Rect& rect, int w, int h) {
    const int left = std::max(0, static_cast<int>(std::floor(rect.x)));
    const int top = std::max(0, static_cast<int>(std::floor(rect.y)));
    const int right = std::min(w, static_cast<int>(std::ceil(rect.x + rect.width)));
    const int bottom = std::min(h, static_cast<int>(std::ceil(rect.y + rect.height)));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

BitmapData::BitmapData(int width, int height, uint32_t fillArgb) : _width(width), _height(height) {
    checkSize(width, height);
    _surface = makeSurface(width, height);
    // Cairo clears a new image surface to transparent black, so a fill colour of 0 needs no
    // drawing.
    if (fillArgb != 0) fill(fillArgb);
}

BitmapData::BitmapData(int width, int height, const std::vector<uint8_t>& premultipliedRgba)
    : _width(width), _height(height) {
    checkSize(width, height);
    // Checked before the surface is made: when a constructor throws, its destructor does not run,
    // and the surface would not be released.
    if (premultipliedRgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::invalid_argument("BitmapData: " + std::to_string(premultipliedRgba.size()) +
                                    " bytes do not make " + std::to_string(width) + "x" +
                                    std::to_string(height) + " RGBA pixels");
    _surface = makeSurface(width, height);
    const uint8_t* p = premultipliedRgba.data();
    for (int y = 0; y < height; ++y) {
        uint32_t* out = row(y);
        for (int x = 0; x < width; ++x, p += 4)
            out[x] = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
    markDirty();
}

BitmapData::BitmapData(const BitmapData& other) : _width(other._width), _height(other._height) {
    _surface = makeSurface(_width, _height);
    // Finishes any pending drawing on the other surface before its memory is read.
    cairo_surface_flush(other._surface);
    // Both surfaces have the same width and format and so the same stride, which lets the rows be
    // copied as one block, padding included.
    const int stride = cairo_image_surface_get_stride(_surface);
    std::memcpy(cairo_image_surface_get_data(_surface), cairo_image_surface_get_data(other._surface),
                static_cast<size_t>(stride) * static_cast<size_t>(_height));
    markDirty();
}

BitmapData& BitmapData::operator=(const BitmapData& other) {
    if (this != &other) {
        // The copy is made first, so if it throws, this bitmap keeps its pixels.
        BitmapData copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// The source is left without a surface but with its old size; release() accepts that state, so it
// can still be destroyed or assigned to.
BitmapData::BitmapData(BitmapData&& other) noexcept
    : _width(other._width), _height(other._height), _surface(std::exchange(other._surface, nullptr)) {}

BitmapData& BitmapData::operator=(BitmapData&& other) noexcept {
    // Without this check a self-move would destroy the surface and then take over the null
    // pointer.
    if (this != &other) {
        release();
        _width = other._width;
        _height = other._height;
        _surface = std::exchange(other._surface, nullptr);
    }
    return *this;
}

BitmapData::~BitmapData() {
    release();
}

void BitmapData::release() {
    if (_surface) cairo_surface_destroy(_surface);
    _surface = nullptr;
}

// Tells cairo that the pixel memory was changed behind its back. Call it after the last write
// through row().
void BitmapData::markDirty() {
    cairo_surface_mark_dirty(_surface);
}

// The stride counts bytes and may exceed width * 4, so the offset is added to the byte pointer
// before the cast. The row number is not checked; callers keep it within the height.
uint32_t* BitmapData::row(int y) {
    cairo_surface_flush(_surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(_surface) +
                                       static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(_surface));
}

const uint32_t* BitmapData::row(int y) const {
    cairo_surface_flush(_surface);
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(_surface) +
                                             static_cast<ptrdiff_t>(y) *
                                                 cairo_image_surface_get_stride(_surface));
}

// A position outside the bitmap reads as 0, the same as a transparent pixel.
uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return straightWord(row(y)[x]);
}

uint8_t BitmapData::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    // Alpha is stored unscaled, so no conversion to straight colour is needed.
    return static_cast<uint8_t>(row(y)[x] >> 24);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    row(y)[x] = premultipliedWord(argb);
    markDirty();
}

std::vector<uint8_t> BitmapData::premultipliedRgba() const {
    return premultipliedRgba(0, 0, _width, _height);
}

// Returns the stored words as R, G, B, A bytes without undoing the premultiplication, which is the
// layout the byte-vector constructor takes. A rectangle that reaches outside is refused, not
// clipped: x 8 with width 3 fails on a bitmap 10 wide.
std::vector<uint8_t> BitmapData::premultipliedRgba(int x, int y, int width, int height) const {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > _width || y + height > _height)
        throw std::invalid_argument("BitmapData: the rectangle (" + std::to_string(x) + ", " +
                                    std::to_string(y) + ", " + std::to_string(width) + "x" +
                                    std::to_string(height) + ") is not inside the " + std::to_string(_width) +
                                    "x" + std::to_string(_height) + " bitmap");
    std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    uint8_t* p = out.data();
    for (int r = 0; r < height; ++r) {
        const uint32_t* in = row(y + r) + x;
        for (int c = 0; c < width; ++c, p += 4) {
            const uint32_t word = in[c];
            p[0] = static_cast<uint8_t>(word >> 16);
            p[1] = static_cast<uint8_t>(word >> 8);
            p[2] = static_cast<uint8_t>(word);
            p[3] = static_cast<uint8_t>(word >> 24);
        }
    }
    return out;
}

void BitmapData::fill(uint32_t argb) {
    fillRect(Rect{0, 0, static_cast<float>(_width), static_cast<float>(_height)}, argb);
}

void BitmapData::fillRect(const Rect& rect, uint32_t argb) {
    Drawing d(_surface);
    // Replaces the pixels, alpha included. With cairo's default operator a translucent colour
    // would mix with what is there, and filling with 0 would clear nothing.
    cairo_set_operator(d.cr, CAIRO_OPERATOR_SOURCE);
    setColor(d.cr, argb);
    cairo_rectangle(d.cr, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(d.cr);
}

void BitmapData::draw(const BitmapData& source, const Matrix& m, float alpha, bool smoothing,
                      BitmapBlend blend) {
    // Cairo does not define drawing a surface onto itself, so the source is copied first.
    if (&source == this) {
        const BitmapData copy(source);
        draw(copy, m, alpha, smoothing, blend);
        return;
    }
    cairo_matrix_t matrix;
    if (!toCairoMatrix(m, matrix)) return;
    Drawing d(_surface);
    // Set before the clip and the source, so that both are given in the source's own pixel
    // coordinates.
    cairo_transform(d.cr, &matrix);
    // The source's edge pixels are repeated outwards under a clip to its area, so that
    // smoothing does not fade the border into transparency.
    cairo_rectangle(d.cr, 0, 0, source._width, source._height);
    cairo_clip(d.cr);
    cairo_set_source_surface(d.cr, source._surface, 0, 0);
    // Filter and extend belong to the pattern that cairo_set_source_surface() has just created;
    // set any earlier, they would apply to the previous source and be lost.
    cairo_pattern_set_filter(cairo_get_source(d.cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(cairo_get_source(d.cr), CAIRO_EXTEND_PAD);
    setBlend(d.cr, blend);
    cairo_paint_with_alpha(d.cr, std::clamp(static_cast<double>(alpha), 0.0, 1.0));
}

// Renders the object into an offscreen target of this bitmap's size, reads the pixels back,
// premultiplies them and lays the result over the present content. `alpha` is left out of the
// rendering and applied to the finished picture, so overlapping parts of the object fade as one.
void BitmapData::draw(render::Painter& painter, DisplayObject& object, const Matrix& matrix, float alpha) {
    render::GpuTexture* const previous = painter.renderTarget();
    const std::shared_ptr<render::GpuTexture> target = painter.createRenderTarget(_width, _height);
    std::vector<uint8_t> straight;
    painter.setRenderTarget(target.get(), true);
    try {
        RenderContext context(painter);
        context.matrix = matrix;
        context.blendMode = object.blendMode().value_or(render::BlendMode::Normal);
        object.renderWithEffects(context);
        straight = painter.readPixels(0, 0, _width, _height);
    } catch (...) {
        // The painter gets its previous target back on both paths, before `target` goes out of
        // scope; otherwise it would be left pointing at a texture this function no longer holds.
        painter.setRenderTarget(previous, false);
        throw;
    }
    painter.setRenderTarget(previous, false);
    BitmapData drawn(_width, _height);
    const uint8_t* p = straight.data();
    for (int y = 0; y < _height; ++y) {
        uint32_t* out = drawn.row(y);
        for (int x = 0; x < _width; ++x, p += 4)
            out[x] = premultipliedWord((uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) |
                                       (uint32_t{p[1]} << 8) | p[2]);
    }
    drawn.markDirty();
    // `matrix` already took effect in the offscreen rendering, so passing it again would transform
    // the object twice.
    draw(drawn, Matrix{}, alpha);
}

void BitmapData::drawCircle(float centerX, float centerY, float radius, uint32_t argb, BitmapBlend blend) {
    // Written as a negation so that a radius that is not a number is turned away too.
    if (!(radius > 0)) return;
    Drawing d(_surface);
    setBlend(d.cr, blend);
    setColor(d.cr, argb);
    cairo_arc(d.cr, centerX, centerY, radius, 0, 2 * M_PI);
    cairo_fill(d.cr);
}

void BitmapData::drawLine(float x0, float y0, float x1, float y1, float thickness, uint32_t argb,
                          BitmapBlend blend) {
    if (!(thickness > 0)) return;
    Drawing d(_surface);
    setBlend(d.cr, blend);
    setColor(d.cr, argb);
    cairo_set_line_width(d.cr, thickness);
    // Round caps extend the line by half its thickness beyond each end, and a line whose ends
    // coincide still draws a dot.
    cairo_set_line_cap(d.cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(d.cr, x0, y0);
    cairo_line_to(d.cr, x1, y1);
    cairo_stroke(d.cr);
}

void BitmapData::fillRadialGradient(const Rect& rect, float centerX, float centerY, float radius,
                                    const std::vector<GradientStop>& stops) {
    // With no stops or no positive radius the bitmap stays as it is.
    if (stops.empty() || !(radius > 0)) return;
    Drawing d(_surface);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(centerX, centerY, 0, centerX, centerY, radius);
    for (const GradientStop& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(static_cast<double>(stop.offset), 0.0, 1.0),
                                          channel(stop.argb, 16), channel(stop.argb, 8),
                                          channel(stop.argb, 0), channel(stop.argb, 24));
    // Pixels of the rectangle beyond the radius take the colour of the last stop, so the whole
    // rectangle is painted and not just the circle.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(d.cr, pattern);
    // The context holds its own reference to the pattern by now, so this drops only the local one.
    cairo_pattern_destroy(pattern);
    cairo_rectangle(d.cr, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(d.cr);
}

void BitmapData::copyChannel(const BitmapData& source, const Rect& sourceRect, Point destination,
                             BitmapChannel from, BitmapChannel to) {
    const PixelRect s = clampRect(sourceRect, source._width, source._height);
    // Clipping the source on its left or top moves the destination by the same amount, so the
    // remaining pixels land where they would have without it: source x -2 with destination x 5
    // starts reading at 0 and writing at 5 + (0 - (-2)) = 7.
    const int dx =
        static_cast<int>(std::floor(destination.x)) + (s.x - static_cast<int>(std::floor(sourceRect.x)));
    const int dy =
        static_cast<int>(std::floor(destination.y)) + (s.y - static_cast<int>(std::floor(sourceRect.y)));
    const int fromShift = shiftOf(from);
    const int toShift = shiftOf(to);
    // Through a copy when both are this bitmap, so that no pixel reads a value already written.
    std::unique_ptr<BitmapData> copy;
    const BitmapData* src = &source;
    if (&source == this) {
        copy = std::make_unique<BitmapData>(source);
        src = copy.get();
    }
    for (int y = 0; y < s.height; ++y) {
        const int ty = dy + y;
        if (ty < 0 || ty >= _height) continue;
        const uint32_t* in = src->row(s.y + y) + s.x;
        uint32_t* out = row(ty);
        for (int x = 0; x < s.width; ++x) {
            const int tx = dx + x;
            if (tx < 0 || tx >= _width) continue;
            // The channel is replaced in straight colour, since a new alpha in a premultiplied
            // word would leave the colours scaled for the old one. Setting alpha 255 on 0x80800000
            // gives 0xffff0000 this way, not the darker 0xff800000. A pixel whose alpha is 0
            // cannot hold colour, so when building a picture channel by channel, copy alpha before
            // the colours.
            const uint32_t value = (straightWord(in[x]) >> fromShift) & 0xff;
            uint32_t target = straightWord(out[tx]);
            target = (target & ~(0xffu << toShift)) | (value << toShift);
            out[tx] = premultipliedWord(target);
        }
    }
    markDirty();
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& sourceRect, Point destination) {
    if (&source == this) {
        const BitmapData copy(source);
        copyPixels(copy, sourceRect, destination);
        return;
    }
    Drawing d(_surface);
    // Replaces the destination, transparency included. Parts of the rectangle that lie outside the
    // source are transparent there and clear the pixels they land on.
    cairo_set_operator(d.cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(d.cr, destination.x, destination.y, sourceRect.width, sourceRect.height);
    cairo_clip(d.cr);
    // Places the source's origin so that the rectangle's corner meets the destination: for corner
    // (3, 4) and destination (10, 10) the origin is at (7, 6).
    cairo_set_source_surface(d.cr, source._surface, destination.x - sourceRect.x,
                             destination.y - sourceRect.y);
    cairo_paint(d.cr);
}

// The new size must pass the constructor's check, which throws otherwise. The scale factors are
// divided as doubles, since integer division would turn 50 / 100 into 0.
BitmapData BitmapData::scaled(int width, int height, bool smoothing) const {
    BitmapData out(width, height);
    Drawing d(out._surface);
    cairo_scale(d.cr, static_cast<double>(width) / _width, static_cast<double>(height) / _height);
    cairo_set_source_surface(d.cr, _surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(d.cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Edge pixels are repeated outwards, so smoothing does not fade the border.
    cairo_pattern_set_extend(cairo_get_source(d.cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(d.cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(d.cr);
    return out;
}

}  // namespace platform::display
