#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::render {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix operator*(const Matrix& right) const;  // this after right
    void transformPoint(float x, float y, float& outX, float& outY) const;
    Matrix inverted() const;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

// How a draw is blended with what lies below it.
enum class BlendMode { Normal, None, Add, Multiply, Screen, Erase, Below, Mask };

// A texture in video memory, made by the painter. Pixels are RGBA with premultiplied
// alpha. A render target is a texture that can also be drawn into.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool isRenderTarget() const = 0;
};

// One textured (or solid) quad: four corners in target pixels, in the order
// top-left, top-right, bottom-left, bottom-right, each with its texture
// coordinates and a premultiplied RGBA colour that multiplies the texel.
struct QuadVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    float r = 1, g = 1, b = 1, a = 1;
};

struct QuadDraw {
    std::array<QuadVertex, 4> vertices;
    const GpuTexture* texture = nullptr;  // null: solid colour
    bool smoothing = true;
    BlendMode blend = BlendMode::Normal;
};

// The display list draws through this one interface; its one backend is OpenGL ES 3.
// Quads are batched while texture, blend mode, smoothing and clip stay the same; any
// state change flushes the batch. Tests of the display list use a recording painter.
class Painter {
public:
    virtual ~Painter() = default;

    // Textures; `pixels` is width*height*4 bytes of premultiplied RGBA, top row first.
    virtual std::shared_ptr<GpuTexture> createTexture(int width, int height, const uint8_t* pixels) = 0;
    virtual void updateTexture(GpuTexture& texture, int x, int y, int width, int height,
                               const uint8_t* pixels) = 0;
    virtual std::shared_ptr<GpuTexture> createRenderTarget(int width, int height) = 0;
    virtual int maxTextureSize() const = 0;

    // A frame on the default target (window or headless framebuffer) of this size.
    virtual void beginFrame(int width, int height, uint32_t clearRgb) = 0;
    virtual void endFrame() = 0;

    virtual void drawQuad(const QuadDraw& quad) = 0;

    // Scissor clipping in target pixels; nested clips intersect.
    virtual void pushClipRect(const Rect& rect) = 0;
    virtual void popClipRect() = 0;

    // Draws go into `target` (null: back to the default target) until changed again.
    virtual void setRenderTarget(GpuTexture* target, bool clear) = 0;

    // Sends the pending batch to the GPU.
    virtual void flush() = 0;

    // RGBA (straight alpha) of a rectangle of the current target, top row first.
    virtual std::vector<uint8_t> readPixels(int x, int y, int width, int height) = 0;

    // Batches sent to the GPU since beginFrame: the measure of batching.
    virtual int drawCallCount() const = 0;
};

}  // namespace platform::render
