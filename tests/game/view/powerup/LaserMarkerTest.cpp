#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "game/model/assets/atlas/Atlases.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/notify/NtfFindItemInRoom.h"
#include "game/notify/NtfLaserPowerUpActivated.h"
#include "game/notify/NtfPlayRoomClickMissed.h"
#include "game/notify/NtfScrollToInRoom.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/powerup/laser/IsRemovedByLaser.h"
#include "game/view/powerup/laser/LaserCross.h"
#include "game/view/powerup/laser/LaserMarkerLayer.h"
#include "game/view/powerup/laser/LaserPowerUPMediator.h"
#include "game/view/powerup/laser/LaserPowerUPView.h"
#include "game/view/powerup/laser/RemoveByClickMediator.h"
#include "game/view/powerup/laser/RemoveByLaserMediator.h"
#include "game/view/powerup/laser/RemoveType.h"
#include "game/view/powerup/laser/RoomLaserLayerMediator.h"
#include "game/view/room/RoomViewFixture.h"
#include "game/view/utils/ItemImage.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "support/PngBytes.h"

using namespace roomviewtest;

namespace {

// The pier's view port with the laser layer's markers mapped to their mediators as the
// room configuration maps them.
struct LaserMarkerTest : RoomViewFixture {
    std::shared_ptr<LaserMarkerLayer> markers;
    std::vector<std::shared_ptr<pd::DisplayObject>> found;
    std::vector<pd::Point> scrolled;

    void SetUp() override {
        RoomViewFixture::SetUp();
        if (!in.hasMapping<platform::mvc::Injector>()) in.map<platform::mvc::Injector>().toValue(in);
        if (!in.hasMapping<ActorInjector>()) in.map<ActorInjector>().asSingleton();
        // The pictures' items of the loader, and the missed taps of the room screen.
        if (!in.hasMapping<NtfAtlasItemRemoved>()) in.map<NtfAtlasItemRemoved>().asSingleton();
        in.map<Atlases>().asSingleton();
        in.getInstance<Atlases>()->register_();
        if (!in.hasMapping<NtfPlayRoomClickMissed>()) in.map<NtfPlayRoomClickMissed>().asSingleton();
        in.map<LaserMarkerLayer>().asSingleton();
        markers = in.getInstance<LaserMarkerLayer>();
        mediators->map<RoomView>().toMediator<RoomLaserLayerMediator>();
        mediators->map<LaserPowerUPView>().toMediator<LaserPowerUPMediator>();
        mediators->map<LaserPowerUPView>().toMediator<RemoveByClickMediator>();
        mediators->map<LaserPowerUPView>().toMediator<RemoveByLaserMediator>().withGuards<IsRemovedByLaser>();
        listening.push_back(in.getInstance<NtfFindItemInRoom>()->add(
            [this](const std::shared_ptr<pd::DisplayObject>& object) { found.push_back(object); }));
        listening.push_back(
            in.getInstance<NtfScrollToInRoom>()->add([this](pd::Point at) { scrolled.push_back(at); }));
    }
    void TearDown() override {
        markers.reset();
        found.clear();
        RoomViewFixture::TearDown();
    }
    // The pier ready on the stage, with the cross's picture in the application folder or not.
    void ready(bool withCross = true) {
        if (withCross) write(dir / "app/common/cross.png", testsupport::pngBytes(40, 40));
        shown();
        advance(500);
    }
    std::shared_ptr<LaserPowerUPView> mark(const std::shared_ptr<PlayRoomItemInfo>& item,
                                           LaserPowerUPView::RemoveTypes kinds = {&RemoveType::CLICK},
                                           bool active = true) {
        auto marker = std::make_shared<LaserPowerUPView>(item, std::move(kinds), active);
        view->laserLayerSprite()->addChild(marker);
        return marker;
    }
    static std::shared_ptr<ItemImage> copyOf(const LaserPowerUPView& marker) {
        return marker.numChildren() ? std::dynamic_pointer_cast<ItemImage>(marker.getChildAt(0)) : nullptr;
    }
    static std::shared_ptr<LaserCross> crossOf(const LaserPowerUPView& marker) {
        for (int i = 0; i < marker.numChildren(); ++i)
            if (auto cross = std::dynamic_pointer_cast<LaserCross>(marker.getChildAt(i))) return cross;
        return nullptr;
    }
    // Until the cross's picture has come through the loader.
    bool crossShown(const LaserPowerUPView& marker) {
        return until([&] {
            const auto cross = crossOf(marker);
            return cross && cross->crossImg();
        });
    }
    void tapOn(pd::DisplayObject& object) {
        const pd::Point at = centreOf(object);
        finger(Pointer::Phase::Down, at);
        finger(Pointer::Phase::Up, at);
    }
};

}  // namespace

