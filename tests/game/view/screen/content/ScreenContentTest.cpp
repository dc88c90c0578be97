/*
 * Puts clips of known size into a screen content and checks how its root is scaled, centred and
 * scrolled, which events it sends, and what disposal releases. A container size or a new clip
 * leads to a scaling, announced by APPLY_SCALE, and a new clip is followed by CHANGE. The fixture
 * records both events in one list, so their order can be compared. The last test also draws real
 * frames to look at the blurred background behind the clip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/utils/TweenAnimationUtils.h"
#include "game/view/screen/content/ScreenContent.h"
#include "game/view/screen/content/SnapshotImage.h"
#include "game/view/utils/ScaleType.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"

using namespace game;
using platform::display::Quad;

namespace {

class ScreenContentTest : public ::testing::Test {
protected:
    // The juggler is set for TweenAnimationUtils as a whole and belongs to this fixture, so
    // TearDown has to take it back before it is destroyed.
    void SetUp() override { TweenAnimationUtils::useJuggler(&juggler); }
    void TearDown() override { TweenAnimationUtils::useJuggler(nullptr); }

    // Listening starts after the size is set, so the sizing itself is not recorded. The listeners
    // write into the fixture, and the type is copied into a string of their own.
    std::shared_ptr<ScreenContent> sized(float width, float height) {
        auto content = std::make_shared<ScreenContent>();
        content->setWidth(width);
        content->setHeight(height);
        for (const char* type : {ScreenContent::APPLY_SCALE, platform::display::Event::CHANGE})
            content->addEventListener(
                type, [this, t = std::string(type)](platform::display::Event&) { events.push_back(t); });
        return content;
    }

    platform::display::Juggler juggler;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(ScreenContentTest, ScalesTheRootToTheContainerAndCentresItWhileItIsSmaller) {
    struct Case {
        float contentW, contentH;
        float scale, x, y;
    };
    // For 2000 x 1000 the ratios are 1334 / 2000 = 0.667 and 750 / 1000 = 0.75. The larger one
    // fills the container, and the root, now 1500 wide, stays at x 0. The 800 x 600 clip is not
    // enlarged, and half the spare room gives (1334 - 800) / 2 = 267 and (750 - 600) / 2 = 75.
    for (const Case& c : std::vector<Case>{{2000, 1000, 0.75f, 0, 0}, {800, 600, 1, 267, 75}}) {
        SCOPED_TRACE(std::to_string(c.contentW));
        auto content = sized(1334, 750);
        events.clear();
        content->addClip(std::make_shared<Quad>(c.contentW, c.contentH));
        EXPECT_FLOAT_EQ(content->content()->scaleX(), c.scale);
        EXPECT_FLOAT_EQ(content->content()->scaleY(), c.scale);
        EXPECT_FLOAT_EQ(content->content()->x(), c.x);
        EXPECT_FLOAT_EQ(content->content()->y(), c.y);
        EXPECT_EQ(content->contentBoundsWidth(), c.contentW) << "before the root's scale";
        EXPECT_EQ(events,
                  (std::vector<std::string>{ScreenContent::APPLY_SCALE, platform::display::Event::CHANGE}));
    }
}

TEST_F(ScreenContentTest, ANewSizeScalesAgainAndTheSameSizeDoesNothing) {
    auto content = sized(1334, 750);
    content->setScaleType(ScaleType::MAX_BY_SCREEN);
    content->addClip(std::make_shared<Quad>(667, 750));
    events.clear();
    content->setWidth(1334);
    EXPECT_TRUE(events.empty());
    content->setWidth(2001);
    // A resize scales again but sends no CHANGE, which would announce a new clip.
    EXPECT_EQ(events, std::vector<std::string>{ScreenContent::APPLY_SCALE});
    // With this scale type the axes are scaled apart: 2001 / 667 = 3 across, and 375 / 750 = 0.5
    // down after the next line.
    EXPECT_FLOAT_EQ(content->content()->scaleX(), 3);
    content->setHeight(375);
    EXPECT_FLOAT_EQ(content->content()->scaleY(), 0.5f);
}

TEST_F(ScreenContentTest, ItsScrollRangeIsTheScaledRootBeyondTheContainer) {
    auto content = sized(1000, 500);
    content->addClip(std::make_shared<Quad>(1000, 500));
    // Set by hand, and invalidate has to keep it: 1000 x 1.5 - 1000 = 500 across and 500 x 1.5 -
    // 500 = 250 down.
    content->content()->setScale(1.5f);
    content->invalidate();
    EXPECT_EQ(content->maxHorizontalScroll(), 500);
    EXPECT_EQ(content->maxVerticalScroll(), 250);
}

TEST_F(ScreenContentTest, DisposingDropsTheRootAndTheReadySignalsListeners) {
    auto content = sized(100, 100);
    int ready = 0;
    content->contentReady().add([&](IScreenContent*) { ++ready; });
    // Fetched before disposal, after which the content no longer holds it as a child.
    const auto root = content->content();
    content->dispose();
    EXPECT_EQ(root->parent(), nullptr);
    content->contentReady().dispatch(content.get());
    EXPECT_EQ(ready, 0);
}

namespace {

// A background that counts how often it is drawn.
class CountedQuad final : public Quad {
public:
    // Counts a call to render and then draws as usual, so the picture on the surface is still the
    // real one.
    CountedQuad(float w, float h, uint32_t color) : Quad(w, h, color) {}
    void render(platform::display::RenderContext& context) override {
        ++draws;
        Quad::render(context);
    }
    int draws = 0;
};

}  // namespace

TEST_F(ScreenContentTest, TheSubstrateIsOneBlurredSnapshotOfTheBackgroundAtTheBottom) {
    test::ViewPortRoot root{320, 180};
    platform::render::HeadlessSurface surface{320, 180};
    platform::display::Stage stage(320, 180, 0xffffff);
    auto content = stage.addChild(sized(320, 180));
    // Small and centred, from x 155 to 165, so that most of the screen shows what lies behind it.
    content->addClip(std::make_shared<Quad>(10, 10, 0x0000ff));
    auto background = std::make_shared<CountedQuad>(320, 180, 0xff0000);
    content->addSubstrate(background);
    // A pointer of its own keeps the substrate alive, so it can still be questioned after the
    // content has let go of it.
    const std::shared_ptr<SnapshotImage> substrate = content->substrate();
    ASSERT_TRUE(substrate);
    EXPECT_EQ(content->getChildAt(0), substrate) << "the lowest child";
    EXPECT_EQ(content->backgroundSkin(), substrate);
    const auto blur = std::dynamic_pointer_cast<platform::display::BlurFilter>(substrate->filter());
    ASSERT_TRUE(blur);
    EXPECT_EQ(blur->blurX(), 10);
    EXPECT_EQ(blur->blurY(), 5);
    EXPECT_EQ(blur->resolution(), 0.5f);

    // More than one frame is needed: a background drawn anew in each would be counted three times.
    for (int frame = 0; frame < 3; ++frame) stage.renderFrame(surface.painter());
    EXPECT_EQ(background->draws, 1) << "drawn once, into the snapshot";
    ASSERT_TRUE(substrate->snapshot());
    EXPECT_EQ(substrate->snapshot()->width(), 320) << "the view port's size";
    EXPECT_EQ(substrate->snapshot()->height(), 180);
    // This point lies left of the blue clip and far from the blurred edges. High red with low blue
    // rules out both the clip and the white stage.
    const auto middle = surface.painter().readPixels(40, 90, 1, 1);
    EXPECT_GT(middle[0], 200) << "the red background shows beside the content";
    EXPECT_LT(middle[2], 60);

    content->dispose();
    EXPECT_EQ(substrate->snapshot(), nullptr) << "its texture is freed";
    EXPECT_EQ(substrate->filter(), nullptr);
    EXPECT_EQ(substrate->parent(), nullptr);
}
