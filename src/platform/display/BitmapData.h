#pragma once

#include <cstdint>
#include <vector>

namespace platform::display {

// Pixels on the CPU side: premultiplied RGBA, top row first. Colours in and out are
// 0xAARRGGBB with straight alpha.
class BitmapData {
public:
    BitmapData(int width, int height, uint32_t fillArgb = 0x00000000);
    // Takes premultiplied RGBA bytes (width * height * 4 of them).
    BitmapData(int width, int height, std::vector<uint8_t> premultipliedRgba);

    int width() const { return _width; }
    int height() const { return _height; }
    // Outside the bitmap: 0 (transparent).
    uint32_t getPixel32(int x, int y) const;
    uint8_t alphaAt(int x, int y) const;
    // Outside the bitmap: ignored.
    void setPixel32(int x, int y, uint32_t argb);
    const std::vector<uint8_t>& pixels() const { return _pixels; }
    std::vector<uint8_t>& pixels() { return _pixels; }

private:
    int _width;
    int _height;
    std::vector<uint8_t> _pixels;
};

}  // namespace platform::display