TEST(LaserCrossTest, TheStartLiesOnTheLeftBottomOrRightEdgeAndTheEndStaysInsideTheArea) {
    // A 1000 × 600 screen: the left edge's lower half, then the bottom, then the right edge.
    const std::vector<std::tuple<float, pd::Point>> starts{
        {0, {0, 0}}, {300, {0, 300}}, {301, {1, 600}}, {1300, {1000, 600}}, {1600, {1000, 300}}};
    for (const auto& [s, point] : starts) {
        const pd::Point start = LaserCross::edgePoint(s, 1000, 600);
        EXPECT_FLOAT_EQ(start.x, point.x) << s;
        EXPECT_FLOAT_EQ(start.y, point.y) << s;
    }
    // A 40 × 40 picture in an area of 2560 × 1536: a quarter of the picture off the target.
    const std::vector<std::tuple<pd::Point, pd::Point>> ends{{{400, 300}, {390, 290}},
                                                             {{9, 9}, {5, 5}},
                                                             {{10, 10}, {0, 0}},
                                                             {{2580, 1556}, {2555, 1531}},
                                                             {{2570, 300}, {2560, 290}}};
    for (const auto& [target, end] : ends) {
        const pd::Point point = LaserCross::endPoint(target, 40, 40, 2560, 1536);
        EXPECT_FLOAT_EQ(point.x, end.x) << target.x << ", " << target.y;
        EXPECT_FLOAT_EQ(point.y, end.y) << target.x << ", " << target.y;
    }
}

TEST(LaserMarkerPulseTest, ACopyOfMoreThanAHundredPointsPulsesLess) {
    for (const auto& [side, factor] :
         std::vector<std::tuple<float, double>>{{50, 1.8}, {100, 1.8}, {101, 1.3}, {400, 1.3}})
        EXPECT_DOUBLE_EQ(LaserPowerUPMediator::pulseFactor(side), factor) << side;
}

