#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "AnimationBuilder.h"
#include "RoomBuilder.h"
#include "game/application/RoomConfig.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/notify/NtfRequestFirstTimePlay.h"
#include "game/notify/NtfResourceReferCompleted.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/room/RoomItemMediator.h"
#include "game/view/room/RoomItemPairSelection.h"
#include "game/view/room/RoomItemView.h"
#include "game/view/room/RoomMediator.h"
#include "game/view/room/RoomSplitView.h"
#include "game/view/room/RoomView.h"
#include "game/view/utils/ControlFixture.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/ContentDir.h"

using namespace game;
namespace pd = platform::display;
using Pointer = platform::runtime::PointerEvent;
using Strings = std::vector<std::string>;

namespace {

const std::filesystem::path CONTENT(testsupport::contentDir());

// The demo game's pier record, reading its packs from the test's application folder.
std::shared_ptr<RoomAsset> pierRecord(const std::string& backSrc) {
    std::ifstream file(CONTENT / "project/harbour/_project.json");
    nlohmann::json project = nlohmann::json::parse(file);
    nlohmann::json pier = project["data"]["room"][0];
    pier["src"] = "app:/rooms/pier.zip";
    pier["backSrc"] = backSrc;
    pier["shadows"] = "app:/rooms/pier_shadows.zip";
    return std::make_shared<RoomAsset>(std::make_shared<AssetEnvironment>("case_1", nullptr),
                                       platform::core::Value::fromJson(pier.dump()),
                                       RoomAsset::Location{platform::core::Value("case_1")});
}

// The pier, opened on the real loader, shown in its view port on a 1334 x 750 stage with
// the room's mediators; what the room announces is written down in order.
struct RoomViewTest : controltest::ControlFixture {
    test::ViewPortRoot root{1334, 750};
    std::shared_ptr<OpenedRoom> opened;
    std::shared_ptr<PlayRoomInfo> info;
    std::shared_ptr<RoomView> view;
    Strings heard;
    std::vector<platform::mvc::ScopedConnection> listening;

    void SetUp() override {
        ControlFixture::SetUp();
        TweenAnimationUtils::useJuggler(&display.juggler());
        RoomConfig::Notifications::mapSingletons(in);
        in.map<NtfRequestFirstTimePlay>().asSingleton();
        in.map<OpenedRoom>().asSingleton();
        in.map<RoomItemPairSelection>().asSingleton();
        in.map<RoomModeFactories>().asSingleton();
        mediators->map<RoomView>().toMediator<RoomMediator>();
        mediators->map<RoomItemView>().toMediator<RoomItemMediator>();
        opened = in.getInstance<OpenedRoom>();

        const auto packs = content::RoomBuilder::buildFile(CONTENT / "rooms/pier.json");
        write(dir / "app/rooms/pier.zip", std::string(packs.room.begin(), packs.room.end()));
        write(dir / "app/rooms/pier_shadows.zip", std::string(packs.shadows.begin(), packs.shadows.end()));
        const auto back =
            content::AnimationBuilder::buildFile(CONTENT / "animations/storage/rooms/pier_back.json");
        write(dir / "app/rooms/pier_back.zip", std::string(back.begin(), back.end()));

        const auto record = [this](const std::string& what) {
            return [this, what](const auto&...) { heard.push_back(what); };
        };
        listening.push_back(in.getInstance<NtfPlayRoomOpened>()->add(record("opened")));
        listening.push_back(in.getInstance<NtfPlayRoomReady>()->add(record("ready")));
        listening.push_back(in.getInstance<NtfRequestFirstTimePlay>()->add(record("first play")));
        listening.push_back(in.getInstance<NtfPlayRoomClosed>()->add(record("closed")));
        listening.push_back(in.getInstance<NtfPlayRoomItemClicked>()->add(
            [this](const std::shared_ptr<IPlayRoomItemInfo>& item) {
                heard.push_back("clicked " + item->clipName());
            }));
        listening.push_back(
            in.getInstance<NtfAnimatePowerUp>()->add([this](const std::string& kind, bool on) {
                heard.push_back("power-up " + kind + (on ? " on" : " off"));
            }));
        listening.push_back(in.getInstance<NtfAddClickEffect>()->add(
            [this](pd::Point, const std::string& kind) { heard.push_back("effect " + kind); }));
    }
    void TearDown() override {
        if (view && view->stage()) display.stage().removeChild(view.get());
        listening.clear();
        TweenAnimationUtils::useJuggler(nullptr);
        ControlFixture::TearDown();
    }

