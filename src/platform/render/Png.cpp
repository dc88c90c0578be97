/*
 * Checks that a pixel buffer fits its stated size, then has stb encode it to a file.
 */
#include "platform/render/Png.h"

#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Error.h"

namespace platform::render {

void writePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    // The sign test is needed because -1 by -1 would wrap in size_t to 4 bytes and could pass.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        throw core::Error("cannot write PNG " + path + ": " + std::to_string(rgba.size()) +
                          " bytes are not the pixels of a " + std::to_string(width) + "x" +
                          std::to_string(height) + " RGBA image");
    }
    // stb only answers 0 on failure, so errno is cleared to keep an older error out of the
    // message.
    errno = 0;
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        const int error = errno;
        throw core::Error("cannot write PNG " + path +
                          (error != 0 ? std::string(": ") + std::strerror(error) : ""));
    }
}

}  // namespace platform::render
