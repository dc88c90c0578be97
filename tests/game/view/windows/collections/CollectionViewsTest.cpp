/*
 * Checks the collection views at three levels: the size and timeline of the progress pop-up, the
 * settings the windows report about themselves, and the side indicator with its touches. The
 * timeline tests drive a juggler of their own, frame by frame, and need no window system. The
 * indicator tests run on the window fixture, with a picture written to its storage folder, and
 * send touch events straight to that picture. Opened windows are counted in the stack and the
 * queue together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/windows/collections/CollectionIndicator.h"
#include "game/view/windows/collections/CollectionInfoWindowView.h"
#include "game/view/windows/collections/CollectionProgressView.h"
#include "game/view/windows/collections/CollectionWindowView.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/Png.h"

using namespace game;
using platform::display::Rect;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// `share` is the part of the screen's width that the pop-up should take.
struct Fit {
    float width, height;
    float share;
};

TEST(CollectionProgressViewTest, ThePopUpIsAThirdOfAStandardScreenAndAQuarterOfAnyOther) {
    // The width to height ratios are 1.78 and 1.33 for the thirds, 2.0 and 1.6 for the quarters.
    // 1.6 lies between the two standard ratios and still gets a quarter, so this is no simple
    // limit on wideness.
    for (const Fit& fit : {Fit{1334, 750, 1 / 3.0f}, Fit{1024, 768, 1 / 3.0f}, Fit{1500, 750, 1 / 4.0f},
                           Fit{1280, 800, 1 / 4.0f}}) {
        SCOPED_TRACE(std::to_string(fit.width) + " x " + std::to_string(fit.height));
        const float scale = CollectionProgressView::fitScale({0, 0, fit.width, fit.height});
        // The scale times the panel's own width is its width on screen: 1334 / 3 = 444.67 for the
        // first case, 1280 / 4 = 320 for the last.
        EXPECT_NEAR(scale * CollectionProgressView::PANEL_WIDTH, fit.width * fit.share, 0.01);
    }
}

// The tween helpers use one juggler set through a static call. It points at a member here, so
// TearDown must unset it before the fixture is destroyed.
struct CollectionProgressTimelineTest : ::testing::Test {
    platform::display::Juggler juggler;
    platform::display::DisplayList display{1334, 750};
    void SetUp() override { TweenAnimationUtils::useJuggler(&juggler); }
    void TearDown() override { TweenAnimationUtils::useJuggler(nullptr); }
    // Moves the time on to `seconds` since the entrance began, in frames.
    double now = 0;
    void until(double seconds) {
        while (now + 1e-9 < seconds) {
            const double step = std::min(1 / 60.0, seconds - now);
            // `now` moves on after the juggler, so a callback that fires inside this call reads
            // the time before the step, up to one frame early.
            juggler.advanceTime(step);
            now += step;
        }
    }
};

TEST_F(CollectionProgressTimelineTest, GrowsIntoTheBottomCentreStaysAndLeavesAfterThreePointFourSeconds) {
    const auto view = std::make_shared<CollectionProgressView>(nullptr, nullptr);
    display.stage().addChild(view);
    EXPECT_FALSE(view->visible()) << "hidden until its entrance";
    const Rect port{0, 0, 1334, 750};
    const float s = CollectionProgressView::fitScale(port);
    int entered = 0;
    double enteredAt = -1;
    // The start position is set within this call, before any time passes: tiny, at the left edge
    // and at the bottom (y = 750).
    view->startEntrance(port, [&] {
        ++entered;
        enteredAt = now;
    });
    EXPECT_TRUE(view->visible());
    EXPECT_FLOAT_EQ(view->scaleX(), CollectionProgressView::START_SCALE);
    EXPECT_FLOAT_EQ(view->x(), 0);
    EXPECT_FLOAT_EQ(view->y(), 750);

    until(0.6);
    EXPECT_NEAR(view->scaleX(), s, 1e-4);
    // Centred: the scaled panel is 444.67 wide, so x is (1334 - 444.67) / 2 = 444.67. Its y leaves
    // two scaled panel heights above the bottom edge.
    EXPECT_NEAR(view->x(), (1334 - CollectionProgressView::PANEL_WIDTH * s) / 2, 0.01);
    EXPECT_NEAR(view->y(), 750 - CollectionProgressView::PANEL_HEIGHT * 2 * s, 0.01);
    EXPECT_EQ(entered, 0);
    until(0.85);
    EXPECT_EQ(entered, 1);
    // The tolerance of 0.02 covers the one frame (0.0167 s) by which the noted time can lag.
    EXPECT_NEAR(enteredAt, 0.8, 0.02) << "the drop starts 0.2 s after the entrance";

    until(3.0);
    EXPECT_NEAR(view->y(), 750 - CollectionProgressView::PANEL_HEIGHT * 2 * s, 0.01) << "still in place";
    // It leaves downwards: y has grown, but the view is still on the stage until 3.4 s.
    until(3.3);
    EXPECT_GT(view->y(), 750 - CollectionProgressView::PANEL_HEIGHT * 2 * s);
    EXPECT_EQ(view->parent(), &display.stage());
    until(3.45);
    // The test's own pointer keeps the view alive, so its parent can still be read after it has
    // left the stage.
    EXPECT_EQ(view->parent(), nullptr) << "it removes itself";
    EXPECT_EQ(entered, 1);
}

// The view's last pointer in the test goes at the end of the block, while its entrance is still
// pending. Four seconds is longer than the whole timeline, so a callback that was still to come
// would have fired by then.
TEST_F(CollectionProgressTimelineTest, APopUpGoneWithItsDisplayListLeavesNoCallBehind) {
    int entered = 0;
    {
        const auto view = std::make_shared<CollectionProgressView>(nullptr, nullptr);
        view->startEntrance({0, 0, 1334, 750}, [&] { ++entered; });
    }
    until(4);
    EXPECT_EQ(entered, 0);
}

TEST(CollectionWindowViewsTest, TheWindowsTellTheirPacksPlacesAndKinds) {
    // Built bare, without injector or stage: what is checked here comes from the constructors
    // alone.
    const CollectionWindowView collections;
    EXPECT_EQ(collections.windowName(), "window_collections");
    EXPECT_EQ(collections.collectionId(), "");
    EXPECT_TRUE(collections.loadInBackground());
    EXPECT_FALSE(collections.displayParams().isPopUpWindow());
    EXPECT_TRUE(collections.displayParams().canShowOverLocation(LocationType::MAP));
    EXPECT_TRUE(collections.displayParams().canShowOverLocation(LocationType::PLAYER_ROOM));
    EXPECT_FALSE(collections.displayParams().canShowOverLocation(LocationType::PLAY_ROOM));
    EXPECT_EQ(collections.soundUrl(), std::optional<std::string>(CollectionWindowView::OPEN_SOUND));
    EXPECT_EQ(CollectionWindowView("old_coins").collectionId(), "old_coins");

    // A null item is enough here, as name, kind and display settings do not depend on it.
    const CollectionInfoWindowView info(nullptr, CollectionInfoWindowView::ACTIVATOR_ITEM);
    EXPECT_EQ(info.windowName(), "window_collection_info");
    EXPECT_EQ(info.type(), "activator");
    EXPECT_TRUE(info.displayParams().isPopUpWindow());
    EXPECT_TRUE(info.displayParams().canShowOverLocation(LocationType::INTERVIEW));
    EXPECT_EQ(CollectionInfoWindowView(nullptr).type(), "");
}

// The indicator over the test's storage folder, with the windows list of the window tests.
struct CollectionIndicatorTest : windowtest::WindowFixture {
    std::shared_ptr<CollectionIndicator> indicator;
    int nextTouch = 1;

    void TearDown() override {
        // Disposed before the base TearDown, while the things injected into it still exist.
        if (indicator) indicator->dispose();
        WindowFixture::TearDown();
    }
    void putPicture() {
        const auto file = dir / "storage/common/task_icons/collection_side.png";
        std::filesystem::create_directories(file.parent_path());
        // A 2 × 1 picture.
        platform::render::writePng(file.string(), std::vector<uint8_t>(2 * 1 * 4, 0xff), 2, 1);
    }
    void make() {
        indicator = std::make_shared<CollectionIndicator>(115);
        // Injected before it joins the stage, so its dependencies are there when it is shown.
        in.injectInto(indicator);
        display.stage().addChild(indicator);
    }
    // One touch event on the picture.
    void touch(TouchPhase phase, int tapCount = 1, int id = 1) {
        // A new Touch object for each event; the id stays the same through a gesture. The picture
        // must have loaded before this is called, since it is both the target and the dispatcher.
        auto finger = std::make_shared<Touch>(id);
        finger->setPhase(phase);
        finger->setTapCount(tapCount);
        finger->setTarget(indicator->image());
        TouchEvent event({finger}, false, false);
        indicator->image()->dispatchEvent(event);
    }
    // Began, `moves` moves, ended.
    void gesture(int moves) {
        touch(TouchPhase::Began);
        for (int i = 0; i < moves; ++i) touch(TouchPhase::Moved);
        touch(TouchPhase::Ended);
    }
    // Counts waiting windows too, because a window just added may be in either list.
    size_t windowsOpen() { return windows->windowsStack().size() + windows->windowQueue().size(); }
};

TEST_F(CollectionIndicatorTest, ATapWithFewMovesOpensTheCollectionsWindowAndADragDoesNot) {
    putPicture();
    make();
    ASSERT_TRUE(until([&] { return indicator->image() != nullptr; }));
    EXPECT_EQ(indicator->getChildAt(0), indicator->image()) << "the picture lies beneath the animation";
    EXPECT_EQ(indicator->getChildAt(1), indicator->animation());
    // The animation lies on top, so it must let touches through to the picture beneath.
    EXPECT_FALSE(indicator->animation()->touchable());
    EXPECT_FLOAT_EQ(indicator->image()->width(), 115);
    // The width is fixed at 115 and the height follows the picture's shape: 115 × 1 / 2 = 57.5.
    EXPECT_FLOAT_EQ(indicator->image()->height(), 57.5f);

    gesture(5);
    EXPECT_EQ(windowsOpen(), 0u) << "five moves are a drag";
    // No moves at all here, so it is the tap count of 2 alone that turns the gesture down.
    touch(TouchPhase::Began, 2);
    touch(TouchPhase::Ended, 2);
    EXPECT_EQ(windowsOpen(), 0u) << "a double tap";
    // Four moves still count as a tap, five do not. This comes last because it opens a window, and
    // the checks above expect none.
    gesture(4);
    ASSERT_EQ(windowsOpen(), 1u);
    const auto opened =
        windows->windowsStack().empty() ? windows->windowQueue().front() : windows->windowsStack().front();
    const auto window = std::dynamic_pointer_cast<CollectionWindowView>(opened);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->collectionId(), "");
}

TEST_F(CollectionIndicatorTest, WithoutItsPictureOnlyTheAnimationShows) {
    make();
    // A few loop turns give a load the chance to finish, so the missing picture is a result and
    // not just a matter of timing.
    for (int i = 0; i < 5; ++i) loop->turn();
    EXPECT_EQ(indicator->image(), nullptr);
    EXPECT_EQ(indicator->numChildren(), 1);
    // With no picture beneath it, the animation moves from index 1 to index 0.
    EXPECT_EQ(indicator->getChildAt(0), indicator->animation());
}

}  // namespace