    // The pier's info with its items placed, as the opening leaves it.
    std::shared_ptr<PlayRoomInfo> openPier(const std::string& backSrc = "app:/rooms/pier_back.zip") {
        auto profile = std::make_shared<PlayRoomProfile>(pierRecord(backSrc));
        auto made = std::make_shared<PlayRoomInfo>(profile);
        in.injectInto(made);
        bool placed = false;
        listening.push_back(in.getInstance<NtfResourceReferCompleted>()->add(
            [&placed, made](const std::shared_ptr<IResourceRefer>& refer) {
                placed = placed || refer == made;
            }));
        made->register_();
        EXPECT_TRUE(until([&] { return placed; })) << made->error();
        opened->openRoom(made);
        return made;
    }
    // The view port on the stage, built from the loaded packs (not yet ready).
    RoomView& shown(float width = 1334, float height = 750) {
        info = openPier();
        view = std::make_shared<RoomView>(info);
        view->setWidth(width);
        view->setHeight(height);
        display.stage().addChild(view);
        EXPECT_TRUE(until([&] { return view->roomClip() != nullptr; }));
        return *view;
    }
    void advance(double ms) {
        clock.advance(ms);
        loop->turn();
    }
    void frame(double seconds = 1.0 / 60) { display.advanceTime(seconds); }
    void finger(Pointer::Phase phase, pd::Point at, int id = 0) {
        display.handleInput(Pointer{phase, id, at.x, at.y});
        frame();
    }
    // Puts the item on the search list.
    std::shared_ptr<PlayRoomItemInfo> listed(size_t index) {
        const auto item = info->items().at(index);
        item->setVisible(true);
        item->setInStack(true);
        return item;
    }
    RoomItemView& viewOf(const PlayRoomItemInfo& item) {
        auto found = std::dynamic_pointer_cast<RoomItemView>(view->getRoomItemClip(item));
        EXPECT_NE(found, nullptr) << item.clipName();
        return *found;
    }
    pd::Point centreOf(pd::DisplayObject& object) {
        const pd::Rect r = object.getBounds(&display.stage());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A touch that begins at `at`, moves `moves` times and ends `drift` to the right.
    void drag(pd::Point at, int moves, float drift) {
        finger(Pointer::Phase::Down, at);
        for (int i = 1; i <= moves; ++i)
            finger(Pointer::Phase::Move,
                   {at.x + drift * static_cast<float>(i) / static_cast<float>(moves), at.y});
        finger(Pointer::Phase::Up, {at.x + drift, at.y});
        frame(1);
    }
    Strings clicks() const {
        Strings out;
        for (const auto& line : heard)
            if (line.rfind("clicked", 0) == 0 || line.rfind("effect", 0) == 0 ||
                line.rfind("power-up", 0) == 0)
                out.push_back(line);
        return out;
    }
};

}  // namespace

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

    // Every child of "origin" is untouchable; only item clips stay visible.
    pd::DisplayObjectContainer& origin = *room.origin();
    for (const auto& child : origin.children()) {
        EXPECT_FALSE(child->touchable()) << child->name();
        // Item clips are wrapped by their views, named as they were.
        if (child->name().rfind("item:", 0) != 0) {
            EXPECT_FALSE(child->visible()) << child->name();
        }
    }
    // Each placed item has its view; a masked one shows through its mask.
    for (const auto& item : info->items()) {
        RoomItemView& itemView = viewOf(*item);
        EXPECT_EQ(itemView.isMasked, item->name() == "pier:spyglass") << item->clipName();
    }
    EXPECT_NE(origin.getChildByName("mask:pier:spyglass_01"), nullptr);
    // The back lies under the room, stretched to the bounds, and is the substrate's picture.
    ASSERT_NE(room.back(), nullptr);
    EXPECT_EQ(room.content()->getChildAt(0), room.back());
    EXPECT_FLOAT_EQ(room.back()->width(), 2560);
    EXPECT_NE(room.substrate(), nullptr);

    advance(499);
    EXPECT_EQ(heard, (Strings{"opened", "opened"}));
    advance(1);
    EXPECT_EQ(heard, (Strings{"opened", "opened", "ready", "first play"}));

    display.stage().removeChild(view.get());
    EXPECT_EQ(heard.back(), "closed");
    EXPECT_EQ(info->roomProfile(), nullptr);
}

TEST_F(RoomViewTest, ARoomClosedBeforeItIsReadyIsNeverAnnouncedReady) {
    shown();
    advance(200);
    display.stage().removeChild(view.get());
    advance(1000);
    EXPECT_EQ(heard, (Strings{"opened", "opened", "closed"}));
}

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
    const float middleLeft = 1280 * room.content()->scaleX() - 1334.0f / 2;
    for (const Case& c : {Case{20, 20, 0, 0}, Case{2540, 1520, float(maxLeft), float(maxTop)},
                          Case{1280, 20, middleLeft, 0}}) {
        auto target = std::make_shared<pd::Quad>(1, 1);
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
    room.flipRoom();
    EXPECT_LT(room.roomClip()->scaleX(), 0);
    EXPECT_FLOAT_EQ(room.roomClip()->x(), 2560);
    EXPECT_LT(room.back()->scaleX(), 0);
    auto later = std::make_shared<pd::Quad>(10, 10);
    room.addBack(later);
    EXPECT_LT(later->scaleX(), 0);
    EXPECT_FLOAT_EQ(later->x(), room.roomClip()->x());
}

TEST(RoomSplitViewTest, ASecondFlipRestoresTheRoom) {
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
}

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
    for (const Case& c : {Case{19, 20, true}, Case{20, 0, false}, Case{3, 21, false}, Case{0, 0, true}}) {
        heard.clear();
        drag(centreOf(*itemView.touchClip()), c.moves, c.drift);
        const Strings expected =
            c.counts ? Strings{"clicked " + item->clipName(), "power-up laser off", "effect click"}
                     : Strings{};
        EXPECT_EQ(clicks(), expected) << c.moves << " moves, " << c.drift << " points";
    }
}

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

// Item clips drawn here: a tap zone of the given size over a small picture.
struct TapZoneCase {
    float width, height;
    float scale;
};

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
    EXPECT_EQ(selection.get(), nullptr);

    auto other = std::make_shared<pd::Sprite>();
    holder->addChild(other);
    auto otherView = RoomItemView::create(item, other);
    selection.set(otherView);
    holder.reset();
    otherView.reset();
    EXPECT_EQ(selection.get(), nullptr);
}
