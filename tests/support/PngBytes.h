/*
 * Fills a pixel buffer with one colour, has writePng encode it to a file in a temporary folder and
 * reads that file back.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/Png.h"
#include "support/TempDir.h"

namespace testsupport {

// The PNG file of a picture of one colour (straight RGBA, 0xRRGGBBAA), as bytes.
inline std::string pngBytes(int width, int height, uint32_t rgba = 0xFF0000FF) {
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // The highest byte goes first, so the default 0xFF0000FF becomes FF 00 00 FF, opaque red.
    for (int i = 0; i < width * height; ++i)
        for (int shift : {24, 16, 8, 0}) pixels.push_back(static_cast<uint8_t>(rgba >> shift));
    TempDir dir;
    const std::string path = (dir / "picture.png").string();
    platform::render::writePng(path, pixels, width, height);
    std::ifstream in(path, std::ios::binary);
    // The string is built before `in` and `dir` are destroyed, so the file still exists while it
    // is read.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testsupport
