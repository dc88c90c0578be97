/*
 * Renders windows off screen and compares their pixels to find out which font face drew a title.
 * One test draws a real confirm window and two hand-built frames through the same surface, then
 * compares the results pixel by pixel. The frames act as references, one per candidate face, so no
 * stored image is needed. The other test works on the font registry alone and compares measured
 * text instead of pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/EmbededFonts.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/HeadlessSurface.h"

using namespace game;
using namespace platform::display;

namespace {

constexpr int W = static_cast<int>(BaseWindowView::WIDTH);
constexpr int H = static_cast<int>(BaseWindowView::HEIGHT);

// The stage exists only for this one call, so no object from an earlier drawing is on it. The
// pixels come back in a vector of their own, which lets one surface serve several drawings whose
// results are compared afterwards.
std::vector<uint8_t> draw(platform::render::HeadlessSurface& surface,
                          const std::shared_ptr<DisplayObject>& object) {
    Stage stage(W, H);
    stage.addChild(object);
    stage.renderFrame(surface.painter());
    return surface.painter().readPixels(0, 0, W, H);
}

// The window's frame with a title field of its own in `font`, where the window has its title.
std::shared_ptr<DisplayObject> frameWithTitle(const std::string& font, const std::string& text) {
    auto frame = std::make_shared<Sprite>();
    frame->addChild(std::make_shared<Quad>(BaseWindowView::WIDTH, BaseWindowView::HEIGHT, 0xf2ead8));
    TextFormat format;
    format.font = font;
    format.size = 40;
    format.bold = true;
    format.color = 0x3b2a1a;
    auto title = frame->addChild(std::make_shared<TextField>(BaseWindowView::WIDTH - 60, 60, text, format));
    title->setPosition(30, 30);
    return frame;
}

// Counts pixels, not bytes: a pixel counts once however many of its red, green and blue bytes
// differ, and the fourth byte is ignored. `b` must be at least as long as `a`, because only the
// size of `a` bounds the loop.
int differingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int count = 0;
    // Adding 3 to the index, rather than subtracting 3 from the size, keeps an empty vector from
    // wrapping round to a huge unsigned bound.
    for (size_t i = 0; i + 3 < a.size(); i += 4)
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++count;
    return count;
}

}  // namespace

TEST(WindowTitleFont, AWindowsTitleDrawsInTheEmbeddedArialNotTheDevicesFont) {
    platform::render::HeadlessSurface surface(W, H);
    auto window = std::make_shared<ConfirmWindowView>();
    window->setTitleText("Kestrova Wagon 1234");
    window->setMessageText("");
    const std::vector<uint8_t> shown = draw(surface, window);

    // Arial travels with the game as Liberation Sans; the device's font is DejaVu Sans.
    const std::vector<uint8_t> liberation =
        draw(surface, frameWithTitle("Liberation Sans", "Kestrova Wagon 1234"));
    const std::vector<uint8_t> dejavu = draw(surface, frameWithTitle("DejaVu Sans", "Kestrova Wagon 1234"));
    ASSERT_GT(differingPixels(liberation, dejavu), 200) << "the two faces must differ to tell them apart";
    const std::vector<uint8_t> empty = draw(surface, frameWithTitle("Liberation Sans", ""));
    ASSERT_GT(differingPixels(shown, empty), 200) << "the title is drawn";

    // Only the middle of the title is compared: the window's buttons lie around it.
    auto titleArea = [](const std::vector<uint8_t>& pixels) {
        std::vector<uint8_t> area;
        // Rows 30 to 89 match the reference title's y of 30 and height of 60. Columns 100 to 599
        // give 500 pixels a row, so the area holds 60 * 500 = 30000 pixels, or 120000 bytes.
        for (int y = 30; y < 90; ++y)
            area.insert(area.end(), pixels.begin() + (y * W + 100) * 4, pixels.begin() + (y * W + 600) * 4);
        return area;
    };
    // The match must be exact, so the reference frame has to keep the window's own title size,
    // weight, colour, position and background.
    EXPECT_EQ(differingPixels(titleArea(shown), titleArea(liberation)), 0);
    EXPECT_GT(differingPixels(titleArea(shown), titleArea(dejavu)), 200);
}

TEST(WindowTitleFont, TextsWithoutAFaceDrawInTheFallbackFaceOnceTheFontsAreInstalled) {
    EmbededFonts::install();
    EXPECT_EQ(FontRegistry::instance().defaultFont(), EmbededFonts::ArialNarrow.fontName());
    FontRegistry& fonts = FontRegistry::instance();
    EXPECT_EQ(fonts.face("", 30, false, false).measure("Kestrova"),
              fonts.face("Arial Narrow", 30, false, false).measure("Kestrova"));
    // DEFAULT_FONT is a fixed name, while defaultFont() is what install() changes. The differing
    // measure shows that an empty name follows the second and not the first.
    EXPECT_NE(fonts.face("", 30, false, false).measure("Kestrova"),
              fonts.face(FontRegistry::DEFAULT_FONT, 30, false, false).measure("Kestrova"));
}