// A marker holds its item and shows a glowing, pulsing copy in place of its hidden view,
// scrolls the room to it, and undoes all of it when it leaves the layer.
TEST_F(LaserMarkerTest, AMarkerHidesTheItemBehindAPulsingCopyAndUndoesItAllWhenItGoes) {
    ready();
    const auto item = listed(0);
    RoomItemView& itemView = viewOf(*item);
    ASSERT_TRUE(markers->onRoomScreen());
    opened->activeLaser = true;
    markers->addMarker(item);
    ASSERT_EQ(markers->markerCount(), 1u);
    const auto marker = std::dynamic_pointer_cast<LaserPowerUPView>(view->laserLayerSprite()->getChildAt(0));
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->active());
    EXPECT_EQ(marker->removeBy(), LaserPowerUPView::RemoveTypes{&RemoveType::CLICK});
    EXPECT_TRUE(item->isLocked());
    EXPECT_FALSE(itemView.visible());

    const auto copy = copyOf(*marker);
    ASSERT_TRUE(copy);
    const auto* glow = dynamic_cast<const pd::GlowFilter*>(copy->filter().get());
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->color(), LaserPowerUPMediator::GLOW_COLOR);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], copy);
    // The copy stands on the item's picture, in the room's content units, and pulses about
    // its centre; the room scrolls (and the night's light glides) to that centre, not to the
    // clip's origin at the corner of the tap zone.
    const pd::Rect picture = itemView.itemLayer()->getBounds(view->content().get());
    const pd::Point centre{picture.x + picture.width / 2, picture.y + picture.height / 2};
    EXPECT_NEAR(copy->x(), centre.x, 1);
    EXPECT_NEAR(copy->y(), centre.y, 1);
    const pd::Rect drawn = copy->item->getBounds(view->content().get());
    EXPECT_NEAR(drawn.x, picture.x, 1);
    EXPECT_NEAR(drawn.y, picture.y, 1);
    EXPECT_NEAR(drawn.width, picture.width, 1);
    ASSERT_EQ(scrolled.size(), 1u);
    EXPECT_NEAR(scrolled[0].x, centre.x, 1);
    EXPECT_NEAR(scrolled[0].y, centre.y, 1);

    const float ownScaleY = copy->scaleY();
    const pd::Rect size = copy->getBounds(marker.get());
    const double factor = LaserPowerUPMediator::pulseFactor(std::max(size.width, size.height));
    frame(0.4);
    EXPECT_NEAR(copy->scaleY(), factor, 0.01);
    EXPECT_NEAR(copy->scaleX(), factor, 0.01);
    const pd::Rect grown = copy->item->getBounds(view->content().get());
    EXPECT_NEAR(grown.x + grown.width / 2, centre.x, 1) << "grown about the picture's centre";
    EXPECT_NEAR(grown.y + grown.height / 2, centre.y, 1);
    frame(0.4);
    EXPECT_NEAR(copy->scaleY(), ownScaleY, 0.01) << "and back";

    ASSERT_TRUE(crossShown(*marker));
    const auto cross = crossOf(*marker);
    markers->removeMarkers();
    EXPECT_EQ(markers->markerCount(), 0u);
    EXPECT_EQ(marker->parent(), nullptr);
    EXPECT_TRUE(itemView.visible());
    EXPECT_FALSE(item->isLocked());
    EXPECT_FALSE(opened->activeLaser);
    EXPECT_FALSE(display.juggler().contains(cross.get())) << "the cross left the frame loop";
    EXPECT_FALSE(display.juggler().containsTweens(copy)) << "the copy's pulse stopped";
}

// The cross flies in from an edge of the screen in three legs of half a second to a
// quarter of its picture off the item, pulses there, and turns by the same angle every
// frame, however long the frame.
TEST_F(LaserMarkerTest, TheCrossFliesInThreeLegsToTheItemAndSpinsEveryFrame) {
    ready();
    const auto item = listed(0);
    const auto marker = mark(item);
    ASSERT_TRUE(crossShown(*marker));
    const auto cross = crossOf(*marker);
    EXPECT_FALSE(cross->touchable());
    const auto image = cross->crossImg();
    EXPECT_FLOAT_EQ(image->pivotX(), 20);
    EXPECT_FLOAT_EQ(cross->x(), cross->path()[0].x);
    EXPECT_FLOAT_EQ(cross->y(), cross->path()[0].y);
    // The start is on an edge of the screen.
    const pd::Point start = marker->localToGlobal(cross->path()[0]);
    EXPECT_TRUE(std::abs(start.x) < 0.5f || std::abs(start.x - 1334) < 0.5f || std::abs(start.y - 750) < 0.5f)
        << start.x << ", " << start.y;

    const float turned = image->rotation();
    frame(0.5);
    EXPECT_NEAR(image->rotation(), turned + LaserCross::SPIN, 1e-4);
    EXPECT_EQ(cross->step(), 1);
    EXPECT_NEAR(cross->x(), cross->path()[1].x, 0.5);
    frame(0.5);
    frame(0.5);
    EXPECT_TRUE(cross->arrived());
    EXPECT_NEAR(cross->x(), cross->path()[3].x, 0.5);
    EXPECT_NEAR(cross->y(), cross->path()[3].y, 0.5);
    const pd::Rect picture = viewOf(*item).itemLayer()->getBounds(view->content().get());
    const pd::Point end =
        LaserCross::endPoint({picture.x + picture.width / 2, picture.y + picture.height / 2}, 40, 40,
                             view->contentBoundsWidth(), view->contentBoundsHeight());
    EXPECT_NEAR(cross->path()[3].x, end.x, 1);
    EXPECT_NEAR(cross->path()[3].y, end.y, 1);

    // Out to 1.7 and back in 0.8 s, then a rest of 0.8 s, and again.
    frame(0.4);
    EXPECT_NEAR(image->scaleX(), LaserCross::PULSE_SCALE, 0.01);
    frame(0.4);
    EXPECT_NEAR(image->scaleX(), 1, 0.01);
    frame(0.4);
    EXPECT_NEAR(image->scaleX(), 1, 0.01) << "resting";
    frame(0.4);
    frame(0.4);
    EXPECT_NEAR(image->scaleX(), LaserCross::PULSE_SCALE, 0.01);
    EXPECT_EQ(cross->path().size(), 4u);
}

