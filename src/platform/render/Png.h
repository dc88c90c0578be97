#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::render {

// Writes straight-alpha RGBA pixels, top row first, as a PNG file. Throws core::Error
// naming the file when the pixels do not match the size or the file cannot be written.
void writePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace platform::render
