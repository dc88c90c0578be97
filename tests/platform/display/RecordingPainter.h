/*
 * Stands in for a real painter and writes down the calls it gets instead of drawing, so that tests
 * can inspect quads, textures and mask calls without a GPU. Starting a frame empties the list of
 * quads, which then fills in drawing order. Created textures, texture updates and mask counts are
 * kept across frames. The records are public members that tests read, and may prepare, directly.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/Painter.h"

namespace testsupport {

// A painter that keeps what it was asked to draw, for tests of the display list.
class RecordingPainter : public platform::render::Painter {
public:
    // Keeps its texels in ordinary memory, where a test can compare them with what was uploaded.
    class Texture : public platform::render::GpuTexture {
    public:
        Texture(int width, int height, std::vector<uint8_t> texels)
            : _width(width), _height(height), pixels(std::move(texels)) {}
        int width() const override { return _width; }
        int height() const override { return _height; }
        bool isRenderTarget() const override { return false; }

    private:
        int _width;
        int _height;

    public:
        std::vector<uint8_t> pixels;
        bool mipmaps = false;
    };

    std::shared_ptr<platform::render::GpuTexture> createTexture(int width, int height, const uint8_t* pixels,
                                                                bool mipmaps = false) override {
        // Copies four bytes per texel, so the caller's buffer may go away afterwards but must hold
        // that many: 16 for a 2 by 2 texture. Widening to size_t first keeps the product from
        // overflowing an int.
        auto texture = std::make_shared<Texture>(
            width, height, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(width) * height * 4));
        texture->mipmaps = mipmaps;
        // Shares ownership, so a texture stays readable here after the display objects have let go
        // of it.
        created.push_back(texture);
        return texture;
    }
    struct Update {
        int x, y, width, height;
    };
    // Notes the rectangle alone. The texture's stored pixels stay as they were at creation.
    void updateTexture(platform::render::GpuTexture&, int x, int y, int width, int height,
                       const uint8_t*) override {
        updates.push_back({x, y, width, height});
    }
    // Has a size but no texels, and is not entered among the created textures.
    std::shared_ptr<platform::render::GpuTexture> createRenderTarget(int width, int height) override {
        return std::make_shared<Texture>(width, height, std::vector<uint8_t>());
    }
    int maxTextureSize() const override { return maxSize; }
    void beginFrame(int width, int height, uint32_t clearRgb) override {
        // clear() keeps the vector's capacity, so a later frame with no more quads than before
        // does not allocate here.
        quads.clear();
        frameWidth = width;
        frameHeight = height;
        clearColor = clearRgb;
        ++frames;
    }
    void endFrame() override {}
    void drawQuad(const platform::render::QuadDraw& quad) override { quads.push_back(quad); }
    void pushClipRect(const platform::render::Rect&) override {}
    void popClipRect() override {}
    // A plain pointer without ownership: the texture has to outlive its time as the target.
    void setRenderTarget(platform::render::GpuTexture* texture, bool) override { target = texture; }
    platform::render::GpuTexture* renderTarget() const override { return target; }
    // Runs the callback at once, so the quads of the mask are recorded ahead of the content it
    // masks. Pushes and pops are counted separately, and a balanced frame adds the same number to
    // both.
    void pushMask(std::function<void()> drawMask) override {
        ++masksPushed;
        drawMask();
    }
    void popMask() override { ++masksPopped; }
    void flush() override {}
    std::vector<uint8_t> readPixels(int, int, int, int) override { return {}; }
    // Counts one call per quad; nothing is batched.
    int drawCallCount() const override { return static_cast<int>(quads.size()); }

    std::vector<platform::render::QuadDraw> quads;
    std::vector<std::shared_ptr<Texture>> created;
    std::vector<Update> updates;
    int frames = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    uint32_t clearColor = 0;
    // Can be set by a test to imitate a GPU with another limit.
    int maxSize = 4096;
    platform::render::GpuTexture* target = nullptr;
    int masksPushed = 0;
    int masksPopped = 0;
};

}  // namespace testsupport
