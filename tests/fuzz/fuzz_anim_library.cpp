// The library description of an animation pack ("library.json"), read and checked.
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "platform/anim/LibraryJson.h"
#include "platform/core/Error.h"

using platform::core::Error;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every short name is a texture of the atlas, so references get past the check.
    const auto hasTexture = [](const std::string& name) { return !name.empty() && name.size() <= 64; };
    try {
        (void)platform::anim::readLibraryJson(fuzz::text(data, size), hasTexture);
    } catch (const Error&) {
    }
    return 0;
}
