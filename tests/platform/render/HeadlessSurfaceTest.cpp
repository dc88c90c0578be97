/*
 * Drives a headless surface through its painter and judges the result by pixels, either decoded
 * from a PNG screenshot or read straight back, and by the text of errors. A frame goes beginFrame,
 * draws, endFrame, and only then is it shown or read. The failure tests compare message wording,
 * so rewording an error means changing it here too. Each test that draws makes its own surface,
 * and one test relies on no surface being alive.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "PixelCheck.h"
#include "platform/core/Error.h"
#include "platform/render/GlesPainter.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/render/ShaderProgram.h"
#include "support/TempDir.h"

using namespace rendertest;
using platform::core::Error;
using platform::render::GlesPainter;
using platform::render::HeadlessSurface;
using platform::render::ShaderProgram;

namespace {

TEST(HeadlessSurface, ScreenshotIsTheFrameAsAPngTopRowFirst) {
    HeadlessSurface surface(40, 30);
    EXPECT_EQ(surface.width(), 40);
    EXPECT_EQ(surface.height(), 30);
    Painter& painter = surface.painter();
    painter.beginFrame(40, 30, 0x336699);
    // The quad covers x 0 to 9 and y 0 to 4. It touches one corner only and is not square, so a
    // flipped or transposed image cannot pass.
    painter.drawQuad(quad({0, 0, 10, 5}, {1, 0, 0, 1}));
    // Drawing into a render target last must not change what the screenshot shows.
    auto target = painter.createRenderTarget(4, 4);
    painter.setRenderTarget(target.get(), true);
    painter.endFrame();
    surface.present();

    testsupport::TempDir dir;
    const std::string path = (dir / "frame.png").string();
    surface.writeScreenshot(path);
    int width = 0, height = 0, channels = 0;
    // Asking stb_image for 4 channels makes the buffer width * height * 4 bytes whatever the PNG
    // stores. The deleter frees it even when an ASSERT below returns early.
    std::unique_ptr<stbi_uc, void (*)(void*)> png(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                  stbi_image_free);
    // These checks must stop the test, because the lambda below indexes the buffer by the decoded
    // width.
    ASSERT_TRUE(png) << stbi_failure_reason();
    ASSERT_EQ(width, 40);
    ASSERT_EQ(height, 30);
    auto at = [&](int x, int y) {
        // Rows run from the top, four bytes a pixel: (9, 4) starts at byte (4 * 40 + 9) * 4 = 676.
        const stbi_uc* p = png.get() + (y * width + x) * 4;
        return Pixel{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(near(at(0, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(9, 4), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(39, 29), {0x33, 0x66, 0x99, 255}));
    // The first row below the quad. With the bottom row first, the quad would fill rows 25 to 29
    // and (0, 0) would show the background.
    EXPECT_TRUE(near(at(0, 5), {0x33, 0x66, 0x99, 255}));
}

TEST(HeadlessSurface, AScreenshotThatCannotBeWrittenIsAClearError) {
    HeadlessSurface surface(8, 8);
    surface.painter().beginFrame(8, 8, 0);
    surface.painter().endFrame();
    testsupport::TempDir dir;
    // The "missing" folder is not created, so the path cannot be opened for writing.
    const std::string path = (dir / "missing" / "frame.png").string();
    try {
        surface.writeScreenshot(path);
        FAIL() << "wrote into a folder that does not exist";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot write PNG " + path), std::string::npos) << e.what();
    }
}

TEST(HeadlessSurface, ShaderFailuresNameTheProgramAndStage) {
    // Compiling a shader needs a current context, which this otherwise unused surface supplies.
    HeadlessSurface surface(8, 8);
    const char* vertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
    struct Case {
        const char* fragment;
        const char* message;
    };
    // The first case breaks while compiling, so its message names a stage; the second gets as far
    // as linking, where only the program can be named.
    const Case cases[] = {
        {"#version 300 es\nvoid main() { nonsense; }\n",
         "shader program 'probe': the fragment shader does not compile"},
        // Compiles alone, but reads an input the vertex stage never writes.
        {"#version 300 es\nprecision highp float;\nin vec4 vMissing;\nout vec4 c;\nvoid main() { c = "
         "vMissing; }\n",
         "shader program 'probe' does not link"},
    };
    for (const Case& c : cases) {
        try {
            ShaderProgram program("probe", vertex, c.fragment);
            // Unlike FAIL, this does not return, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.fragment;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(HeadlessSurface, APainterWithoutAContextIsAClearError) {
    // No surface is alive, so no context is current on this thread.
    try {
        GlesPainter painter;
        FAIL() << "made a painter with no context";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "the painter needs a current OpenGL ES context, and this thread has none");
    }
}

TEST(HeadlessSurface, TwoSurfacesEachDrawOnTheirOwnContext) {
    auto first = std::make_unique<HeadlessSurface>(8, 8);
    auto second = std::make_unique<HeadlessSurface>(8, 8);
    // Dropping the first must leave the shared EGL display, and the second surface, working.
    first.reset();
    second->painter().beginFrame(8, 8, 0x00ff00);
    second->painter().endFrame();
    // No quad is drawn, so the clear colour 0x00ff00 alone must reach the pixel.
    EXPECT_TRUE(near(pixelAt(second->painter(), 4, 4), {0, 255, 0, 255}));
}

TEST(HeadlessSurfaceDeathTest, WithoutTheSurfacelessPlatformItSaysWhatIsMissing) {
    // A fresh process, so that EGL looks for its vendors again and finds none.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, so the changed environment does not reach the other
    // tests. Code 3 means the surface threw and 0 that it opened; the text is matched against the
    // child's stderr.
    EXPECT_EXIT(
        {
            setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/egl-vendor.json", 1);
            try {
                HeadlessSurface surface(8, 8);
            } catch (const std::exception& e) {
                std::fputs(e.what(), stderr);
                // Leaves without running exit handlers or static destructors. The message is
                // already out, as stderr is unbuffered.
                std::_Exit(3);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(3), "headless rendering needs EGL's Mesa surfaceless platform");
}

}  // namespace
