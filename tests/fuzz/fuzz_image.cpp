// A PNG or JPEG picture (pack atlases, downloaded web images).
#include <cstdint>

#include "platform/core/Error.h"
#include "platform/display/Texture.h"

using platform::core::Error;
using platform::display::Texture;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto texture = Texture::fromImageBytes(data, size, 1, "fuzz image");
        (void)texture->alphaAt(0, 0);
    } catch (const Error&) {
    }
    return 0;
}
