/*
 * Checks the two filters laid over the room, the night spotlight and the ultraviolet lamp, through
 * the input, zoom, scroll and power-up paths that drive them. Each test sets the pier's game mode,
 * opens it, waits out the opening zoom and takes the active filter from the mode factories.
 * Touches then go in at the display, and the results are read back in screen coordinates, because
 * the disc and the room each have their own. Frames are played for touches and tweens, while the
 * scroll timer is stepped by moving the clock and turning the loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/application/RoomConfig.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/item/DisplayItemMatch.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfCloseRoom.h"
#include "game/notify/NtfFlashLightPowerUpActivated.h"
#include "game/notify/NtfPlayRoomClickMissed.h"
#include "game/notify/NtfScrollToInRoom.h"
#include "game/view/room/RoomItemView.h"
#include "game/view/room/RoomView.h"
#include "game/view/room/roomFilters/SpotlightFilterMediator.h"
#include "game/view/room/roomFilters/SpotlightFilterView.h"
#include "game/view/room/roomFilters/UltravioletFilterMediator.h"
#include "game/view/room/roomFilters/UltravioletFilterView.h"
#include "game/view/room/screen/ApplicationScreenFixture.h"
#include "game/view/utils/SpotFilter.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/display/PixelMaskContainer.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/runtime/InputEvent.h"

using namespace game;
namespace pd = platform::display;
using Pointer = platform::runtime::PointerEvent;

namespace {

// The pier played at night or under the ultraviolet lamp, its filters drawn by a real
// painter, on the room screen as the application view shows it.
struct ScreenFilterTest : roomscreentest::ApplicationScreenFixture {
    // The same size as the screen the tests assume, whose middle is 667, 375.
    platform::render::HeadlessSurface surface{1334, 750};
    // Log of power-up and missed-click notifications in the order they arrive, for example "miss"
    // or "flashLight on".
    std::vector<std::string> heard;
    std::vector<platform::mvc::ScopedConnection> listening;

    void SetUp() override {
        ApplicationScreenFixture::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so it has to be
        // checked here before the injector is used.
        if (HasFatalFailure()) return;
        in.map<platform::render::Painter>().toValue(surface.painter());
        // A fixed seed, so that whatever draws on the generator does the same in each run.
        if (!in.hasMapping<platform::core::Random>())
            in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(5));
        // Filters and mediators have to be registered before a room opens, since the filter is
        // made for the mode while the room is being set up.
        RoomConfig::registerFilters(*in.getInstance<RoomModeFactories>(), in);
        mediators->map<SpotlightFilterView>()
            .toMediator<SpotlightFilterMediator>()
            .withGuards<IsPlainSpotlight>();
        mediators->map<UltravioletFilterView>().toMediator<UltravioletFilterMediator>();
        listening.push_back(in.getInstance<NtfAnimatePowerUp>()->add(
            [this](const std::string& kind, bool on) { heard.push_back(kind + (on ? " on" : " off")); }));
        listening.push_back(in.getInstance<NtfPlayRoomClickMissed>()->add(
            [this](const std::shared_ptr<pd::Touch>&) { heard.push_back("miss"); }));
    }
    void TearDown() override {
        // The listeners capture this fixture and hang on notifications owned by the injector, so
        // they are disconnected before the base class takes the application down.
        listening.clear();
        ApplicationScreenFixture::TearDown();
    }

    // Opened, and past the opening zoom, which moves the room for its first 2.5 s.
    void openIn(const RoomGameModeType& mode) {
        // The mode is set before opening because it decides which filter the room gets.
        pier->setGameMode(mode);
        openPier();
        if (!HasFatalFailure()) play(3);
    }
    // The reference is good only while the screen holds the room. A test that looks at the view
    // after closing keeps a shared pointer instead.
    RoomView& room() { return *std::dynamic_pointer_cast<RoomView>(screen->roomClip()); }
    template <class View = SpotlightFilterView>
    std::shared_ptr<View> filter() {
        // Null when the active filter is of another class, which the tests also use to show that a
        // mode did not bring the other filter.
        return std::dynamic_pointer_cast<View>(in.getInstance<RoomModeFactories>()->filter());
    }
    // The disc's centre on the screen.
    pd::Point disc() {
        SpotFilter& spot = *filter()->spotLight();
        // The spot's position is relative to the filter, which may be scaled or moved, so it is
        // converted before being compared with finger positions.
        return spot.localToGlobal({spot.spot()->x(), spot.spot()->y()});
    }
    // Plays one frame after the event. Events that must fall in the same frame go to `handleInput`
    // directly.
    void finger(Pointer::Phase phase, pd::Point at, int id = 0) {
        display.handleInput(Pointer{phase, id, at.x, at.y});
        play(1.0 / 30);
    }
    // A point of the room that no item's tap zone covers.
    pd::Point beside() {
        // Tries a grid of points inside the screen and takes the first where something is hit but
        // neither the hit object nor an ancestor is a tap zone or an item view. Points that hit
        // nothing are skipped too, since a tap there would not reach the room.
        for (float y = 200; y < 600; y += 37)
            for (float x = 200; x < 1100; x += 41) {
                pd::DisplayObject* hit = display.stage().hitTest({x, y});
                bool onItem = false;
                for (pd::DisplayObject* at = hit; at && !onItem; at = at->parent())
                    onItem = at->name() == "tapzone" || dynamic_cast<RoomItemView*>(at) != nullptr;
                if (hit && !onItem) return {x, y};
            }
        ADD_FAILURE() << "every point has an item";
        return {0, 0};
    }
    void tap(pd::Point at) {
        finger(Pointer::Phase::Down, at);
        finger(Pointer::Phase::Up, at);
    }
    void clearHeard() { heard.clear(); }
};

}  // namespace

TEST_F(ScreenFilterTest, TheNightLightStartsInTheMiddleAndScalesWithTheZoomFromItsFirstRadius) {
    openIn(RoomGameModeType::NIGHT);
    ASSERT_FALSE(HasFatalFailure());
    const auto night = filter();
    ASSERT_TRUE(night) << "the night filter is the spotlight";
    EXPECT_EQ(filter<UltravioletFilterView>(), nullptr);
    const SpotFilter& spot = *night->spotLight();
    // 1334 / 7 = 190.57, cut to 190.
    EXPECT_EQ(night->getRadius(), 190u) << "a view port 1334 wide over 7";
    EXPECT_EQ(spot.spot()->x(), 667);
    EXPECT_EQ(spot.spot()->y(), 375);
    EXPECT_FALSE(spot.touchable());
    EXPECT_EQ(spot.blendMode(), platform::render::BlendMode::Multiply);
    EXPECT_FLOAT_EQ(spot.alpha(), 1);

    // Zooming out to 1 / 1.5 enlarges the disc by the inverse: 190 * 1.5 = 285. Going back to 1
    // has to give 190 again, which would fail if each zoom scaled the radius left by the one
    // before.
    room().setZoom(1 / 1.5);
    EXPECT_EQ(night->getRadius(), 285u);
    EXPECT_EQ(spot.spot()->x(), 667) << "the disc keeps its centre";
    room().setZoom(1);
    EXPECT_EQ(night->getRadius(), 190u) << "scaled from the first radius, not the last";
}

TEST_F(ScreenFilterTest, AFingerMovesTheLightByItsOwnMotionAndAnAxisStopsAtTheScreensEdge) {
    openIn(RoomGameModeType::NIGHT);
    ASSERT_FALSE(HasFatalFailure());
    const pd::Point start = disc();
    // The finger lands far from the disc: the light does not jump under it.
    finger(Pointer::Phase::Down, {200, 500});
    finger(Pointer::Phase::Move, {300, 500});
    // The finger moved from 200 to 300, so the disc moves by the same 100 from its own place.
    EXPECT_NEAR(disc().x, start.x + 100, 0.5);
    EXPECT_NEAR(disc().y, start.y, 0.5);
    // Far to the left and a little down: x would leave the screen, y moves.
    finger(Pointer::Phase::Move, {-2000, 520});
    // The step is -2300 across and 20 down. Each axis is judged alone: x is refused and keeps its
    // earlier value, not clamped to the edge, while y still takes its 20.
    EXPECT_NEAR(disc().x, start.x + 100, 0.5);
    EXPECT_NEAR(disc().y, start.y + 20, 0.5);
    finger(Pointer::Phase::Up, {-2000, 520});
}

TEST_F(ScreenFilterTest, TwoFingersPinchingTheRoomPutTheLightMidwayBetweenThem) {
    openIn(RoomGameModeType::NIGHT);
    ASSERT_FALSE(HasFatalFailure());
    finger(Pointer::Phase::Down, {400, 300}, 0);
    finger(Pointer::Phase::Down, {700, 420}, 1);
    // Both fingers move in one frame, as they do in a pinch.
    display.handleInput(Pointer{Pointer::Phase::Move, 0, 380, 300});
    finger(Pointer::Phase::Move, {720, 420}, 1);
    EXPECT_TRUE(room().isZooming());
    // Within a pixel: the pinch rescales the room after the light has moved.
    EXPECT_NEAR(disc().x, 550, 1);
    EXPECT_NEAR(disc().y, 360, 1);
    finger(Pointer::Phase::Up, {380, 300}, 0);
    finger(Pointer::Phase::Up, {720, 420}, 1);
}

TEST_F(ScreenFilterTest, ALightNearTheEdgeScrollsTheRoomTwentyATickWithinItsRangeWhileTheFingerRests) {
    openIn(RoomGameModeType::NIGHT);
    ASSERT_FALSE(HasFatalFailure());
    RoomView& port = room();
    // Doubles the content so that it is wider than the view port; otherwise there would be nothing
    // to scroll.
    port.content()->setScaleX(port.content()->scaleX() * 2);
    port.content()->setScaleY(port.content()->scaleY() * 2);
    ASSERT_GT(port.maxHorizontalScroll(), 100);
    port.setHorizontalScrollPosition(100);
    SpotFilter& spot = *filter()->spotLight();
    // Ten pixels inside the view port's left edge, converted to the filter's coordinates, with the
    // height unchanged.
    const pd::Point local = spot.globalToLocal({port.localToGlobal({0, 0}).x + 10, disc().y});
    spot.update(local.x, local.y);

    // The finger rests far from the edges, so any scrolling below comes from where the light is
    // and not from the finger.
    const pd::Point still{600, 400};
    // Moves the clock by one timer period and lets the loop fire it, without playing frames, so
    // the number of steps is known exactly.
    const auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i) {
            clock.advance(10);
            loop->turn();
        }
    };
    display.handleInput(Pointer{Pointer::Phase::Down, 0, still.x, still.y});
    // Handles the queued touch without letting time pass, which keeps the tick count clean.
    display.advanceTime(0);
    ticks(3);
    // 100 - 3 * 20 = 40. The ten further ticks would take off 200 more, but the position stops at
    // 0.
    EXPECT_FLOAT_EQ(port.horizontalScrollPosition(), 40) << "three ticks of 10 ms";
    ticks(10);
    EXPECT_FLOAT_EQ(port.horizontalScrollPosition(), 0) << "never below 0";
    display.handleInput(Pointer{Pointer::Phase::Up, 0, still.x, still.y});
    display.advanceTime(0);
    port.setHorizontalScrollPosition(50);
    ticks(10);
    EXPECT_FLOAT_EQ(port.horizontalScrollPosition(), 50) << "the end of the touch stops the scrolling";
}

TEST_F(ScreenFilterTest, ASecondGlideLeavesOneScrollTimerAndLeavingTheRoomStopsIt) {
    openIn(RoomGameModeType::NIGHT);
    ASSERT_FALSE(HasFatalFailure());
    // A shared pointer, because the view is still read after the room has closed.
    const auto port = std::dynamic_pointer_cast<RoomView>(screen->roomClip());
    port->content()->setScaleX(port->content()->scaleX() * 2);
    port->content()->setScaleY(port->content()->scaleY() * 2);
    port->setHorizontalScrollPosition(200);
    // Towards the room's left edge: the light ends near the screen's left edge.
    in.getInstance<NtfScrollToInRoom>()->dispatch(pd::Point{10, 700});
    // The same glide is asked for twice on purpose: the second has to replace the first one's
    // timer and not run beside it.
    in.getInstance<NtfScrollToInRoom>()->dispatch(pd::Point{10, 700});
    play(0.5);
    const float glided = port->horizontalScrollPosition();
    ASSERT_LT(glided, 200);
    clock.advance(5);
    loop->turn();
    // With two timers alive, one turn of the loop would take off 40 instead of 20. The `max`
    // covers a glide that ended less than one step from the edge.
    EXPECT_FLOAT_EQ(port->horizontalScrollPosition(), std::max(0.0f, glided - 20)) << "one timer, one step";

    // Moved well away from 0 before closing, so that a timer still running would have room to show
    // itself.
    port->setHorizontalScrollPosition(150);
    in.getInstance<NtfCloseRoom>()->dispatch();
    play(3);
    const float closed = port->horizontalScrollPosition();
    clock.advance(100);
    loop->turn();
    EXPECT_FLOAT_EQ(port->horizontalScrollPosition(), closed);
}

TEST_F(ScreenFilterTest, TheFlashlightLiftsTheDarknessForItsTimeAndEveryTapBesideItemsIsAMissMeanwhile) {
    openIn(RoomGameModeType::NIGHT);
    ASSERT_FALSE(HasFatalFailure());
    const auto night = filter();
    SpotFilter& spot = *night->spotLight();
    const pd::Point dark = beside();
    // Well away from the disc, so that it lies in the dark.
    spot.update(spot.globalToLocal({dark.x + 600 > 1334 ? dark.x - 600 : dark.x + 600, dark.y}).x,
                spot.globalToLocal({0, dark.y}).y);
    clearHeard();
    tap(dark);
    EXPECT_EQ(heard, std::vector<std::string>{}) << "a tap in the dark is nothing";

    in.getInstance<NtfFlashLightPowerUpActivated>()->dispatch(5000);
    EXPECT_TRUE(spot.isFlashActive());
    // Time for the darkness to fade out. The same dark point then counts as beside the items, and
    // the tap is a miss.
    play(0.5);
    EXPECT_NEAR(spot.alpha(), 0, 1e-3);
    tap(dark);
    EXPECT_EQ(heard, std::vector<std::string>{"miss"});

    clearHeard();
    // Together with the 0.5 s above this passes the 5000 ms of the flashlight. Its end is what
    // sends "flashLight on", and the darkness then needs another half second to return, to 0.95
    // and not to the 1 it started with.
    play(4.6);
    EXPECT_EQ(heard, std::vector<std::string>{"flashLight on"});
    EXPECT_FALSE(spot.isFlashActive());
    play(0.5);
    EXPECT_NEAR(spot.alpha(), 0.95, 1e-3);

    // In the light a tap beside the items is a miss again.
    const pd::Point lit = spot.globalToLocal(dark);
    // Puts the disc right on the point that was dark before.
    spot.update(lit.x, lit.y);
    clearHeard();
    tap(dark);
    EXPECT_EQ(heard, std::vector<std::string>{"miss"});
}

TEST_F(ScreenFilterTest, UnderTheLampTheCopyCoversTheRoomUntilTheFirstDragThenShowsOnlyInTheLens) {
    openIn(RoomGameModeType::ULTRAVIOLET);
    ASSERT_FALSE(HasFatalFailure());
    const auto lamp = filter<UltravioletFilterView>();
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->getRadius(), 250u);
    EXPECT_FLOAT_EQ(lamp->spotLight()->alpha(), 0.9f);
    // The copy is loaded while frames are played, so it is polled for.
    ASSERT_TRUE(until([&] {
        play(0.1);
        return lamp->clip() != nullptr;
    })) << "the copy of the room never came";
    EXPECT_NE(lamp->clip(), room().roomClip()) << "a second copy";
    EXPECT_EQ(lamp->getChildIndex(lamp->frontClip().get()), 0) << "under the lamp";
    auto* origin = dynamic_cast<pd::DisplayObjectContainer*>(lamp->clip()->getChildByName("origin"));
    ASSERT_TRUE(origin);
    // The copy lies over the real room and must not take its touches.
    EXPECT_FALSE(origin->touchable());
    int items = 0;
    for (const auto& child : origin->children()) {
        const bool item = DisplayItemMatch::followsGrammar(child->name());
        items += item ? 1 : 0;
        // Items are hidden in the copy and all else stays visible, so under the lamp the room
        // appears without its items.
        EXPECT_EQ(child->visible(), !item) << child->name();
    }
    // Without this the loop would also pass on a copy that has no items at all.
    EXPECT_GT(items, 0);
    // No mask means that nothing is cut away from the copy.
    EXPECT_EQ(lamp->frontClip()->pixelMask(), nullptr) << "before the first drag the copy covers the room";

    finger(Pointer::Phase::Down, {400, 400});
    finger(Pointer::Phase::Move, {450, 420});
    ASSERT_TRUE(lamp->lensMask());
    EXPECT_EQ(lamp->frontClip()->pixelMask(), lamp->lensMask());
    // The pivot equals the lens's radius, so the mask's position is its centre and can be
    // converted to the screen directly below.
    EXPECT_FLOAT_EQ(lamp->lensMask()->pivotX(), 250);
    const pd::Point centre = lamp->frontClip()->localToGlobal({lamp->lensMask()->x(), lamp->lensMask()->y()});
    // Unlike the night light, which moves by the finger's motion, the lens is centred on the
    // finger itself.
    EXPECT_NEAR(centre.x, 450, 0.5) << "the lens is on the finger";
    EXPECT_NEAR(centre.y, 420, 0.5);
    finger(Pointer::Phase::Up, {450, 420});
}
