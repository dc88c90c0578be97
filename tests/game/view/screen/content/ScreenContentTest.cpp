#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/utils/TweenAnimationUtils.h"
#include "game/view/screen/content/ScreenContent.h"
#include "game/view/utils/ScaleType.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"

using namespace game;
using platform::display::Quad;

namespace {

class ScreenContentTest : public ::testing::Test {
protected:
    void SetUp() override { TweenAnimationUtils::useJuggler(&juggler); }
    void TearDown() override { TweenAnimationUtils::useJuggler(nullptr); }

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
    EXPECT_EQ(events, std::vector<std::string>{ScreenContent::APPLY_SCALE});
    EXPECT_FLOAT_EQ(content->content()->scaleX(), 3);
    content->setHeight(375);
    EXPECT_FLOAT_EQ(content->content()->scaleY(), 0.5f);
}

TEST_F(ScreenContentTest, ItsScrollRangeIsTheScaledRootBeyondTheContainer) {
    auto content = sized(1000, 500);
    content->addClip(std::make_shared<Quad>(1000, 500));
    content->content()->setScale(1.5f);
    content->invalidate();
    EXPECT_EQ(content->maxHorizontalScroll(), 500);
    EXPECT_EQ(content->maxVerticalScroll(), 250);
}

TEST_F(ScreenContentTest, DisposingDropsTheRootAndTheReadySignalsListeners) {
    auto content = sized(100, 100);
    int ready = 0;
    content->contentReady().add([&](IScreenContent*) { ++ready; });
    const auto root = content->content();
    content->dispose();
    EXPECT_EQ(root->parent(), nullptr);
    content->contentReady().dispatch(content.get());
    EXPECT_EQ(ready, 0);
}
