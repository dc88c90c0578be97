#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/ClipStack.h"
#include "platform/render/GlesTexture.h"
#include "platform/render/Painter.h"
#include "platform/render/ShaderProgram.h"

namespace platform::render {

// The painter on OpenGL ES 3. Quads collect in one vertex batch while texture,
// blend mode, smoothing and shader stay the same, and go to the GPU as one draw
// call when any of them changes, on a clip or target change, or when the batch is
// full. Each target (the default one and every render target) keeps its own clip
// stack. Pixels are premultiplied throughout; only readPixels hands out straight
// alpha.
//
// It draws on the GL ES 3 context current on the calling thread when it is made,
// and that context must stay current while it is used; the constructor throws
// core::Error when there is none or it is older than ES 3.0.
class GlesPainter final : public Painter {
public:
    // The default target is `defaultFramebuffer`: 0 for a window, the stage-sized
    // framebuffer of a headless surface.
    explicit GlesPainter(unsigned defaultFramebuffer = 0);
    ~GlesPainter() override;
    GlesPainter(const GlesPainter&) = delete;
    GlesPainter& operator=(const GlesPainter&) = delete;

    std::shared_ptr<GpuTexture> createTexture(int width, int height, const uint8_t* pixels,
                                              bool mipmaps = false) override;
    void updateTexture(GpuTexture& texture, int x, int y, int width, int height,
                       const uint8_t* pixels) override;
    std::shared_ptr<GpuTexture> createRenderTarget(int width, int height) override;
    int maxTextureSize() const override { return _maxTextureSize; }

    void beginFrame(int width, int height, uint32_t clearRgb) override;
    void endFrame() override;
    void drawQuad(const QuadDraw& quad) override;
    void pushClipRect(const Rect& rect) override;
    void popClipRect() override;
    void setRenderTarget(GpuTexture* target, bool clear) override;
    GpuTexture* renderTarget() const override { return _target; }
    void pushMask(std::function<void()> drawMask) override;
    void popMask() override;
    void flush() override;
    std::vector<uint8_t> readPixels(int x, int y, int width, int height) override;
    int drawCallCount() const override { return _drawCalls; }

private:
    friend class GlesTexture;

    // 16-bit indices address at most 65536 vertices: 16384 quads a draw call.
    static constexpr int MAX_QUADS = 16384;

    struct Vertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    // A blur pass samples at most this many texel pairs each side (linear filtering
    // reads two texels a sample), which reaches about 2 * MAX_BLUR_TAPS texels.
    static constexpr int MAX_BLUR_TAPS = 32;

    struct BatchState {
        const GlesTexture* texture = nullptr;  // null: solid colour
        BlendMode blend = BlendMode::Normal;
        bool smoothing = false;  // only meaningful with a texture
        bool hasEffect = false;
        ShaderEffect effect;  // only meaningful with hasEffect
    };
    struct EffectPrograms;

    GlesTexture& ownTexture(const GpuTexture& texture, const char* operation) const;
    // Whether the quad draws with the state of the batch being collected.
    bool continuesBatch(const QuadDraw& quad) const;
    void checkSize(int width, int height, const char* operation) const;
    void releaseTexture(GlesTexture& texture);

    ClipStack& clips();
    int targetWidth() const;
    int targetHeight() const;
    void bindTarget();
    void applyScissor();
    void clearTarget(float r, float g, float b, float a);
    std::vector<std::function<void()>>& masks();
    void applyStencil();
    void drawMaskStencil(const std::function<void()>& drawMask, bool adding);
    void useEffect(const ShaderEffect& effect, float sx, float sy, float ox, float oy);
    void bindSmoothing(GlesTexture& texture, bool smoothing);

    core::Liveness _alive;
    unsigned _defaultFramebuffer;
    int _maxTextureSize = 0;
    std::unique_ptr<ShaderProgram> _textured;
    std::unique_ptr<ShaderProgram> _solid;
    int _texturedTransform = -1;
    int _solidTransform = -1;
    int _texturedAlphaTest = -1;
    std::unique_ptr<EffectPrograms> _effects;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;

    // The batch being collected: the first _vertexCount of room for a full batch.
    std::vector<Vertex> _vertices;
    size_t _vertexCount = 0;
    BatchState _batch;
    int _drawCalls = 0;

    GlesTexture* _target = nullptr;  // null: the default target
    int _frameWidth = 0;
    int _frameHeight = 0;
    uint32_t _clearRgb = 0;
    ClipStack _frameClips;
    std::vector<std::function<void()>> _frameMasks;
    bool _drawingMask = false;
};

}  // namespace platform::render
