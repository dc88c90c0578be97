#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "SkinFixture.h"
#include "game/asset/uiElements/UICloseButton.h"
#include "game/asset/uiElements/UIGreenButton.h"
#include "game/asset/uiElements/UIMoneyHard.h"
#include "game/asset/uiElements/UIWindowBackground.h"
#include "platform/display/DisplayList.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/render/PixelCheck.h"
#include "support/ContentDir.h"

using namespace game;
using rendertest::near;
using rendertest::Pixel;
using rendertest::pixelAt;

namespace {

// The colours content/ui/common/x1/interface_elems.json and window_buy_demo.json draw.
constexpr Pixel FRAME{0x5d, 0x40, 0x37, 255}, PANEL{0xf5, 0xe6, 0xca, 255}, GREEN{0x27, 0xae, 0x60, 255},
    GREY{0x95, 0xa5, 0xa6, 255}, CROSS_BADGE{0xc0, 0x39, 0x2b, 255}, WHITE{255, 255, 255, 255},
    BAR{0x2c, 0x3e, 0x50, 255}, PLUS_BADGE{0x8e, 0x44, 0xad, 255}, STAGE{0x40, 0x40, 0x40, 255};

// The currency icon over the button, 24 x 24 round (336, 282): how many of its pixels are
// the coin's gold and how many the gem's blue.
struct IconColours {
    int gold = 0;
    int blue = 0;
};
IconColours iconColours(platform::render::Painter& p) {
    const auto bytes = p.readPixels(324, 270, 24, 24);
    IconColours colours;
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const int r = bytes[i], g = bytes[i + 1], b = bytes[i + 2];
        if (r > 150 && g > 110 && b < g - 50) ++colours.gold;
        if (b > 150 && b > r + 60) ++colours.blue;
    }
    return colours;
}

struct SkinnedWindowRender : skintest::SkinFixture {
    static nlohmann::json demo(const std::string& name) {
        std::ifstream file(testsupport::contentDir() + "/ui/common/x1/" + name + ".json");
        return nlohmann::json::parse(file);
    }
};

}  // namespace

// No surfaceless EGL here is a failure of the test, never a skip: the machines have it.
TEST_F(SkinnedWindowRender, TheDemoWindowShowsItsBackgroundCloseAndGreenButtonsAndCounterInTheSkinsLook) {
    installSkins(demo("interface_elems"));
    const auto window =
        library("common/x1/window_buy_demo.zip", demo("window_buy_demo"))->createClip("window_buy_demo");
    auto* bg = dynamic_cast<UIWindowBackground*>(window->getChildByName("bg"));
    auto* close = dynamic_cast<UICloseButton*>(window->getChildByName("btn_close"));
    auto* buy = dynamic_cast<UIGreenButton*>(window->getChildByName("btn_buy"));
    auto* counter = dynamic_cast<UIMoneyHard*>(window->getChildByName("hard"));
    ASSERT_TRUE(bg && close && buy && counter);
    ASSERT_TRUE(skinned([&] { return bg->background() && close->skin() && buy->skin() && counter->skin(); }));
    buy->setCurrencyIcon("soft");

    platform::render::HeadlessSurface surface(640, 420);
    platform::display::DisplayList screen(640, 420, 0x404040);
    screen.stage().addChild(window);
    screen.render(surface.painter());
    platform::render::Painter& p = surface.painter();

    // The background, 120 x 120 with a 30-pixel grid, stretched to its 520 x 340 bounds;
    // the skin's ribbon over the top edge is not drawn.
    EXPECT_TRUE(near(pixelAt(p, 4, 170), FRAME));
    EXPECT_TRUE(near(pixelAt(p, 260, 200), PANEL));
    EXPECT_TRUE(near(pixelAt(p, 515, 170), FRAME));
    EXPECT_TRUE(near(pixelAt(p, 260, 12), PANEL)) << "the ribbon would be purple here";
    EXPECT_TRUE(near(pixelAt(p, 530, 170), STAGE));

    // The cross at (462, 10), as drawn: a red badge with a white cross in the middle.
    EXPECT_TRUE(near(pixelAt(p, 486, 18), CROSS_BADGE));
    EXPECT_TRUE(near(pixelAt(p, 486, 34), WHITE));

    // The green button at (160, 250), its "_out" stretched over the 200 x 64 bounds, under
    // the soft icon.
    EXPECT_TRUE(near(pixelAt(p, 260, 306), GREEN));
    EXPECT_TRUE(near(pixelAt(p, 355, 306), GREEN)) << "the right edge of the 96 wide picture moved out";
    const IconColours coinShown = iconColours(p);
    EXPECT_GT(coinShown.gold, 100) << "the coin";
    EXPECT_EQ(coinShown.blue, 0);

    // The hard counter at (20, 20): its bar, the balance in white and a plus button.
    EXPECT_TRUE(near(pixelAt(p, 105, 22), BAR));
    EXPECT_TRUE(near(pixelAt(p, 157, 42), PLUS_BADGE));
    EXPECT_TRUE(near(pixelAt(p, 170, 42), WHITE));
    const auto text = p.readPixels(64, 24, 44, 36);
    int white = 0;
    for (size_t i = 0; i < text.size(); i += 4)
        if (text[i] > 200 && text[i + 1] > 200 && text[i + 2] > 200) ++white;
    EXPECT_GT(white, 20) << "the balance \"5\" in the middle of the bar";

    // Disabled, the button shows the grey "_disable"; the hard icon replaces the soft one.
    buy->setDisableState(true);
    buy->setCurrencyIcon("hard");
    screen.render(surface.painter());
    EXPECT_TRUE(near(pixelAt(p, 260, 306), GREY));
    const IconColours gemShown = iconColours(p);
    EXPECT_GT(gemShown.blue, 10) << "the gem, a cut outline";
    EXPECT_EQ(gemShown.gold, 0);

    window->removeFromParent();
    window->dispose();
}
