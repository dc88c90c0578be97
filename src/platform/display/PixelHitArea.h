#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Texture.h"

namespace platform::display {

// Which points of a picture are drawn on: the touch area of an image that follows its
// outline instead of its bounding box. A pixel counts as drawn when its alpha is at least
// the threshold (the default leaves out the faint fringe of anti-aliased edges). With a
// sampling factor n the area keeps one cell per n x n pixels, drawn when any of its
// pixels is.
class PixelHitArea {
public:
    static constexpr uint8_t DEFAULT_ALPHA_THRESHOLD = 16;

    explicit PixelHitArea(const BitmapData& bitmap, int sampleFactor = 1,
                          uint8_t alphaThreshold = DEFAULT_ALPHA_THRESHOLD);
    // From a texture's pixels, over its frame (trimmed margins are transparent).
    static PixelHitArea fromTexture(const Texture& texture, int sampleFactor = 1,
                                    uint8_t alphaThreshold = DEFAULT_ALPHA_THRESHOLD);

    // The picture's size in points.
    float width() const { return _width; }
    float height() const { return _height; }
    int sampleFactor() const { return _sampleFactor; }
    // A point of the picture, in points; false outside it.
    bool hitTest(float x, float y) const;

private:
    PixelHitArea(float width, float height, int pixelWidth, int pixelHeight, int sampleFactor);
    void mark(int pixelX, int pixelY);

    float _width;
    float _height;
    int _pixelWidth;
    int _pixelHeight;
    int _sampleFactor;
    int _columns;
    int _rows;
    std::vector<uint8_t> _cells;
};

}  // namespace platform::display
