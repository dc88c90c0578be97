/*
 * Draws five copies of the pin item side by side on one headless surface, leaves a different
 * background visible in each, and compares one pixel per pin with the expected colour. The display
 * list is rendered once, after every pin has been set up, and only then are pixels read back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "../../asset/xmlui/UIPackFixture.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/map/PinPlacementView.h"
#include "platform/display/DisplayList.h"
#include "platform/render/HeadlessSurface.h"

using namespace game;

namespace {

using Pixel = std::array<int, 4>;

::testing::AssertionResult near(const Pixel& actual, const Pixel& expected) {
    // The tolerance is per channel and inclusive: for an expected 245, values from 242 to 248 pass
    // and 241 fails. Alpha is compared too.
    for (int i = 0; i < 4; ++i)
        if (std::abs(actual[i] - expected[i]) > 3)
            return ::testing::AssertionFailure()
                   << "pixel (" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3]
                   << ") is not (" << expected[0] << ", " << expected[1] << ", " << expected[2] << ", "
                   << expected[3] << ")";
    return ::testing::AssertionSuccess();
}

class PinBackgroundsRender : public uipacktest::UIPackFixture {};

}  // namespace

// The pin's five backgrounds, each shown alone, in the colours content/ui/common/x1/loca_pins.json
// draws them: the plate's fill inside its border.
TEST_F(PinBackgroundsRender, EachOfTheFiveBackgroundsShowsAlone) {
    auto lib = loadedBytes(buildFile("common/x1/loca_pins.json"));
    const std::pair<const char*, Pixel> backgrounds[] = {
        {PinPlacementView::BG_SIMPLE, {0xf5, 0xe6, 0xca, 255}},
        {PinPlacementView::BG_LAB, {0xd4, 0xef, 0xdf, 255}},
        {PinPlacementView::BG_ANOMALY, {0xe8, 0xda, 0xef, 255}},
        {PinPlacementView::BG_SIDE, {0xfd, 0xeb, 0xd0, 255}},
        {PinPlacementView::BG_MINIGAME, {0xd6, 0xea, 0xf8, 255}}};
    platform::render::HeadlessSurface surface(600, 140);
    // The dark grey clear colour is far outside the tolerance of every expected fill, so a plate
    // that was not drawn cannot pass.
    platform::display::DisplayList display(600, 140, 0x404040);
    for (size_t i = 0; i < std::size(backgrounds); ++i) {
        const auto pin = display.stage().addChild(lib->createClip(PinPlacementView::LIBRARY_ITEM));
        pin->setPosition(static_cast<float>(10 + 110 * i), 20);
        auto* bg = dynamic_cast<platform::display::DisplayObjectContainer*>(
            dynamic_cast<platform::display::DisplayObjectContainer*>(pin.get())->getChildByName("bg"));
        ASSERT_NE(bg, nullptr);
        ASSERT_EQ(bg->numChildren(), 5);
        for (int b = 0; b < bg->numChildren(); ++b)
            bg->getChildAt(b)->setVisible(bg->getChildAt(b)->name() == backgrounds[i].first);
    }
    display.render(surface.painter());
    for (size_t i = 0; i < std::size(backgrounds); ++i) {
        // Pins start at x = 10, 120, 230, 340 and 450, so the samples fall at x = 30, 140, 250,
        // 360 and 470, y = 90: always 20 right of and 70 below the pin's origin.
        const auto bytes = surface.painter().readPixels(static_cast<int>(10 + 110 * i + 20), 20 + 70, 1, 1);
        EXPECT_TRUE(near({bytes[0], bytes[1], bytes[2], bytes[3]}, backgrounds[i].second))
            << backgrounds[i].first;
    }
}
