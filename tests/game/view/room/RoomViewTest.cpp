/*
 * Drives a RoomView on a test display and checks what it builds, when it announces itself and
 * which touches it accepts. The fixture tests open a room, move the clock with advance() or
 * frame(), send pointers with drag() or finger(), and compare the lines collected in heard, where
 * order is part of the expectation. Later tests render into a HeadlessSurface and compare pixels
 * or count mask redraws. Two plain tests run without the fixture and lend TweenAnimationUtils a
 * juggler of their own, which is taken back before they end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "RoomViewFixture.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/room/roomMode/RoomModeFilter.h"
#include "game/model/room/roomMode/StackMode.h"
#include "game/model/room/roomMode/ViewPortRoomMode.h"
#include "game/view/room/ISpotlight.h"
#include "game/view/room/stack/ItemMixedWordsRenderView.h"
#include "game/view/room/stack/ItemShadowRendererMediator.h"
#include "game/view/room/stack/ItemShadowRendererView.h"
#include "game/view/room/stack/ItemWordInvisibleInkRendererView.h"
#include "game/view/room/stack/ItemWordRendererView.h"
#include "platform/display/FilterChain.h"
#include "platform/display/PixelMaskContainer.h"
#include "platform/display/Sprite.h"
#include "platform/render/HeadlessSurface.h"

using namespace roomviewtest;

namespace {
using RoomViewTest = RoomViewFixture;
}  // namespace

// Follows one room from opening to closing. Each axis is fitted separately, so 1334 by 600 gives
// scales of about 0.521 and 0.391 and the room's proportions are not kept.
TEST_F(RoomViewTest, BuildsThePierStretchedToTheViewAndAnnouncesItReadyHalfASecondLater) {
    RoomView& room = shown(1334, 600);
    // Once by the opening, once by the view port.
    EXPECT_EQ(heard, (Strings{"opened", "opened"}));

    EXPECT_FLOAT_EQ(room.contentBoundsWidth(), 2560);
    EXPECT_FLOAT_EQ(room.contentBoundsHeight(), 1536);
    EXPECT_FLOAT_EQ(room.content()->scaleX(), 1334.0f / 2560);
    EXPECT_FLOAT_EQ(room.content()->scaleY(), 600.0f / 1536);
    EXPECT_FLOAT_EQ(room.laserLayerSprite()->scaleY(), room.content()->scaleY());
    // At zoom 1 the room does not scroll either way.
    EXPECT_FLOAT_EQ(room.maxHorizontalScrollPosition(), 0);
    EXPECT_FLOAT_EQ(room.maxVerticalScrollPosition(), 0);

    // Every child of "origin" but the item views is untouchable and hidden; each placed
    // item has its view, a masked one showing through its mask.
    pd::DisplayObjectContainer& origin = *room.origin();
    int itemViews = 0;
    for (const auto& child : origin.children()) {
        if (std::dynamic_pointer_cast<RoomItemView>(child)) {
            ++itemViews;
            continue;
        }
        EXPECT_FALSE(child->touchable()) << child->name();
        EXPECT_FALSE(child->visible()) << child->name();
    }
    EXPECT_EQ(itemViews, 24);
    // The pier's masks: the spyglass asks for one, and the pieces drawn in front of the
    // items give one to each variant they cover. Each view shows through its own.
    int maskedByScenery = 0, unmasked = 0;
    for (const auto& item : info->items()) {
        RoomItemView& itemView = viewOf(*item);
        // A mask is found by the item's name and id joined with an underscore. The view's flag has
        // to agree with that child both ways: no mask without the flag, no flag without the mask.
        const bool hasMask = origin.getChildByName("mask:" + item->name() + "_" + item->id()) != nullptr;
        EXPECT_EQ(itemView.isMasked, hasMask) << item->clipName();
        if (item->name() == "pier:spyglass") {
            EXPECT_TRUE(itemView.isMasked) << item->clipName();
        }
        // The conditions count as 0 or 1. The spyglass is left out because it asks for a mask
        // itself, and counting it would let the check below pass without any scenery mask.
        maskedByScenery += hasMask && item->name() != "pier:spyglass";
        unmasked += !hasMask;
        EXPECT_EQ(itemView.name(), item->clipName());
    }
    EXPECT_GT(maskedByScenery, 0) << "no item lies behind a piece in front";
    EXPECT_GT(unmasked, 0);
    // The back lies under the room, stretched to the bounds, and is the substrate's picture.
    ASSERT_NE(room.back(), nullptr);
    EXPECT_EQ(room.content()->getChildAt(0), room.back());
    EXPECT_FLOAT_EQ(room.back()->width(), 2560);
    EXPECT_NE(room.substrate(), nullptr);

    // The wait is pinned from both sides: at 499 ms nothing new is heard, and one more millisecond
    // brings ready and then first play.
    advance(499);
    EXPECT_EQ(heard, (Strings{"opened", "opened"}));
    advance(1);
    EXPECT_EQ(heard, (Strings{"opened", "opened", "ready", "first play"}));

    display.stage().removeChild(view.get());
    EXPECT_EQ(heard.back(), "closed");
    EXPECT_EQ(info->roomProfile(), nullptr);
}

// The room leaves the stage at 200 ms and the clock then runs to 1200 ms, past the 500 ms mark.
// Closing has to drop the pending announcement, or it would arrive for a room that is gone.
TEST_F(RoomViewTest, ARoomClosedBeforeItIsReadyIsNeverAnnouncedReady) {
    shown();
    advance(200);
    display.stage().removeChild(view.get());
    advance(1000);
    EXPECT_EQ(heard, (Strings{"opened", "opened", "closed"}));
}

// The failure shows as a report and as a view with empty content. The view is still heard opening,
// but no ready follows, even after the half second has passed.
TEST_F(RoomViewTest, ABackPackWithoutItsMovieIsReportedAndNothingIsBuilt) {
    info = openPier("app:/rooms/pier_shadows.zip");
    view = std::make_shared<RoomView>(info);
    view->setWidth(1334);
    view->setHeight(750);
    display.stage().addChild(view);
    const std::string message = "back pack app:/rooms/pier_shadows.zip has no symbol Room_back";
    const auto reported = [&] {
        for (const auto& body : reports())
            if (body.find(message) != std::string::npos) return true;
        return false;
    };
    // The report comes while the loop turns, so the loop runs until it shows up, for ten seconds
    // at most.
    EXPECT_TRUE(testsupport::turnUntil(*loop, reported, std::chrono::milliseconds(10000)));
    EXPECT_EQ(view->roomClip(), nullptr);
    EXPECT_EQ(view->back(), nullptr);
    EXPECT_EQ(view->content()->numChildren(), 0);
    advance(1000);
    EXPECT_EQ(heard, (Strings{"opened", "opened"}));
}

TEST_F(RoomViewTest, PauseBlursTheRoomStopsEveryTweenAndTakesNoTouchUntilResumed) {
    RoomView& room = shown();
    in.getInstance<NtfPlayRoomScorePaused>()->dispatch();
    const auto blur = std::dynamic_pointer_cast<pd::BlurFilter>(room.filter());
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(std::make_tuple(blur->blurX(), blur->blurY(), blur->resolution()),
              std::make_tuple(5.0f, 5.0f, 0.9f));
    EXPECT_FALSE(room.touchable());
    // At a time scale of 0 the juggler's time stands still, which holds the tweens where they are
    // until the scale goes back to 1.
    EXPECT_EQ(display.juggler().timeScale(), 0);

    in.getInstance<NtfPlayRoomScoreResumed>()->dispatch();
    EXPECT_EQ(room.filter(), nullptr);
    EXPECT_TRUE(room.touchable());
    EXPECT_EQ(display.juggler().timeScale(), 1);
}

TEST_F(RoomViewTest, AScrollToAnObjectCentresItWithinTheRange) {
    RoomView& room = shown();
    // Zoomed in twice over, as the pinch leaves it.
    room.content()->setScaleX(room.content()->scaleX() * 2);
    room.content()->setScaleY(room.content()->scaleY() * 2);
    // The scroll maxima depend on the content's scale, so the view is validated before they are
    // read; otherwise they could still be the 0 of zoom 1.
    room.invalidate();
    room.validate();
    const int maxLeft = room.maxHorizontalScroll();
    const int maxTop = room.maxVerticalScroll();
    ASSERT_GT(maxLeft, 0);
    ASSERT_GT(maxTop, 0);
    struct Case {
        float x, y;
        float left, top;
    };
    // A point at 1280 lies at 1280 times the scale, and half the view is taken off to centre it.
    // With a scale of 2 * 1334 / 2560, about 1.042, that is 1334 - 667 = 667.
    const float middleLeft = 1280 * room.content()->scaleX() - 1334.0f / 2;
    // The wanted scroll is clamped to the range. At x = 20 it would be about -646, so 0 is
    // expected; at 2540 it would be about 1980, above the maximum of 1334, so the maximum is. The
    // last case scrolls back from the far corner.
    for (const Case& c : {Case{20, 20, 0, 0}, Case{2540, 1520, float(maxLeft), float(maxTop)},
                          Case{1280, 20, middleLeft, 0}}) {
        auto target = std::make_shared<pd::Quad>(1, 1);
        // The target has no parent; its own x and y are taken as a place in the room's content.
        target->setPosition(c.x, c.y);
        in.getInstance<NtfFindItemInRoom>()->dispatch(target);
        for (int i = 0; i < 40; ++i) frame();
        EXPECT_NEAR(room.horizontalScrollPosition(), c.left, 1) << c.x;
        EXPECT_NEAR(room.verticalScrollPosition(), c.top, 1) << c.y;
    }
}

TEST_F(RoomViewTest, FlippingMirrorsTheRoomOnceAndABackAddedLaterToo) {
    RoomView& room = shown();
    room.flipRoom();
    // The second call must change nothing here, unlike in RoomSplitView, where it turns the room
    // back.
    room.flipRoom();
    EXPECT_LT(room.roomClip()->scaleX(), 0);
    // A negative scale draws to the left of the registration point, so the clip moves to the right
    // edge of the 2560 wide room to cover the same area.
    EXPECT_FLOAT_EQ(room.roomClip()->x(), 2560);
    EXPECT_LT(room.back()->scaleX(), 0);
    auto later = std::make_shared<pd::Quad>(10, 10);
    room.addBack(later);
    EXPECT_LT(later->scaleX(), 0);
    EXPECT_FLOAT_EQ(later->x(), room.roomClip()->x());
}

// Flipping is a toggle here: the first flip moves the movie to x = 400, the width of the bounds,
// and the second returns it to 0 with a positive scale.
TEST(RoomSplitViewTest, ASecondFlipRestoresTheRoom) {
    pd::Juggler juggler;
    // The juggler is a local of this test, so the utilities must let go of it before the test
    // ends, and the view is disposed of before that.
    TweenAnimationUtils::useJuggler(&juggler);
    RoomSplitView split(nullptr);
    auto movie = std::make_shared<pd::Sprite>();
    auto origin = movie->addChild(std::make_shared<pd::Sprite>());
    origin->setName("origin");
    auto bounds = origin->addChild(std::make_shared<pd::Quad>(400, 200));
    bounds->setName("[bounds]");
    split.addItemsLayer(movie);
    split.flipRoom();
    EXPECT_LT(movie->scaleX(), 0);
    EXPECT_FLOAT_EQ(movie->x(), 400);
    split.flipRoom();
    EXPECT_GT(movie->scaleX(), 0);
    EXPECT_FLOAT_EQ(movie->x(), 0);
    split.dispose();
    TweenAnimationUtils::useJuggler(nullptr);
}

// Two limits decide whether a press is a tap, and the cases stand on both sides of each. 19 moves
// with 20 points count; 20 moves fail even with a drift of 10, and 21 points fail even with 3
// moves.
TEST_F(RoomViewTest, ATapCountsWithFewerThanTwentyMovesAndAtMostTwentyPointsOfDrift) {
    shown();
    advance(500);
    const auto item = listed(0);
    RoomItemView& itemView = viewOf(*item);
    ASSERT_TRUE(itemView.hasTapZone());
    ASSERT_TRUE(itemView.touchClip()->touchable());
    struct Case {
        int moves;
        float drift;
        bool counts;
    };
    for (const Case& c : {Case{19, 20, true}, Case{20, 10, false}, Case{3, 21, false}, Case{0, 0, true}}) {
        heard.clear();
        drag(centreOf(*itemView.touchClip()), c.moves, c.drift);
        // A counted tap gives the click, then the laser switched off, then the effect; a rejected
        // one gives none of the three.
        const Strings expected =
            c.counts ? Strings{"clicked " + item->clipName(), "power-up laser off", "effect click"}
                     : Strings{};
        EXPECT_EQ(clicks(), expected) << c.moves << " moves, " << c.drift << " points";
    }
}

// Visible and touchable are separate states: the view follows the item's visibility, but its touch
// clip opens only once the item is in the stack.
TEST_F(RoomViewTest, OnlyListedItemsTakeTouchesAndTwoFingersOrADoubleTapDoNothing) {
    shown();
    advance(500);
    const auto item = info->items().at(0);
    item->setVisible(true);
    RoomItemView& itemView = viewOf(*item);
    EXPECT_TRUE(itemView.visible());
    EXPECT_FALSE(itemView.touchClip()->touchable());
    drag(centreOf(*itemView.touchClip()), 0, 0);
    EXPECT_EQ(clicks(), Strings{});

    item->setInStack(true);
    EXPECT_TRUE(itemView.touchClip()->touchable());
    const pd::Point at = centreOf(*itemView.touchClip());
    // A second finger joins before the first lifts.
    finger(Pointer::Phase::Down, at, 0);
    // The last argument tells the fingers apart. They are down together, so neither lift may count
    // as a tap.
    finger(Pointer::Phase::Down, {at.x + 5, at.y}, 1);
    finger(Pointer::Phase::Up, at, 0);
    finger(Pointer::Phase::Up, {at.x + 5, at.y}, 1);
    EXPECT_EQ(clicks(), Strings{});
    frame(1);
    // The first tap of a double tap counts, its second does not.
    finger(Pointer::Phase::Down, at);
    finger(Pointer::Phase::Up, at);
    finger(Pointer::Phase::Down, at);
    finger(Pointer::Phase::Up, at);
    EXPECT_EQ(clicks(), (Strings{"clicked " + item->clipName(), "power-up laser off", "effect click"}));

    item->setVisible(false);
    EXPECT_FALSE(itemView.visible());
}

// Selecting an item gives just the effect. The clicks come when the tapped item and the selected
// one share a name without being the same item.
TEST_F(RoomViewTest, InAPairRoomATapSelectsAndATapOnTheTwinOfTheSelectedItemFindsBoth) {
    shown(1334, 750, &RoomGameModeType::PAIR);
    advance(500);
    const auto oar1 = itemOfClip("item:oar_01");
    const auto oar2 = itemOfClip("item:oar_02");
    // A second oar would complete the pair instead of moving the selection, so another name is
    // needed. If the first item is an oar the next one is not, as the pier places one item of each
    // name.
    const auto other = info->items().at(0)->name() == "oar" ? info->items().at(1) : info->items().at(0);
    ASSERT_TRUE(oar1 && oar2);
    for (const auto& item : {oar1, oar2, other}) listed(item);
    const auto tap = [&](const PlayRoomItemInfo& item) {
        heard.clear();
        drag(centreOf(*viewOf(item).touchClip()), 0, 0);
        return clicks();
    };
    const Strings selects{"effect click"};

    EXPECT_EQ(tap(*oar1), selects);
    EXPECT_TRUE(viewOf(*oar1).hasSelectEffect());
    // Another name moves the selection; so does the selected item itself.
    EXPECT_EQ(tap(*other), selects);
    EXPECT_FALSE(viewOf(*oar1).hasSelectEffect());
    EXPECT_TRUE(viewOf(*other).hasSelectEffect());
    EXPECT_EQ(tap(*oar1), selects);
    // Tapping the selected item again neither clears the selection nor counts as a find.
    EXPECT_EQ(tap(*oar1), selects);
    EXPECT_TRUE(viewOf(*oar1).hasSelectEffect());

    // The pier places one item of each name; a pair room's placement shows the twin too.
    viewOf(*oar2).setVisible(true);
    viewOf(*oar2).touchClip()->setTouchable(true);
    // The tapped twin is reported first, with the laser and the effect after it; the item selected
    // earlier comes last.
    EXPECT_EQ(tap(*oar2), (Strings{"clicked " + oar2->clipName(), "power-up laser off", "effect click",
                                   "clicked " + oar1->clipName()}));
}

namespace {
// A night filter whose spot and flashlight the test sets.
struct TestSpotlight : pd::Sprite, ISpotlight {
    // Given in global coordinates, and empty until a test sets it.
    pd::Rect spot{0, 0, 0, 0};
    bool flashlight = false;
    bool flashLightActive() const override { return flashlight; }
    pd::Rect spotGlobalBounds() override { return spot; }
};
}  // namespace

TEST_F(RoomViewTest, InANightRoomOnlyATapInTheSpotOrUnderTheFlashlightCounts) {
    // The filter is registered before the room is shown, so that the room is built with it. The
    // factory hands out this same object, which lets the loop below move the spot while the room
    // is up.
    auto spotlight = std::make_shared<TestSpotlight>();
    in.getInstance<RoomModeFactories>()->registerFilter(RoomModeFilter::NIGHT,
                                                        [spotlight](float, float) { return spotlight; });
    shown(1334, 750, &RoomGameModeType::NIGHT);
    advance(500);
    const auto item = listed(0);
    const pd::Point at = centreOf(*viewOf(*item).touchClip());
    const Strings found{"clicked " + item->clipName(), "power-up laser off", "effect click"};
    struct Case {
        const char* what;
        pd::Rect spot;
        bool flashlight;
        bool counts;
    };
    // The dark case keeps its 10 by 10 spot in the corner, away from the item. The second spot
    // reaches 5 points to each side of the tap. The last one goes back to the corner, so the
    // flashlight alone has to be enough.
    for (const Case& c : {Case{"dark", {0, 0, 10, 10}, false, false},
                          Case{"in the spot", {at.x - 5, at.y - 5, 10, 10}, false, true},
                          Case{"flashlight", {0, 0, 10, 10}, true, true}}) {
        spotlight->spot = c.spot;
        spotlight->flashlight = c.flashlight;
        heard.clear();
        drag(at, 0, 0);
        frame(1);
        EXPECT_EQ(clicks(), c.counts ? found : Strings{}) << c.what;
    }
}

// Item clips drawn here: a tap zone of the given size over a small picture.
struct TapZoneCase {
    float width, height;
    float scale;
};

// One short side is enough to enlarge a zone both ways: 250 by 150 becomes 425 by 255, although it
// is already 250 wide. A zone of 200 by 200 keeps its size.
TEST_F(RoomViewTest, SmallTapZonesAreEnlargedAboutTheirCentre) {
    RoomView& room = shown();
    const auto item = info->items().at(0);
    for (const TapZoneCase& c :
         {TapZoneCase{250, 150, 1.7f}, TapZoneCase{200, 200, 1}, TapZoneCase{150, 250, 1.7f}}) {
        auto clip = std::make_shared<pd::Sprite>();
        clip->setName(item->clipName());
        clip->addChild(std::make_shared<pd::Quad>(20, 20))->setName("item");
        auto zone = clip->addChild(std::make_shared<pd::Quad>(c.width, c.height));
        zone->setName("tapzone");
        zone->setPosition(10, 30);
        auto holder = std::make_shared<pd::Sprite>();
        holder->addChild(clip);
        auto itemView = RoomItemView::create(item, clip);
        room.laserLayerSprite()->addChild(holder);
        EXPECT_FLOAT_EQ(zone->scaleX(), c.scale) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(zone->scaleY(), c.scale);
        EXPECT_FLOAT_EQ(zone->alpha(), 0);
        // Its centre stays where it was drawn.
        const pd::Rect drawn = zone->getBounds(clip.get());
        EXPECT_NEAR(drawn.x + drawn.width / 2, 10 + c.width / 2, 0.01);
        EXPECT_NEAR(drawn.y + drawn.height / 2, 30 + c.height / 2, 0.01);
        holder->removeFromParent();
    }
}

// Without a child named tapzone the view is its own touch clip. What is done to a zone must then
// be left out, because a zero alpha or a larger scale would hide or enlarge the picture itself.
TEST_F(RoomViewTest, AClipWithoutATapZoneIsTappedOnItsPicturesAsDrawn) {
    RoomView& room = shown();
    const auto item = info->items().at(0);
    auto clip = std::make_shared<pd::Sprite>();
    clip->setName(item->clipName());
    clip->addChild(std::make_shared<pd::Quad>(50, 50))->setName("item");
    auto holder = std::make_shared<pd::Sprite>();
    holder->addChild(clip);
    auto itemView = RoomItemView::create(item, clip);
    room.laserLayerSprite()->addChild(holder);
    EXPECT_FALSE(itemView->hasTapZone());
    EXPECT_EQ(itemView->touchClip(), itemView.get());
    EXPECT_FLOAT_EQ(itemView->alpha(), 1);
    EXPECT_FLOAT_EQ(itemView->scaleX(), 1);
    EXPECT_FLOAT_EQ(itemView->pivotX(), 0);
    holder->removeFromParent();
}

TEST_F(RoomViewTest, ADisposedOrGoneViewIsNoPairSelection) {
    shown();
    const auto item = info->items().at(0);
    RoomItemPairSelection selection;
    auto clip = std::make_shared<pd::Sprite>();
    clip->setName(item->clipName());
    auto holder = std::make_shared<pd::Sprite>();
    holder->addChild(clip);
    auto itemView = RoomItemView::create(item, clip);
    selection.set(itemView);
    EXPECT_EQ(selection.get(), itemView);
    itemView->dispose();
    // itemView still holds the object here, so it is the disposal that empties the selection, not
    // the end of the view's life.
    EXPECT_EQ(selection.get(), nullptr);

    auto other = std::make_shared<pd::Sprite>();
    holder->addChild(other);
    auto otherView = RoomItemView::create(item, other);
    selection.set(otherView);
    // With both references dropped the selection must not keep the view alive, and get() has to
    // answer null although dispose() was not called here.
    holder.reset();
    otherView.reset();
    EXPECT_EQ(selection.get(), nullptr);
}

// The pier as a player sees it at 1334 x 750: the back around and behind the room, the
// placed items on it, a found item gone. The picture is written to the test folder.
TEST_F(RoomViewTest, ThePierDrawsItsBackAndPlacedItemsButNoFoundOne) {
    platform::render::HeadlessSurface surface{1334, 750};
    shown();
    advance(500);
    for (const auto& item : info->items()) item->setVisible(true);
    const auto found = info->items().at(0);
    const auto kept = info->items().at(1);
    // Both points are taken before anything is hidden, so the same pixels can be read in both
    // frames.
    const pd::Point foundAt = centreOf(*viewOf(*found).itemLayer());
    const pd::Point keptAt = centreOf(*viewOf(*kept).itemLayer());
    const auto pixelAt = [&](const std::vector<uint8_t>& frame, pd::Point at) {
        // Four bytes a pixel in rows of 1334: the point 5, 5 starts at (5 * 1334 + 5) * 4 = 26700.
        // Fractions of a coordinate are cut off, the fourth byte is not compared, and the point
        // has to lie on the surface.
        const size_t offset = (static_cast<size_t>(at.y) * 1334 + static_cast<size_t>(at.x)) * 4;
        return std::make_tuple(int(frame[offset]), int(frame[offset + 1]), int(frame[offset + 2]));
    };
    display.render(surface.painter());
    const std::vector<uint8_t> before = surface.readFrame();

    found->setVisible(false);
    display.render(surface.painter());
    const std::vector<uint8_t> after = surface.readFrame();
    // The variable may be unset; the picture then goes to the system's temporary folder.
    const char* folder = std::getenv("KESTROVA_TEST_TMP");
    const std::filesystem::path out =
        std::filesystem::path(folder ? folder : std::filesystem::temp_directory_path().string()) /
        "room_view_pier.png";
    std::filesystem::create_directories(out.parent_path());
    surface.writeScreenshot(out.string());
    EXPECT_TRUE(std::filesystem::exists(out));

    EXPECT_NE(pixelAt(before, foundAt), pixelAt(after, foundAt)) << "the found item is gone";
    // Without this check a frame that changed everywhere would pass as well.
    EXPECT_EQ(pixelAt(before, keptAt), pixelAt(after, keptAt)) << "the other items stay";
    // Nothing of the room is left black: the back fills the view port.
    for (const pd::Point at : {pd::Point{5, 5}, pd::Point{1329, 745}, pd::Point{667, 375}})
        EXPECT_NE(pixelAt(after, at), std::make_tuple(0, 0, 0)) << at.x << ", " << at.y;
}

// A masked item is drawn through its mask once and kept while it rests; while its glow
// pulses it is drawn every frame, and a move of the room draws it again at its new place.
TEST_F(RoomViewTest, AMaskedItemKeepsItsPictureWhileItRestsAndDrawsItAgainWhenItChanges) {
    platform::render::HeadlessSurface surface{1334, 750};
    RoomView& room = shown();
    advance(500);
    for (const auto& item : info->items()) item->setVisible(true);
    RoomItemView* masked = nullptr;
    for (const auto& item : info->items())
        if (viewOf(*item).isMasked) masked = &viewOf(*item);
    ASSERT_TRUE(masked && masked->maskContainer());
    const pd::PixelMaskContainer& container = *masked->maskContainer();
    // Runs whole frames, clock and drawing, and returns the running total of mask redraws. The
    // total is not reset between calls, so the expectations add up: 3 for the glow, 1 for its
    // removal and 1 for the move end at first + 5.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            display.advanceTime(1.0 / 60);
            display.render(surface.painter());
        }
        return container.maskRedraws();
    };
    const uint64_t first = frames(1);
    EXPECT_EQ(frames(3), first) << "at rest";

    masked->addSelectEffect();
    EXPECT_EQ(frames(3), first + 3) << "the glow pulses";
    masked->removeSelectEffect();
    // The first of these frames draws the item without its glow, and the other two use the kept
    // picture.
    EXPECT_EQ(frames(3), first + 4) << "once without the glow, then kept";

    room.content()->setX(room.content()->x() - 10);
    EXPECT_EQ(frames(3), first + 5) << "moved with the room";
}

TEST_F(RoomViewTest, AShadowEntryShowsTheSilhouetteUntilTheRoomIsReadyThenTheShadowsPacksPicture) {
    // The mapping and the UI pack have to be in place before the entry reaches the stage, where it
    // gets its mediator and its clip.
    mediators->map<ItemShadowRendererView>().toMediator<ItemShadowRendererMediator>();
    std::ifstream file(contentFolder() / "ui/common/x1/control_room_ui.json");
    installPack("common/x1/control_room_ui.zip", controltest::json::parse(file));
    RoomView& room = shown();
    const auto item = listed(0);

    auto entry = std::make_shared<ItemShadowRendererView>();
    entry->setData(platform::controls::ListItem(item));
    display.stage().addChild(entry);
    ASSERT_TRUE(until([&] { return entry->picture() != nullptr; }));
    const auto silhouette = entry->picture();
    EXPECT_NE(std::dynamic_pointer_cast<pd::FilterChain>(silhouette->filter()), nullptr);
    EXPECT_EQ(silhouette->parent(), entry->container());

    // The shadows pack, as a shadows room loads it.
    auto refer = std::make_shared<loadertest::TestRefer>(std::vector<ResourceParam>{
        ResourceParam("app:/rooms/pier_shadows.zip", ResourceType::KEYFRAME_ZIP, std::string("shadows"))});
    in.getInstance<Assets>()->registerRefer(refer);
    // The received items are read only after the loader has called the refer.
    ASSERT_TRUE(until([&] { return refer->calls > 0; }));
    room.setShadowsZipItem(std::dynamic_pointer_cast<KeyframeZipResourceItem>(refer->received.at("shadows")));
    // Sent by hand, and only after the pack is set on the room, because the entry changes its
    // picture in answer to this announcement.
    in.getInstance<NtfPlayRoomReady>()->dispatch(info);
    const auto symbol = entry->picture();
    ASSERT_NE(symbol, silhouette);
    EXPECT_EQ(symbol->filter(), nullptr);
    EXPECT_EQ(silhouette->parent(), nullptr) << "the replaced picture is freed";
    entry->removeFromParent();
    in.getInstance<Assets>()->removeRefer(refer);
}

// The view ports are made with a null info, as only their type is looked at.
TEST(RoomWiringTest, EveryPlayModeShowsItsRoomInRoomViewAndEachListModeHasItsEntry) {
    pd::Juggler juggler;
    TweenAnimationUtils::useJuggler(&juggler);
    RoomModeFactories factories;
    RoomConfig::registerViewPorts(factories);
    RoomConfig::registerRenderers(factories);
    for (const auto* mode :
         {&RoomGameModeType::WORDS, &RoomGameModeType::MIXED_WORDS, &RoomGameModeType::PAIR,
          &RoomGameModeType::ONE_ITEM, &RoomGameModeType::TWISTER, &RoomGameModeType::SHADOWS,
          &RoomGameModeType::NIGHT, &RoomGameModeType::TIME_MODE, &RoomGameModeType::WORDS_INVISIBLE_INK,
          &RoomGameModeType::ZOOM_MODE, &RoomGameModeType::ULTRAVIOLET})
        EXPECT_NE(std::dynamic_pointer_cast<RoomView>(factories.generateViewPort(*mode, nullptr)), nullptr)
            << mode->name();
    EXPECT_NE(std::dynamic_pointer_cast<RoomSplitView>(
                  factories.createViewPort(ViewPortRoomMode::DOUBLE_HORIZONTAL, nullptr)),
              nullptr);

    const auto word = factories.getRenderer(StackMode::WORDS);
    EXPECT_NE(dynamic_cast<ItemWordRendererView*>(word.get()), nullptr);
    // A dynamic_cast accepts derived types too, so this second check makes sure the plain mode
    // does not get the invisible ink entry.
    EXPECT_EQ(dynamic_cast<ItemWordInvisibleInkRendererView*>(word.get()), nullptr);
    EXPECT_NE(dynamic_cast<ItemWordInvisibleInkRendererView*>(
                  factories.getRenderer(StackMode::WORDS_INVISIBLE_INK).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<ItemMixedWordsRenderView*>(factories.getRenderer(StackMode::MIXED_WORDS).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<ItemShadowRendererView*>(factories.getRenderer(StackMode::SHADOWS).get()),
              nullptr);
    TweenAnimationUtils::useJuggler(nullptr);
}
