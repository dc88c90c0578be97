/*
 * Exercises the pinch zoom of screen contents, from the arithmetic of one zoom step to whole
 * finger gestures. Stubs stand in for the room and the map: they record what the zoom tells them
 * and let a test choose what they answer. Some tests call the zoom directly, with scale() setting
 * the new zoom and updatePosition() then applying it to the content and its scroll. Others feed
 * pointer and key events to a display list and run frames, which also drive the tweens of the
 * opening and centring animations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/TweenAnimationUtils.h"
#include "game/view/map/ICaseContentView.h"
#include "game/view/room/GestureEvent.h"
#include "game/view/room/IRoomItemView.h"
#include "game/view/room/IRoomView.h"
#include "game/view/screen/content/ScreenContent.h"
#include "game/view/utils/MapPinchZoom.h"
#include "game/view/utils/PinchZoom.h"
#include "game/view/utils/RoomPinchZoom.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

using namespace game;
using platform::display::Point;
using platform::display::Quad;
using platform::display::Sprite;
using Pointer = platform::runtime::PointerEvent;

namespace {

constexpr float VIEW_W = 1334;
constexpr float VIEW_H = 750;

// A screen content of the view port's size showing a background of the given size.
template <class Base>
std::shared_ptr<Base> withBackground(float width, float height) {
    // The content has the view port's size and the background is larger or smaller, which decides
    // how far it can scroll. A background of 2000 by 1200 at scale 1 leaves 2000 - 1334 = 666
    // across and 1200 - 750 = 450 down.
    auto content = std::make_shared<Base>();
    content->setWidth(VIEW_W);
    content->setHeight(VIEW_H);
    content->addClip(std::make_shared<Quad>(width, height));
    return content;
}

// A room that counts the scroll switches and keeps the zooms it is told. Tests set its item names
// and running tutorial directly.
class RoomStub : public ScreenContent, public IRoomView {
public:
    void scrollON() override { ++scrollOns; }
    void scrollOFF() override {
        ++scrollOffs;
        // Switching the scroll off also halts a scroll under way, so a drag begun by the first
        // finger does not go on during the pinch.
        stopScrolling();
    }
    bool isZooming() const override { return zooming; }
    void setIsZooming(bool value) override { zooming = value; }
    void setZoom(double zoom) override { toldZooms.push_back(zoom); }
    platform::display::DisplayObject* laserLayer() const override { return laser.get(); }
    platform::display::DisplayObjectContainer* origin() const override { return originClip.get(); }
    std::vector<std::string> availableItemClipNames() const override { return items; }
    bool isTutorialRunning(const std::string& name) const override { return name == runningTutorial; }

    std::shared_ptr<Sprite> laser = std::make_shared<Sprite>();
    // The origin is a child of the content root, so items placed in it scale and scroll with the
    // zoomed content.
    std::shared_ptr<Sprite> originClip = content()->addChild(std::make_shared<Sprite>());
    std::vector<std::string> items;
    std::string runningTutorial;
    int scrollOns = 0;
    int scrollOffs = 0;
    bool zooming = false;
    std::vector<double> toldZooms;
};

// Finds its picture as the child named "item", which the tutorial test adds. The original clip
// stays null.
class ItemStub : public Sprite, public IRoomItemView {
public:
    platform::display::DisplayObject* itemLayer() const override { return getChildByName("item"); }
    const std::shared_ptr<platform::display::DisplayObject>& originalClip() const override { return _clip; }

private:
    std::shared_ptr<platform::display::DisplayObject> _clip;
};

// A map whose scroll limits follow the zoom it was last told, so a zoom that is not passed on
// shows up as a wrong limit.
class MapStub : public ScreenContent, public ICaseContentView {
public:
    // The background is the content's first clip.
    int maxHorizontalScroll() override { return static_cast<int>(backgroundWidth() * zoom - VIEW_W); }
    int maxVerticalScroll() override { return static_cast<int>(backgroundHeight() * zoom - VIEW_H); }
    void unscaleChildren(double value, double) override { zoom = value; }
    const std::function<void()>& callBack() const override { return ready; }

    // The bounds are taken in the content's own space, so they leave out the content's scale and
    // the limits above multiply by the zoom just once.
    float backgroundWidth() const { return content()->getChildAt(0)->getBounds(content().get()).width; }
    float backgroundHeight() const { return content()->getChildAt(0)->getBounds(content().get()).height; }

    double zoom = 1;
    std::function<void()> ready;
};

class PinchZoomTest : public ::testing::Test {
protected:
    // Tweens are put on this display's juggler, so they advance with frame(). TearDown unhooks it
    // before the display is destroyed.
    void SetUp() override { TweenAnimationUtils::useJuggler(&display.juggler()); }
    void TearDown() override { TweenAnimationUtils::useJuggler(nullptr); }

    void frame() { display.advanceTime(1.0 / 60); }
    void settle(double seconds) {
        // Runs one frame more than the whole frames in the given time, so a tween of exactly that
        // length has finished.
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) frame();
    }
    // The frame after the input lets the display process this touch before the next one comes.
    void finger(Pointer::Phase phase, int id, Point at) {
        display.handleInput(Pointer{phase, id, at.x, at.y});
        frame();
    }
    void key(bool ctrl, bool shift) {
        display.handleInput(platform::runtime::KeyEvent{true, "z", ctrl, shift, false});
        frame();
    }
    // Its content root at scale 1, the start scale of the zoom.
    std::shared_ptr<RoomStub> roomOnStage() {
        auto room = display.stage().addChild(withBackground<RoomStub>(2000, 1200));
        room->content()->setScale(1);
        return room;
    }

    test::ViewPortRoot root{static_cast<int>(VIEW_W), static_cast<int>(VIEW_H)};
    platform::display::DisplayList display{static_cast<int>(VIEW_W), static_cast<int>(VIEW_H)};
};

}  // namespace

TEST_F(PinchZoomTest, AStepAddsTheRelativeChangeAndIsDroppedWholePastALimit) {
    enum Kind { Base, Room, Map };
    struct Case {
        std::string what;
        Kind kind;
        double minZoom, maxZoom, startZoom, step, expected;
    };
    // A step adds its difference from 1 to the zoom instead of multiplying: 1.2 with a step of 1.1
    // gives 1.3, not 1.32. With 1.45 and 1.08 the sum 1.53 passes the maximum 1.5, so the zoom
    // stays at 1.45. The map cuts 1.2456 to 1.245. The room cuts to hundredths, and since 1.15 *
    // 100 is just under 115 in a double, even a step of 1.0 turns 1.15 into 1.14.
    const std::vector<Case> cases{
        {"a step within the limits", Base, 0.5, 3, 1.2, 1.1, 1.3},
        {"a step past the maximum is not clamped to it", Base, 0.5, 1.5, 1.45, 1.08, 1.45},
        {"the map truncates to thousandths", Map, 0.5, 1.5, 1.2, 1.0456, 1.245},
        {"the map's step past the maximum", Map, 0.5, 1.5, 1.45, 1.08, 1.45},
        {"a friend's map whose cover zoom exceeds its maximum", Map, 1.1, 0.9, 0.9, 1.05, 0.9},
        {"the room truncates a small step away", Room, 0.5, 2, 1.0, 1.004, 1.0},
        {"the room's truncation of 1.15", Room, 0.5, 2, 1.15, 1.0, 1.14},
        {"the room's step below the minimum", Room, 1, 2, 1.05, 0.9, 1.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<PinchZoom> zoom;
        std::shared_ptr<RoomStub> room;
        if (c.kind == Base)
            zoom = std::make_unique<PinchZoom>(withBackground<ScreenContent>(2000, 1200), c.minZoom,
                                               c.maxZoom, c.startZoom);
        if (c.kind == Map)
            zoom = std::make_unique<MapPinchZoom>(withBackground<MapStub>(2000, 1200), c.minZoom, c.maxZoom,
                                                  c.startZoom);
        if (c.kind == Room) {
            room = withBackground<RoomStub>(2000, 1200);
            zoom = std::make_unique<RoomPinchZoom>(room, c.minZoom, c.maxZoom, c.startZoom);
        }
        zoom->scale(c.step);
        EXPECT_NEAR(zoom->currentZoom(), c.expected, 1e-9);
        if (room) {
            // The room is told the resulting zoom even when the step was dropped or cut away, so
            // it hears the old value again.
            ASSERT_EQ(room->toldZooms.size(), 1u) << "the room view is told every step";
            EXPECT_NEAR(room->toldZooms.back(), c.expected, 1e-9);
        }
    }
}

TEST_F(PinchZoomTest, ThePointBetweenTheFingersStaysUnderThem) {
    auto content = display.stage().addChild(withBackground<ScreenContent>(2000, 1200));
    content->content()->setScale(0.5f);  // the start scale multiplies the zoom
    PinchZoom zoom(content, 0.5, 3, 1);
    zoom.scale(2);
    // The middle of the fingers is (500, 300). At scale 0.5 it lay over the content point (1000,
    // 600), which at scale 1 needs a scroll of 1000 - 500 = 500 and 600 - 300 = 300 to stay there.
    zoom.updatePosition({400, 300}, {600, 300});
    EXPECT_FLOAT_EQ(content->content()->scaleX(), 1);
    EXPECT_EQ(content->horizontalScrollPosition(), 500);
    EXPECT_EQ(content->verticalScrollPosition(), 300);
    const Point under = content->content()->localToGlobal({1000, 600});
    EXPECT_NEAR(under.x, 500, 1);
    EXPECT_NEAR(under.y, 300, 1);

    // Out to 0.75 around the corner would need a scroll of (875, 525): clamped.
    zoom.scale(0.5);
    zoom.updatePosition({0, 0}, {0, 0});
    // The step of 0.5 takes 0.5 off the zoom of 2, and 1.5 times the start scale of 0.5 is 0.75.
    EXPECT_FLOAT_EQ(content->content()->scaleX(), 0.75f);
    // At this scale the background measures 1500 by 900, so the scroll can go no further than 166
    // across and 150 down.
    EXPECT_EQ(content->horizontalScrollPosition(), 1500 - 1334);
    EXPECT_EQ(content->verticalScrollPosition(), 900 - 750);
}

TEST_F(PinchZoomTest, KeysStepTheRoomByATenthTowardsThePointer) {
    auto room = roomOnStage();
    RoomPinchZoom zoom(room, 0.5, 2, 1.2);
    // The room starts its opening animation when the zoom is made, so that is let finish before
    // the keys are tried.
    settle(PinchZoom::OPENING_SECONDS);
    for (const auto& [ctrl, expected] :
         std::vector<std::pair<bool, double>>{{true, 1.1}, {true, 1.0}, {false, 1.1}}) {
        // With Ctrl the key z zooms out by 0.1, with Shift it zooms in by 0.1.
        key(ctrl, !ctrl);
        EXPECT_NEAR(zoom.currentZoom(), expected, 1e-9);
    }
    EXPECT_FLOAT_EQ(room->content()->scaleX(), 1.1f);
}

TEST_F(PinchZoomTest, ASingleTouchThatBarelyMovesIsARoomTap) {
    struct Case {
        std::string what;
        int moves;
        float drift;
        bool tap;
    };
    // Both limits are tried at their edge: 19 moves and a drift of 20 pixels still make a tap,
    // while one more of either does not.
    for (const Case& c : std::vector<Case>{{"19 moves, 20 pixels", 19, 20, true},
                                           {"20 moves", 20, 20, false},
                                           {"21 pixels", 19, 21, false}}) {
        SCOPED_TRACE(c.what);
        auto room = roomOnStage();
        RoomPinchZoom zoom(room, 0.5, 2, 1);
        settle(PinchZoom::OPENING_SECONDS);
        int taps = 0;
        zoom.addEventListener<GestureEvent>(GestureEvent::GESTURE_END, [&](GestureEvent& e) {
            ++taps;
            EXPECT_EQ(e.touch().id(), 0);
        });
        // Set beforehand so that the check after the release shows the flag being cleared. The
        // scroll must be switched on again too, tap or not.
        room->zooming = true;
        finger(Pointer::Phase::Down, 0, {300, 300});
        for (int i = 1; i <= c.moves; ++i)
            finger(Pointer::Phase::Move, 0, {300 + c.drift * static_cast<float>(i) / c.moves, 300});
        finger(Pointer::Phase::Up, 0, {300 + c.drift, 300});
        EXPECT_EQ(taps, c.tap ? 1 : 0);
        EXPECT_GT(room->scrollOns, 0);
        EXPECT_FALSE(room->zooming);
        room->removeFromParent(true);
    }
}

TEST_F(PinchZoomTest, TwoFingersStopTheRoomsScrollAndZoomItWithItsLaserLayer) {
    auto room = roomOnStage();
    RoomPinchZoom zoom(room, 0.5, 2, 1);
    settle(PinchZoom::OPENING_SECONDS);
    finger(Pointer::Phase::Down, 0, {500, 300});
    finger(Pointer::Phase::Down, 1, {700, 300});
    // Both moves are handed over before one frame runs, so the pinch is a single step of 300 / 200
    // = 1.5. Steps add up, so 250 / 200 followed by 300 / 250 would make 1.45 instead.
    display.handleInput(Pointer{Pointer::Phase::Move, 0, 450, 300});  // 200 -> 300 apart
    display.handleInput(Pointer{Pointer::Phase::Move, 1, 750, 300});
    frame();
    EXPECT_TRUE(room->zooming);
    EXPECT_GT(room->scrollOffs, 0);
    EXPECT_NEAR(zoom.currentZoom(), 1.5, 1e-9);
    EXPECT_FLOAT_EQ(room->content()->scaleX(), 1.5f);
    // The laser layer is not a child of the content root here, so it does not inherit the scale
    // and has to be given it.
    EXPECT_FLOAT_EQ(room->laser->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(room->laser->scaleY(), 1.5f);
    EXPECT_GT(room->horizontalScrollPosition(), 0);

    zoom.scale(0.5);  // exactly 1 again
    // Back at the start scale, both scroll positions return to 0 even with the fingers far from
    // the corner.
    zoom.updatePosition({900, 600}, {900, 600});
    EXPECT_EQ(room->horizontalScrollPosition(), 0);
    EXPECT_EQ(room->verticalScrollPosition(), 0);
}

TEST_F(PinchZoomTest, TheZoomTutorialZoomsTowardsTheRoomsFirstItem) {
    // The item's picture is centred on (1050, 650) whether it lies at its clip's origin or
    // inside the clip, away from an origin at the corner of a larger tap zone.
    for (const Point inClip : {Point{0, 0}, Point{35, 25}}) {
        SCOPED_TRACE(inClip.x);
        auto room = roomOnStage();
        auto item = room->originClip->addChild(std::make_shared<ItemStub>());
        item->setName("key");
        // The clip moves back by as much as its picture is moved inside it, so the picture covers
        // (1000, 600) to (1100, 700) in both rounds.
        item->setPosition(1000 - inClip.x, 600 - inClip.y);
        auto layer = item->addChild(std::make_shared<Quad>(100, 100));
        layer->setName("item");
        layer->setPosition(inClip.x, inClip.y);
        // There is no clip named "lamp", so the target has to come from the first name.
        room->items = {"key", "lamp"};
        RoomPinchZoom zoom(room, 0.5, 2, 1);
        settle(PinchZoom::OPENING_SECONDS);
        room->runningTutorial = RoomPinchZoom::ZOOM_TUTOR;
        zoom.scale(1.5);
        // The picture's centre less half its width by the view port's share of the
        // content: (1016.65, 650), kept where it is as the content grows by 1.5.
        for (const Point fingers : {Point{100, 100}, Point{1200, 700}}) {
            zoom.updatePosition(fingers, fingers);
            // Half the picture's width times the view port's share is 50 * 1334 / 2000 = 33.35,
            // hence 1050 - 33.35 = 1016.65. Growing by 1.5 moves that point by half its distance,
            // 508.3, cut to 508, and 650 gives 325. Two finger places far apart give the same
            // scroll, so the fingers do not count.
            EXPECT_EQ(room->horizontalScrollPosition(), 508);
            EXPECT_EQ(room->verticalScrollPosition(), 325);
            // Scroll and scale are put back so that the second finger place starts from the same
            // state. The zoom itself stays at 1.5.
            room->setHorizontalScrollPosition(0);
            room->setVerticalScrollPosition(0);
            room->content()->setScale(1);
        }
        room->items.clear();  // nothing to point at: the fingers count
        zoom.updatePosition({0, 0}, {0, 0});
        EXPECT_EQ(room->horizontalScrollPosition(), 0);
        room->removeFromParent(true);
    }
}

TEST_F(PinchZoomTest, TheOpeningAnimationSettlesFromCloserAndCallsTheMapOnce) {
    auto room = roomOnStage();
    RoomPinchZoom roomZoom(room, 0.5, 2, 1);
    EXPECT_FLOAT_EQ(room->scaleX(), 1.2f) << "the room plays it at once";
    // The scale of 1.2 is centred on the middle of the view: x is 667 - 800.4 = -133.4 and y is
    // 375 - 450 = -75. Without this shift the room would grow out of its top left corner.
    EXPECT_FLOAT_EQ(room->x(), 667 - 667 * 1.2f);
    EXPECT_FLOAT_EQ(room->y(), 375 - 375 * 1.2f);
    settle(PinchZoom::OPENING_SECONDS - 0.1);
    EXPECT_GT(room->scaleX(), 1.0f);
    settle(0.1);
    EXPECT_FLOAT_EQ(room->scaleX(), 1);
    EXPECT_FLOAT_EQ(room->x(), 0);

    auto map = display.stage().addChild(withBackground<MapStub>(2000, 1200));
    int ready = 0;
    map->ready = [&] { ++ready; };
    MapPinchZoom mapZoom(map, 0.7, 1.5, 1.2);
    // The room's animation began in the constructor, while the map's is started by this call and
    // reports its end through the map's callback.
    mapZoom.animateZoom();
    settle(PinchZoom::OPENING_SECONDS + 1);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(display.juggler().numObjects(), 0u);

    mapZoom.animateZoom();
    settle(1);
    // Disposing falls part way through the second animation. Its tween must leave the juggler and
    // the callback must not run again.
    mapZoom.dispose();
    settle(PinchZoom::OPENING_SECONDS);
    EXPECT_EQ(ready, 1) << "a disposed zoom drops the completion";
    EXPECT_EQ(display.juggler().numObjects(), 0u);
}

TEST_F(PinchZoomTest, TheMapShowsAtScaleOneUntilItsFirstCentring) {
    auto map = withBackground<MapStub>(2000, 1200);
    // A scale left over from before shows that the constructor sets the content to 1 itself.
    map->content()->setScale(2);
    MapPinchZoom zoom(map, 0.7, 1.5, 1.2);
    EXPECT_FLOAT_EQ(map->content()->scaleX(), 1);

    zoom.updateToLocalPosition({1000, 600}, false);
    EXPECT_FLOAT_EQ(map->content()->scaleX(), 1.2f);
    EXPECT_DOUBLE_EQ(map->zoom, 1.2) << "the map content is told the zoom";
    // The point (1000, 600) lies at (1200, 720) at zoom 1.2. Bringing it to the middle of the view
    // takes 1200 - 667 = 533 and 720 - 375 = 345.
    EXPECT_EQ(map->horizontalScrollPosition(), 533);
    EXPECT_EQ(map->verticalScrollPosition(), 345);

    zoom.updateToLocalPosition({5000, 0}, true);
    EXPECT_EQ(map->horizontalScrollPosition(), 533) << "animated";
    settle(MapPinchZoom::CENTRING_SECONDS);
    // Centring x = 5000 would need 6000 - 667 = 5333, far past the limit of 1066. For y = 0 it
    // would need -375, which becomes 0.
    EXPECT_EQ(map->horizontalScrollPosition(), 2400 - 1334) << "clamped to the map's limit";
    EXPECT_EQ(map->verticalScrollPosition(), 0);
}

TEST_F(PinchZoomTest, AMapZoomThatWouldUncoverTheViewFallsBackToTheLastCoveringOne) {
    // A background of 1000 x 600 covers the view port of 1334 x 750 from a zoom of 1.334.
    auto map = withBackground<MapStub>(1000, 600);
    MapPinchZoom zoom(map, 1.0, 1.5, 1.1);
    struct Step {
        double step, zoom;
    };
    // Before any zoom has covered the view, the fall-back is the minimum, never 0.
    for (const Step& s : std::vector<Step>{{1.0, 1.0}, {1.4, 1.4}, {0.8, 1.4}, {1.1, 1.5}}) {
        SCOPED_TRACE(s.step);
        zoom.scale(s.step);
        zoom.updatePosition({667, 375}, {667, 375});
        // The fall-back has to reach the zoom's own value, the content's scale and the map's
        // limits alike, or the next step and the scroll range would disagree with what is shown.
        EXPECT_NEAR(zoom.normalZoom(), s.zoom, 1e-9);
        EXPECT_NEAR(map->content()->scaleX(), s.zoom, 1e-6);
        EXPECT_NEAR(map->zoom, s.zoom, 1e-9);
    }
}
