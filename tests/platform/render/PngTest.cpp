/*
 * Writes RGBA bytes to a PNG and decodes it with stb_image to show that they survive exactly, then
 * checks that bad input throws an Error naming the path and the reason.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/render/Png.h"
#include "support/TempDir.h"

using platform::core::Error;
using platform::render::writePng;

namespace {

TEST(Png, KeepsEveryPixelWithItsAlpha) {
    testsupport::TempDir dir;
    const std::string path = (dir / "pixels.png").string();
    // Six pixels of four bytes, for 3x2. Blue with alpha 0 and the faint pixels at the end would
    // change if the writer premultiplied or cleared transparent colours.
    const std::vector<uint8_t> rgba = {255, 0,  0,  255, 0, 255, 0, 128, 0, 0, 255, 0,
                                       10,  20, 30, 40,  1, 2,   3, 4,   5, 6, 7,   8};
    writePng(path, rgba, 3, 2);
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> png(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                  stbi_image_free);
    ASSERT_TRUE(png) << stbi_failure_reason();
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(std::vector<uint8_t>(png.get(), png.get() + rgba.size()), rgba);
}

TEST(Png, FailuresNameTheFile) {
    testsupport::TempDir dir;
    const std::string good = (dir / "a.png").string();
    const std::string unwritable = (dir / "no-such-folder" / "a.png").string();
    struct Case {
        std::string path;
        std::vector<uint8_t> rgba;
        int width, height;
        std::string message;
    };
    // Four bytes do fit 1x1, so the first case can fail only on its path. A 1x2 needs 8 bytes, so
    // 7 is one short. The empty case agrees with itself, 0 * 0 * 4 = 0, and must still be refused.
    const Case cases[] = {
        {unwritable, std::vector<uint8_t>(4, 0), 1, 1,
         "cannot write PNG " + unwritable + ": No such file or directory"},
        {good, std::vector<uint8_t>(7, 0), 1, 2,
         "cannot write PNG " + good + ": 7 bytes are not the pixels of a 1x2"},
        {good, {}, 0, 0, "cannot write PNG " + good + ": 0 bytes are not the pixels of a 0x0"},
    };
    for (const Case& c : cases) {
        try {
            writePng(c.path, c.rgba, c.width, c.height);
            // Records the failure without returning, so later cases are still tried.
            ADD_FAILURE() << "wrote " << c.path;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
