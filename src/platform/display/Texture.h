#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"
#include "platform/render/Painter.h"

namespace platform::display {

// A picture for images. A root texture holds its decoded pixels on the CPU side and
// uploads them through the painter the first time it is drawn, so building and testing
// trees needs no GPU. A sub-texture shows a region of another texture (an atlas
// entry), optionally trimmed (the frame) and stored turned a quarter clockwise.
//
// Sizes are in points: a root texture of scale 2 that is 200 pixels wide is 100 points wide.
class Texture {
public:
    // Decodes PNG or JPEG bytes. Fails with a core::Error naming `sourceName` and the reason.
    static std::shared_ptr<Texture> fromImageBytes(const uint8_t* data, size_t size, float scale = 1,
                                                   const std::string& sourceName = "image");
    static std::shared_ptr<Texture> fromImageBytes(const std::vector<uint8_t>& bytes, float scale = 1,
                                                   const std::string& sourceName = "image");
    // Straight-alpha RGBA bytes, top row first.
    static std::shared_ptr<Texture> fromPixels(int width, int height, const std::vector<uint8_t>& rgba,
                                               float scale = 1);
    static std::shared_ptr<Texture> fromBitmapData(const BitmapData& bitmap, float scale = 1);
    // A root texture whose pixels live only in `gpu`, a texture made by `painter` (a
    // render texture's). Other painters draw nothing of it, and it has no CPU pixels:
    // alphaAt is 0 everywhere.
    static std::shared_ptr<Texture> fromGpuTexture(std::shared_ptr<render::GpuTexture> gpu,
                                                   const render::Painter& painter, float scale = 1);
    // A region of `parent` (in the parent's points). `frame` is the untrimmed area the
    // region sits in: its x and y are the negated offset of the region inside it.
    // `rotated`: the region holds the picture turned a quarter clockwise, so the
    // sub-texture's width is the region's height. A region outside the parent fails.
    static std::shared_ptr<Texture> fromTexture(std::shared_ptr<Texture> parent, const Rect& region,
                                                std::optional<Rect> frame = std::nullopt,
                                                bool rotated = false);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The frame's size when trimmed, else the content's.
    float width() const;
    float height() const;
    // The size of the picture itself (without the trimmed margins).
    float contentWidth() const { return _contentWidth; }
    float contentHeight() const { return _contentHeight; }
    const std::optional<Rect>& frame() const { return _frame; }
    const Rect& region() const { return _region; }
    bool rotated() const { return _rotated; }
    float scale() const;
    bool isRoot() const { return !_parent; }
    const std::shared_ptr<Texture>& parent() const { return _parent; }
    const Texture& root() const;
    // Pixels of the root texture.
    int nativeWidth() const;
    int nativeHeight() const;

    // Texture coordinates (0..1 of the root) of a point of the content given as
    // fractions (0..1) of the content's width and height.
    Point rootUV(float u, float v) const;
    // rootUV of the content's corners, top-left, top-right, bottom-left, bottom-right:
    // kept from the texture's making, as images draw them every frame.
    const std::array<Point, 4>& rootCornerUVs() const { return _cornerUVs; }
    // The alpha (0..255) at a point of the frame, in points; 0 outside the content.
    uint8_t alphaAt(float x, float y) const;
    // The premultiplied RGBA texel at a point of the frame, in points; transparent
    // outside the content and for a texture without CPU pixels.
    std::array<uint8_t, 4> texelAt(float x, float y) const;
    // The root's premultiplied RGBA pixels (empty once disposed).
    const std::vector<uint8_t>& rootPixels() const;

    // The root's GPU texture, uploaded through `painter` on first use; null once
    // disposed or when the painter cannot hold it (logged once).
    const render::GpuTexture* gpuTexture(render::Painter& painter) const {
        const RootData& data = *_data;
        if (data.gpu && data.uploadedBy == &painter && !data.dirty && !data.disposed) return data.gpu.get();
        return uploadedTexture(painter);
    }

    // Replaces a root texture's pixels with a rectangle of `bitmap` (in pixels; all of
    // it when absent, and then the sizes must match), at the same place. The GPU copy
    // is updated in place before the next draw, only over the changed rectangle: the
    // way to show frames of a video or a bitmap being drawn on. Fails with
    // std::invalid_argument for a sub-texture, a GPU-only texture or a rectangle
    // outside either.
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    void uploadBitmapData(const BitmapData& bitmap, std::optional<PixelRect> part = std::nullopt);

    // Whether the root's GPU copy carries mipmaps, for a picture that is drawn smaller
    // than its size (a sub-texture answers for its root). Set before the first draw;
    // changing it later makes the next draw upload the pixels again.
    void setMipMapping(bool mipMapping);
    bool mipMapping() const { return _data->mipMapping; }

    // A root texture frees its pixels and GPU texture; images drawing it draw nothing.
    // Disposing a sub-texture leaves the shared root alone.
    void dispose();
    bool disposed() const;

private:
    struct RootData {
        int width = 0;
        int height = 0;
        float scale = 1;
        std::vector<uint8_t> pixels;  // premultiplied RGBA
        std::shared_ptr<render::GpuTexture> gpu;
        const render::Painter* uploadedBy = nullptr;
        bool disposed = false;
        bool uploadFailed = false;
        bool gpuOnly = false;
        bool mipMapping = false;
        // Pixels changed since the upload: left, top, right, bottom.
        std::optional<std::array<int, 4>> dirty;
    };

    Texture() = default;
    // gpuTexture past its common case: uploads and updates.
    const render::GpuTexture* uploadedTexture(render::Painter& painter) const;
    // Where the texel under a point of the frame lies in the root's pixels, if anywhere.
    std::optional<size_t> texelIndex(float x, float y) const;
    static std::shared_ptr<Texture> makeRoot(int width, int height, std::vector<uint8_t> premultiplied,
                                             float scale);
    void keepCornerUVs();

    std::shared_ptr<RootData> _data;  // shared by a root and all textures below it
    std::shared_ptr<Texture> _parent;
    Rect _region;
    std::optional<Rect> _frame;
    bool _rotated = false;
    float _contentWidth = 0;
    float _contentHeight = 0;
    std::array<Point, 4> _cornerUVs{};
};

}  // namespace platform::display
