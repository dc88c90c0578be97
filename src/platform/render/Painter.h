#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::render {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Inline: the draw walk does one multiply an object and four points a quad.
    Matrix operator*(const Matrix& r) const {  // this after r
        return Matrix{a * r.a + c * r.b, b * r.a + d * r.b,        a * r.c + c * r.d,
                      b * r.c + d * r.d, a * r.tx + c * r.ty + tx, b * r.tx + d * r.ty + ty};
    }
    void transformPoint(float x, float y, float& outX, float& outY) const {
        outX = a * x + c * y + tx;
        outY = b * x + d * y + ty;
    }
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
    // How many levels of detail it holds: 1 without mipmaps.
    virtual int mipLevels() const { return 1; }
};

// One textured (or solid) quad: four corners in target pixels, in the order
// top-left, top-right, bottom-left, bottom-right, each with its texture
// coordinates and a premultiplied RGBA colour that multiplies the texel.
struct QuadVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    float r = 1, g = 1, b = 1, a = 1;
};

// A shader pass that a textured quad is drawn with instead of the plain texel lookup;
// the filters of the display list are made of these.
struct ShaderEffect {
    enum class Kind {
        // A one-dimensional gaussian along (directionX, directionY), with the standard
        // deviation `sigma` in texels of the quad's texture.
        Blur,
        // `matrix` (4 rows of 5) turns straight RGBA into new RGBA; the fifth column is
        // an offset in 0..1.
        ColorMatrix,
        // A glow or shadow from the alpha of the quad's (blurred) texture, sampled
        // `offsetU, offsetV` back, around or inside `source` (the unblurred picture,
        // covering the same area). `color` is premultiplied.
        Glow,
    };

    Kind kind = Kind::Blur;
    float directionX = 1, directionY = 0;
    float sigma = 1;
    std::array<float, 20> matrix{};
    std::array<float, 4> color{};
    float strength = 1;
    float offsetU = 0, offsetV = 0;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;
    const GpuTexture* source = nullptr;

    bool operator==(const ShaderEffect&) const = default;
};

struct QuadDraw {
    std::array<QuadVertex, 4> vertices;
    const GpuTexture* texture = nullptr;  // null: solid colour
    bool smoothing = true;
    BlendMode blend = BlendMode::Normal;
    // Null: the texel times the colour. Needs a texture; read when the quad is drawn.
    const ShaderEffect* effect = nullptr;
};

// The display list draws through this one interface; its one backend is OpenGL ES 3.
// Quads are batched while texture, blend mode, smoothing and clip stay the same; any
// state change flushes the batch. Tests of the display list use a recording painter.
class Painter {
public:
    virtual ~Painter() = default;

    // Textures; `pixels` is width*height*4 bytes of premultiplied RGBA, top row first.
    // A texture with mipmaps keeps its chain of smaller levels up to date with its
    // pixels and is sampled through them when drawn smaller than its size.
    virtual std::shared_ptr<GpuTexture> createTexture(int width, int height, const uint8_t* pixels,
                                                      bool mipmaps = false) = 0;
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
    // The target draws go into now (null: the default one). A painter without render
    // targets keeps the default.
    virtual GpuTexture* renderTarget() const { return nullptr; }

    // Stencil masks of the current target: what `drawMask` draws (its opaque texels)
    // is where later draws show; nested masks intersect. `popMask` calls the same
    // function again to take its area back out, so it must draw the same thing. A
    // painter without a stencil throws core::Error.
    virtual void pushMask(std::function<void()> drawMask);
    // Throws core::Error when there is no mask to pop.
    virtual void popMask();

    // Sends the pending batch to the GPU.
    virtual void flush() = 0;

    // RGBA (straight alpha) of a rectangle of the current target, top row first.
    virtual std::vector<uint8_t> readPixels(int x, int y, int width, int height) = 0;

    // Batches sent to the GPU since beginFrame: the measure of batching.
    virtual int drawCallCount() const = 0;
};

}  // namespace platform::render
