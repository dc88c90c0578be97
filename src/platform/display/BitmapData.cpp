#include "platform/display/BitmapData.h"

#include <stdexcept>
#include <string>

namespace platform::display {

namespace {
void checkSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("BitmapData: size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " is not positive");
}
}  // namespace

BitmapData::BitmapData(int width, int height, uint32_t fillArgb) : _width(width), _height(height) {
    checkSize(width, height);
    _pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) setPixel32(x, y, fillArgb);
}

BitmapData::BitmapData(int width, int height, std::vector<uint8_t> premultipliedRgba)
    : _width(width), _height(height), _pixels(std::move(premultipliedRgba)) {
    checkSize(width, height);
    if (_pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::invalid_argument("BitmapData: " + std::to_string(_pixels.size()) + " bytes do not make " +
                                    std::to_string(width) + "x" + std::to_string(height) + " RGBA pixels");
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    const uint8_t* p =
        &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4];
    const uint32_t a = p[3];
    if (a == 0) return 0;
    auto straight = [a](uint8_t c) { return static_cast<uint32_t>((c * 255 + a / 2) / a); };
    return (a << 24) | (straight(p[0]) << 16) | (straight(p[1]) << 8) | straight(p[2]);
}

uint8_t BitmapData::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return _pixels[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4 + 3];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p =
        &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4];
    const uint32_t a = argb >> 24;
    auto pre = [a](uint32_t c) { return static_cast<uint8_t>((c * a + 127) / 255); };
    p[0] = pre((argb >> 16) & 0xff);
    p[1] = pre((argb >> 8) & 0xff);
    p[2] = pre(argb & 0xff);
    p[3] = static_cast<uint8_t>(a);
}

}  // namespace platform::display
