/*
 * Reduces a picture's alpha to a grid of cells, set or not, which is filled while the area is made
 * and then only read by hitTest. Callers ask in points, while a cell covers a square of pixels, so
 * a lookup goes from point to pixel to cell.
 */
#include "platform/display/PixelHitArea.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::display {

PixelHitArea::PixelHitArea(float width, float height, int pixelWidth, int pixelHeight, int sampleFactor)
    : _width(width),
      _height(height),
      _pixelWidth(pixelWidth),
      _pixelHeight(pixelHeight),
      _sampleFactor(sampleFactor) {
    if (sampleFactor < 1)
        throw std::invalid_argument("PixelHitArea: sampling factor " + std::to_string(sampleFactor) +
                                    " is below 1");
    // Rounds up so that a partial cell at the edge counts: 10 pixels at factor 4 give 3 columns,
    // the last covering 2 pixels.
    _columns = (pixelWidth + sampleFactor - 1) / sampleFactor;
    _rows = (pixelHeight + sampleFactor - 1) / sampleFactor;
    _cells.assign(static_cast<size_t>(_columns) * static_cast<size_t>(_rows), 0);
}

PixelHitArea::PixelHitArea(const BitmapData& bitmap, int sampleFactor, uint8_t alphaThreshold)
    : PixelHitArea(static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height()), bitmap.width(),
                   bitmap.height(), sampleFactor) {
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.alphaAt(x, y) >= alphaThreshold) mark(x, y);
}

PixelHitArea PixelHitArea::fromTexture(const Texture& texture, int sampleFactor, uint8_t alphaThreshold) {
    const float scale = texture.scale();
    const int pixelWidth = std::max(1, static_cast<int>(std::ceil(texture.width() * scale)));
    const int pixelHeight = std::max(1, static_cast<int>(std::ceil(texture.height() * scale)));
    PixelHitArea area(texture.width(), texture.height(), pixelWidth, pixelHeight, sampleFactor);
    // Pixels are sampled at their centres, in points: at scale 2, pixel 3 is read at 3.5 / 2 =
    // 1.75.
    for (int y = 0; y < pixelHeight; ++y)
        for (int x = 0; x < pixelWidth; ++x)
            if (texture.alphaAt((x + 0.5f) / scale, (y + 0.5f) / scale) >= alphaThreshold) area.mark(x, y);
    return area;
}

void PixelHitArea::mark(int pixelX, int pixelY) {
    _cells[static_cast<size_t>(pixelY / _sampleFactor) * static_cast<size_t>(_columns) +
           static_cast<size_t>(pixelX / _sampleFactor)] = 1;
}

bool PixelHitArea::hitTest(float x, float y) const {
    // The negated form turns NaN away too, and a picture without width or height ends here, before
    // the divisions.
    if (!(x >= 0 && y >= 0 && x < _width && y < _height)) return false;
    // The limit catches a product that rounds up to the pixel count. With 50 points over 100
    // pixels, x 12.3 is pixel 24, at factor 4 column 6.
    const int px = std::min(_pixelWidth - 1, static_cast<int>(x / _width * static_cast<float>(_pixelWidth)));
    const int py =
        std::min(_pixelHeight - 1, static_cast<int>(y / _height * static_cast<float>(_pixelHeight)));
    return _cells[static_cast<size_t>(py / _sampleFactor) * static_cast<size_t>(_columns) +
                  static_cast<size_t>(px / _sampleFactor)] != 0;
}

}  // namespace platform::display