// The two markers of an item and its twin fly crosses of their own random paths.
TEST_F(LaserMarkerTest, TwoMarkersFlyTwoCrossesOnPathsOfTheirOwn) {
    ready();
    const auto first = mark(listed(0));
    const auto second = mark(listed(1));
    ASSERT_TRUE(crossShown(*first));
    ASSERT_TRUE(crossShown(*second));
    const auto a = crossOf(*first)->path();
    const auto b = crossOf(*second)->path();
    EXPECT_FALSE(a[0].x == b[0].x && a[0].y == b[0].y && a[1].x == b[1].x);
}

// In a mirrored room the copy and the cross's picture are mirrored, and the copy stays so
// while it pulses.
TEST_F(LaserMarkerTest, InAMirroredRoomTheCopyAndTheCrossAreMirrored) {
    ready();
    view->flipRoom();
    const auto marker = mark(listed(0));
    const auto copy = copyOf(*marker);
    ASSERT_TRUE(copy);
    // Mirrored about its own centre, it still covers the mirrored picture.
    const pd::Rect picture = viewOf(*listed(0)).itemLayer()->getBounds(view->content().get());
    const pd::Rect drawn = copy->item->getBounds(view->content().get());
    EXPECT_NEAR(drawn.x, picture.x, 1);
    EXPECT_NEAR(drawn.y, picture.y, 1);
    EXPECT_NEAR(drawn.width, picture.width, 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_LT(copy->scaleX(), 0) << "frame " << i;
        frame(0.15);
    }
    ASSERT_TRUE(crossShown(*marker));
    EXPECT_LT(crossOf(*marker)->crossImg()->scaleX(), 0);
    frame(2);
    EXPECT_LT(crossOf(*marker)->crossImg()->scaleX(), 0) << "while it pulses";
}

