// A bitmap-font description (the XML layout) over a page texture, then a line drawn
// with it.
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Texture.h"

using namespace platform::display;
using platform::core::Error;

namespace {

// A 64 x 32 atlas whose sub-texture at (8, 4) is the font's page.
std::shared_ptr<Texture> page() {
    static const std::shared_ptr<Texture> texture = [] {
        std::vector<uint8_t> rgba(64 * 32 * 4);
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7);
        return Texture::fromTexture(Texture::fromPixels(64, 32, rgba), Rect{8, 4, 48, 24});
    }();
    return texture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<BitmapFont> font;
    try {
        font = std::make_shared<BitmapFont>(page(), fuzz::text(data, size));
    } catch (const Error&) {
        return 0;
    }
    BitmapFontFace face(font, 16);
    BitmapData target(64, 32);
    (void)face.measure("AB 09 az");
    (void)face.draw("AB 09 az\xD0\x96", target, 2, 2, 0xffffff, 1);
    return 0;
}
