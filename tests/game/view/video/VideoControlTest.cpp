/*
 * Checks the layout of the video overlay and its hint and subtitle calls at chosen view port
 * sizes. SetUp prepares the pack and the mappings; open() then starts an application of the wanted
 * size, sets the screen size, puts the overlay on the stage and waits for its ready signal. That
 * order matters, since the layout follows the view port and the screen size. The overlay is taken
 * down before the root it was laid out for.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/notify/NtfScreenResized.h"
#include "game/view/utils/ControlFixture.h"
#include "game/view/utils/ViewPortRoot.h"
#include "game/view/video/VideoControlMediator.h"
#include "game/view/video/VideoControlView.h"
#include "platform/display/DisplayList.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/runtime/ApplicationFolders.h"
#include "support/ContentDir.h"

using namespace game;

namespace {

controltest::json videoPack() {
    // A missing file makes parse throw, so the failure shows here and not as an overlay that never
    // gets ready.
    std::ifstream file(testsupport::contentDir() + "/ui/common/x1/control_video.json");
    return controltest::json::parse(file);
}

// The overlay of the game's own pack on a started application whose view port has the
// given size.
struct VideoControlTest : controltest::ControlFixture {
    std::unique_ptr<test::ViewPortRoot> root;
    std::shared_ptr<VideoControlView> overlay;
    int readies = 0;
    platform::mvc::ScopedConnection ready;

    void SetUp() override {
        ControlFixture::SetUp();
        installPack("common/x1/control_video.zip", videoPack());
        // A screen size that announces its changes, over the fixture's display list.
        in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
            &display, [](platform::display::DisplayList*) {}));
        if (!in.hasMapping<NtfScreenResized>()) in.map<NtfScreenResized>().asSingleton();
        in.unmap<ScreenSize>();
        in.map<ScreenSize>().asSingleton();
        // Has to be mapped before open() adds the view to the stage.
        mediators->map<VideoControlView>().toMediator<VideoControlMediator>();
    }
    void open(int width, int height) {
        root = std::make_unique<test::ViewPortRoot>(width, height);
        // The started application has folders of its own; the pack stays in the test's.
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
        in.getInstance<ScreenSize>()->resize(width, height);
        overlay = std::make_shared<VideoControlView>();
        // Connected before the view reaches the stage, so that a ready signal sent at once is
        // counted too. The member keeps the connection alive.
        ready = overlay->contentReady().add([this](const auto&) { ++readies; });
        display.stage().addChild(overlay);
        ASSERT_TRUE(until([&] {
            // The clock stands still by itself; without this step the view's timed check would not
            // come round.
            clock.advance(VideoControlView::READY_CHECK_MS);
            return readies > 0;
        }));
    }
    void TearDown() override {
        // A test that failed early may have no overlay.
        if (overlay) display.stage().removeChild(overlay.get());
        overlay.reset();
        root.reset();
        ControlFixture::TearDown();
    }
    UITextField& subs() { return *overlay->subtitles(); }
};

}  // namespace

TEST_F(VideoControlTest, OnAWideViewPortTheSubtitlesAreLargerAndStillEndOnTheBottomEdge) {
    struct Case {
        int width, height;
        float scale;
    };
    for (const Case& c : {Case{2048, 1536, 1.5f}, Case{1920, 1080, 1}}) {
        SCOPED_TRACE(c.width);
        open(c.width, c.height);
        ASSERT_NE(overlay->subtitles(), nullptr);
        EXPECT_FLOAT_EQ(subs().scaleX(), c.scale);
        EXPECT_FLOAT_EQ(subs().scaleY(), c.scale);
        // fieldHeight() is the unscaled height, so at 1.5 the field must start higher for its
        // bottom to stay at 1536.
        EXPECT_FLOAT_EQ(subs().y() + subs().fieldHeight() * c.scale, static_cast<float>(c.height));
        EXPECT_FLOAT_EQ(subs().x() + subs().fieldWidth() * c.scale / 2, c.width / 2.0f) << "centred as drawn";
        EXPECT_TRUE(subs().wordWrap());
        EXPECT_EQ(subs().text(), "");
        const auto shadow = std::dynamic_pointer_cast<platform::display::DropShadowFilter>(subs().filter());
        ASSERT_NE(shadow, nullptr);
        EXPECT_FLOAT_EQ(shadow->distance(), 4);
        EXPECT_FLOAT_EQ(shadow->angle(), 0.8f);
        display.stage().removeChild(overlay.get());
        overlay.reset();
        root.reset();
        // Otherwise the next open() would see the old signal and return before its overlay is
        // ready.
        readies = 0;
    }
}

TEST_F(VideoControlTest, TheSkipHintWaitsHiddenAtTheBottomLeftAtTheInterfaceScale) {
    open(2001, 1125);
    platform::display::DisplayObject* hint = overlay->btnSkip();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->visible());
    const ScreenScale& scale = *in.getInstance<ScreenSize>()->uiScale();
    EXPECT_FLOAT_EQ(hint->x(), 0);
    EXPECT_FLOAT_EQ(hint->scaleX(), static_cast<float>(scale.scaleX()));
    EXPECT_FLOAT_EQ(hint->scaleY(), static_cast<float>(scale.scaleY()));
    EXPECT_FLOAT_EQ(hint->y() + hint->height(), 1125);
    // height() includes the scale, unlike fieldHeight(): 69 units as drawn, times scaleY.
    EXPECT_NEAR(hint->height(), 69 * scale.scaleY(), 0.01);
    // The reference cast throws if the hint is no container; a missing or different label gives
    // null.
    auto* label = dynamic_cast<UITextField*>(
        dynamic_cast<platform::display::DisplayObjectContainer&>(*hint).getChildByName("_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->format().color, VideoControlMediator::LABEL_COLOR);

    overlay->setSkipButtonVisible(true);
    EXPECT_TRUE(hint->visible());
    // A repeated call sets the same state and does not toggle it.
    overlay->setSkipButtonVisible(true);
    EXPECT_TRUE(hint->visible());
    // Without an argument the hint is hidden.
    overlay->setSkipButtonVisible();
    EXPECT_FALSE(hint->visible());

    overlay->setSubText("The harbour at night.");
    EXPECT_EQ(subs().text(), "The harbour at night.");
    overlay->clearSubText();
    EXPECT_EQ(subs().text(), "");
    // Changing the hint and the text sends no second ready signal.
    EXPECT_EQ(readies, 1);
}