// A tap of one finger on the copy clicks the item, stops the laser's pulse, shows the click
// and goes no further; two fingers at once or the second tap of a double tap click nothing.
TEST_F(LaserMarkerTest, OneFingerOnTheCopyClicksTheItemTwoFingersOrADoubleTapDoNot) {
    ready(false);
    // Shown but not listed: the item's own view takes no taps.
    const auto item = info->items().at(0);
    item->setVisible(true);
    int roomTouches = 0;
    auto touches =
        view->addScopedEventListener<pd::TouchEvent>(pd::TouchEvent::TOUCH, [&](pd::TouchEvent& event) {
            if (event.getTouch(view.get(), pd::TouchPhase::Began)) ++roomTouches;
        });
    const auto first = mark(item);
    const pd::Point at = centreOf(*copyOf(*first));
    display.handleInput(Pointer{Pointer::Phase::Down, 0, at.x, at.y});
    display.handleInput(Pointer{Pointer::Phase::Down, 1, at.x + 5, at.y});
    frame();
    finger(Pointer::Phase::Up, at, 0);
    finger(Pointer::Phase::Up, {at.x + 5, at.y}, 1);
    EXPECT_EQ(clicks(), Strings{});
    EXPECT_NE(first->parent(), nullptr);
    frame(1);

    // The first tap of a double tap lands before the marker is there.
    markers->removeMarkers();
    finger(Pointer::Phase::Down, at);
    finger(Pointer::Phase::Up, at);
    const auto second = mark(item);
    finger(Pointer::Phase::Down, at);
    finger(Pointer::Phase::Up, at);
    EXPECT_EQ(clicks(), Strings{});
    EXPECT_NE(second->parent(), nullptr);
    frame(1);

    roomTouches = 0;
    finger(Pointer::Phase::Down, at);
    finger(Pointer::Phase::Up, at);
    EXPECT_EQ(clicks(), (Strings{"clicked " + item->clipName(), "power-up laser off", "effect click"}));
    EXPECT_EQ(roomTouches, 0) << "the tap went no further than the marker";
    EXPECT_EQ(second->parent(), nullptr) << "its own item was clicked";
    EXPECT_TRUE(viewOf(*item).visible());
    EXPECT_FALSE(item->isLocked());
}

// An active marker ends on a click of its own item only; an inactive one on any click and
// any missed tap; a marker that lists LASER gives way to the laser used on its item again,
// the laser's own markers do not.
TEST_F(LaserMarkerTest, EachMarkerEndsByItsOwnRules) {
    ready(false);
    const auto item = listed(0);
    const auto other = listed(1);
    const auto clicked = in.getInstance<NtfPlayRoomItemClicked>();
    const auto missed = in.getInstance<NtfPlayRoomClickMissed>();
    const auto lasered = in.getInstance<NtfLaserPowerUpActivated>();

    const auto active = mark(item);
    const auto inactive = mark(other, {&RemoveType::CLICK}, false);
    missed->dispatch(std::make_shared<pd::Touch>(0));
    EXPECT_EQ(inactive->parent(), nullptr);
    EXPECT_NE(active->parent(), nullptr);
    clicked->dispatch(other);
    EXPECT_NE(active->parent(), nullptr);
    lasered->dispatch(item);
    EXPECT_NE(active->parent(), nullptr) << "the laser's own markers stay";

    const auto byLaser = mark(other, {&RemoveType::LASER, &RemoveType::TIME}, true);
    lasered->dispatch(item);
    EXPECT_NE(byLaser->parent(), nullptr);
    lasered->dispatch(other);
    EXPECT_EQ(byLaser->parent(), nullptr);
    EXPECT_FALSE(other->isLocked());

    clicked->dispatch(item);
    EXPECT_EQ(active->parent(), nullptr);
    EXPECT_FALSE(item->isLocked());
    EXPECT_EQ(markers->markerCount(), 0u);
}

// Without its picture the marker goes on without a cross; a marker gone before the picture
// arrives lets the request go with its cross.
TEST_F(LaserMarkerTest, WithoutTheCrossPictureTheMarkerStillWorksAndAnEarlyEndReleasesTheRequest) {
    ready(false);
    const auto item = listed(0);
    const auto marker = mark(item);
    EXPECT_FALSE(crossShown(*marker));
    tapOn(*copyOf(*marker));
    EXPECT_EQ(clicks(), (Strings{"clicked " + item->clipName(), "power-up laser off", "effect click"}));
    EXPECT_EQ(marker->parent(), nullptr);

    write(dir / "app/common/cross.png", testsupport::pngBytes(40, 40));
    const auto early = mark(item);
    const auto cross = crossOf(*early);
    ASSERT_TRUE(cross);
    markers->removeMarkers();
    advance(100);
    for (int i = 0; i < 20; ++i) advance(10);
    EXPECT_FALSE(cross->crossImg()) << "the request went with the marker";
    EXPECT_FALSE(display.juggler().contains(cross.get()));
}
