/*
 * Exercises the room's anomalies on a running room screen, then reads their records without one.
 * An anomaly is either announced for the pier before the room opens or activated directly on the
 * injected `Anomaly`, and it stays active until the room closes, it is removed, or another takes
 * its place. The tests drive it through the notifications it listens to, such as room ready, top
 * panel ready and room closed, and then inspect the live controller, views or layers. Expected
 * numbers come from the demo's records, except in the last test, which builds its own entries to
 * see the defaults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../asset/common/RecordFixtures.h"
#include "AnimationBuilder.h"
#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemFactory.h"
#include "game/model/assets/text/TextStorageImpl.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/RoomController.h"
#include "game/model/room/roomMode/TimeModeRoomController.h"
#include "game/notify/NtfCloseRoom.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/view/EffectRemoveLayer.h"
#include "game/view/room/RoomItemView.h"
#include "game/view/room/anomaly/Anomaly.h"
#include "game/view/room/anomaly/AnomalyKinds.h"
#include "game/view/room/anomaly/BaseAnomaly.h"
#include "game/view/room/anomaly/CloudsAnomaly.h"
#include "game/view/room/anomaly/FrostAnomaly.h"
#include "game/view/room/anomaly/RaceTimeAnomaly.h"
#include "game/view/room/screen/ApplicationScreenFixture.h"
#include "game/view/screen/effects/FrozenLayerView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/runtime/InputEvent.h"

using namespace game;
namespace pd = platform::display;
using Pointer = platform::runtime::PointerEvent;

namespace {

struct AnomalyTest : roomscreentest::ApplicationScreenFixture {
    std::shared_ptr<Anomaly> anomalies() { return in.getInstance<Anomaly>(); }
    // The kind must be announced before the pier opens, because the room picks up its anomaly
    // while opening. Callers check `HasFatalFailure()` afterwards, since a failed assertion in
    // here ends only this helper and not the test.
    void openWith(const AnomalyStack& kind) {
        in.getInstance<NtfSetAnomalyInRoom>()->dispatch("pier", &kind);
        openPier();
    }
    // Null when the running room is not played against time, so callers assert the result before
    // using it.
    std::shared_ptr<TimeModeRoomController> controller() {
        return std::dynamic_pointer_cast<TimeModeRoomController>(in.getInstance<RoomController>());
    }
    // Sends the item-clicked notification itself instead of a touch, so no frame is played and no
    // room time passes between taps. The room must be open with at least one item still listed,
    // because the search result is dereferenced directly. All the taps go to the same item, looked
    // up once.
    void tapListed(int times) {
        const auto items = info()->items();
        const auto listed =
            *std::find_if(items.begin(), items.end(), [](const auto& item) { return item->inStack(); });
        for (int i = 0; i < times; ++i) in.getInstance<NtfPlayRoomItemClicked>()->dispatch(listed);
    }
    // The close takes some time to finish, so three seconds are played before callers look at what
    // is left.
    void closeRoom() {
        in.getInstance<NtfCloseRoom>()->dispatch();
        play(3);
    }
    // Depth-first walk that visits a view before its children. The two casts are independent, so
    // an item view that is itself a container is still searched for views nested in it.
    static void forEachItemView(pd::DisplayObject& at, const std::function<void(RoomItemView&)>& visit) {
        if (auto* view = dynamic_cast<RoomItemView*>(&at)) visit(*view);
        if (auto* container = dynamic_cast<pd::DisplayObjectContainer*>(&at))
            for (const auto& child : container->children()) forEachItemView(*child, visit);
    }
    // Keeps the order of the records, which lets the tests compare configuration order. A record
    // without an id shows up as "?" instead of vanishing from the list.
    std::vector<std::string> names(const std::vector<std::shared_ptr<AnomalyAsset>>& records) {
        std::vector<std::string> out;
        out.reserve(records.size());
        for (const auto& record : records) out.push_back(record->id().value_or("?"));
        return out;
    }
};

}  // namespace

// The demo's records: garguly (words, mixed_words), clouds (words, night), flip (words),
// frost (words, shadows), race_time (words).
TEST_F(AnomalyTest, TheRecordsOfAModeComeInConfigurationOrderAndNoneForAModeNoRecordLists) {
    EXPECT_EQ(names(anomalies()->getAvailableAnomalyList("night")), std::vector<std::string>{"clouds"});
    EXPECT_EQ(names(anomalies()->getAvailableAnomalyList("words")),
              (std::vector<std::string>{"garguly", "clouds", "flip", "frost", "race_time"}));
    EXPECT_TRUE(anomalies()->getAvailableAnomalyList("twister").empty());
    EXPECT_EQ(anomalies()->getAnomalyAsset("unknown"), nullptr);
    // A name that no kind has throws, and must leave nothing half activated: the active anomaly is
    // still null on the next line.
    EXPECT_THROW(anomalies()->activateAnomalyWithName("tornado"), std::exception);
    EXPECT_EQ(anomalies()->activeAnomaly(), nullptr);
    // A null kind and a removal with nothing active are both accepted and change nothing.
    anomalies()->activateAnomaly(nullptr);
    anomalies()->removeAnomaly();
    EXPECT_EQ(anomalies()->activeAnomaly(), nullptr);
}

TEST_F(AnomalyTest, RaceTimeStartsFromItsBaseTimeAndEveryTapOnAListedItemAddsTheBonus) {
    openWith(AnomalyStack::RACE_TIME);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(std::dynamic_pointer_cast<RaceTimeAnomaly>(anomalies()->activeAnomaly()), nullptr);
    const auto running = controller();
    ASSERT_TRUE(running);
    // The demo's record: 45 s and 8 s a tap, in place of the pier's own time.
    const double start = running->timeLess();
    // A range rather than exactly 45, because the countdown may already have run for a few seconds
    // while the room was opening.
    EXPECT_LE(start, 45);
    EXPECT_GT(start, 40);
    tapListed(3);
    // Three taps at 8 s each give 24. The comparison can be exact because no frames are played
    // between reading `start` and this line.
    EXPECT_DOUBLE_EQ(running->timeLess(), start + 24);
    // Puts the remaining time below zero to tell two rules apart: plain addition would give -1 + 8
    // = 7, while the expected result is 8.
    running->setTimeLess(-1);
    tapListed(1);
    EXPECT_DOUBLE_EQ(running->timeLess(), 8) << "below 0 the bonus is the time";

    closeRoom();
    EXPECT_EQ(anomalies()->activeAnomaly(), nullptr) << "the close removes the anomaly";
}

TEST_F(AnomalyTest, GargulyShowsItsCountOfNamesAtOnce) {
    openWith(AnomalyStack::GARGULY);
    ASSERT_FALSE(HasFatalFailure());
    const auto running = controller();
    ASSERT_TRUE(running);
    // The count is checked twice: as the controller's setting here, and below as the number of
    // items that really are in the stack. Either one alone could be right while the other is not.
    EXPECT_EQ(running->stackItemsCount(), 2) << "the demo's itemInStackCount";
    const auto items = info()->items();
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const auto& item) { return item->inStack(); }), 2);
}

TEST_F(AnomalyTest, FlipMirrorsTheRoomOnceItIsReadyAndItsItemsTakeTapsWhereTheyAreDrawn) {
    openWith(AnomalyStack::FLIP);
    ASSERT_FALSE(HasFatalFailure());
    const auto* port = dynamic_cast<RoomView*>(screen->roomClip().get());
    ASSERT_TRUE(port && port->roomClip());
    // A negative horizontal scale is the mirror itself. It is set on the inner room clip, not on
    // the view port around it.
    EXPECT_LT(port->roomClip()->scaleX(), 0);
    play(3);  // past the opening zoom

    // The listed item drawn farthest from the middle, where the mirror moves it most.
    RoomItemView* farthest = nullptr;
    pd::Point drawnAt;
    // Starts below zero so that an item drawn exactly in the middle, with offset 0, can still be
    // chosen.
    float offset = -1;
    forEachItemView(*port->roomClip(), [&](RoomItemView& view) {
        if (!view.itemInfo()->inStack() || !view.visible()) return;
        // Bounds are taken in stage coordinates, so they already include the mirroring and give
        // the place where the player sees the item.
        const pd::Rect box = view.touchClip()->getBounds(&display.stage());
        const pd::Point centre{box.x + box.width / 2, box.y + box.height / 2};
        // 667 is half the screen's width of 1334. An item drawn at x = 900 is 233 away from it,
        // and its unmirrored place would be x = 434, so a tap zone left behind by the mirror would
        // be missed by 466 pixels.
        if (std::abs(centre.x - 667) > offset) {
            offset = std::abs(centre.x - 667);
            farthest = &view;
            drawnAt = centre;
        }
    });
    ASSERT_TRUE(farthest);
    std::vector<std::shared_ptr<IPlayRoomItemInfo>> clicked;
    // The connection has to stay in a named variable: it holds the listener only for its own
    // lifetime. `clicked` is declared first and so outlives the listener that writes to it.
    const platform::mvc::ScopedConnection clicks = in.getInstance<NtfPlayRoomItemClicked>()->add(
        [&](const std::shared_ptr<IPlayRoomItemInfo>& item) { clicked.push_back(item); });
    display.handleInput(Pointer{Pointer::Phase::Down, 0, drawnAt.x, drawnAt.y});
    // A frame is played after each phase, so that the press and the release are handled as two
    // separate steps.
    play(1.0 / 30);
    display.handleInput(Pointer{Pointer::Phase::Up, 0, drawnAt.x, drawnAt.y});
    play(1.0 / 30);
    ASSERT_EQ(clicked.size(), 1u) << "a finger on the mirrored picture at " << drawnAt.x << ", " << drawnAt.y;
    EXPECT_EQ(clicked.front(), farthest->itemInfo());
}

TEST_F(AnomalyTest, FrostLiesInTheEffectLayerFromTheTopPanelsReportUntilTheRoomCloses) {
    openWith(AnomalyStack::FROST);
    ASSERT_FALSE(HasFatalFailure());
    const auto frost = std::dynamic_pointer_cast<FrostAnomaly>(anomalies()->activeAnomaly());
    ASSERT_TRUE(frost);
    // Fetched while the room is open, so that its parent can still be looked at after the close.
    const auto frostLayer = frost->layer();
    ASSERT_TRUE(frostLayer);
    EXPECT_EQ(frostLayer->parent(), screen->effectRemoveLayer().get());
    EXPECT_FALSE(frostLayer->touchable()) << "taps reach the items through the frost";
    // The demo's record: 4 steps a second, a 40-pixel brush, at a third of the resolution.
    EXPECT_EQ(frostLayer->speed(), 250u);
    EXPECT_EQ(frostLayer->quality(), 3u);
    EXPECT_EQ(frostLayer->brushSize(), 13u);
    EXPECT_EQ(frostLayer->originalWidth(), static_cast<unsigned>(screen->screenWidth()));

    closeRoom();
    EXPECT_EQ(frostLayer->parent(), nullptr);
    EXPECT_EQ(anomalies()->activeAnomaly(), nullptr);
}

TEST_F(AnomalyTest, CloudsPlayOverTheRoomStopWithThePauseAndGoWithTheRoom) {
    // The smoke's description and its pack where the demo's record names them, and what
    // reading a keyframe description takes.
    const auto content =
        std::filesystem::path(testsupport::contentDir()) / "animations/storage/common/anomaly";
    copy(content / "clouds_anim.xml", dir / "storage/common/anomaly/clouds_anim.xml");
    // The pack is built from its JSON description at run time and written under the name the
    // record asks for, so the normal loading path finds an ordinary zip file.
    const auto pack = content::AnimationBuilder::buildFile(content / "clouds_anim.json");
    write(dir / "storage/common/anomaly/clouds_anim.zip", std::string(pack.begin(), pack.end()));
    const auto texts = std::make_shared<TextStorageImpl>();
    texts->inject(in);
    texts->register_();
    in.map<TextStorage>().toValue(texts);
    // Mapped only when the fixture has not done so already, to leave an existing mapping in place.
    if (!in.hasMapping<IKeyframeClipItemFactory>())
        in.map<IKeyframeClipItemFactory>().toSingleton<KeyframeClipItemFactory>();

    // The smoke joins the room at the first ready report after its library has loaded;
    // the pier reports ready once here, and the load may take longer, so the report is
    // sent again once the library is in.
    openPier();
    ASSERT_FALSE(HasFatalFailure());
    anomalies()->activateAnomaly(&AnomalyStack::CLOUDS);
    const auto clouds = std::dynamic_pointer_cast<CloudsAnomaly>(anomalies()->activeAnomaly());
    ASSERT_TRUE(clouds);
    // Frames are played between the checks because loading goes on while the application runs; the
    // movie stays null until then.
    ASSERT_TRUE(until([&] {
        play(0.1);
        return clouds->movie() != nullptr;
    })) << "the smoke's library loads";
    EXPECT_EQ(clouds->movie()->stage(), nullptr) << "not before a ready report";
    in.getInstance<NtfPlayRoomReady>()->dispatch(info());
    ASSERT_NE(clouds->movie()->stage(), nullptr);
    // Kept in a local, since the test goes on to check the movie after the anomaly has been
    // removed.
    const auto movie = clouds->movie();
    EXPECT_FALSE(movie->touchable()) << "taps reach the items beneath the smoke";
    EXPECT_TRUE(movie->isPlaying());
    in.getInstance<NtfPlayRoomAnomalyAnimate>()->dispatch(false);
    EXPECT_FALSE(movie->isPlaying());
    in.getInstance<NtfPlayRoomAnomalyAnimate>()->dispatch(true);
    EXPECT_TRUE(movie->isPlaying());

    closeRoom();
    EXPECT_EQ(anomalies()->activeAnomaly(), nullptr);
    EXPECT_EQ(clouds->asset(), nullptr);
    // The notification sent is the opposite of the movie's present state, whichever that is. A
    // listener left connected would therefore have to change it, and the test would notice.
    const bool playing = movie->isPlaying();
    in.getInstance<NtfPlayRoomAnomalyAnimate>()->dispatch(!playing);
    EXPECT_EQ(movie->isPlaying(), playing) << "a removed anomaly hears no more";
}

TEST_F(AnomalyTest, AnotherActivationRemovesTheFirstBeforeTheSecondRegisters) {
    anomalies()->activateAnomaly(&AnomalyStack::FROST);
    // Holding the first anomaly keeps it alive after its replacement, so its cleared asset can be
    // read as the sign of its removal.
    const auto first = anomalies()->activeAnomaly();
    ASSERT_TRUE(first);
    anomalies()->activateAnomaly(&AnomalyStack::FLIP);
    EXPECT_EQ(first->asset(), nullptr) << "removed";
    ASSERT_TRUE(anomalies()->activeAnomaly());
    EXPECT_NE(anomalies()->activeAnomaly(), first);

    // A report of the top panel now finds no frost waiting: the first let go of it.
    in.getInstance<NtfRoomTopMenuReady>()->dispatch(0, 10);
    // The unchecked cast relies on `first` having been activated as FROST above. Its layer would
    // be made on the top panel's report, so a null layer shows that the removed anomaly no longer
    // listens.
    EXPECT_EQ(std::static_pointer_cast<FrostAnomaly>(first)->layer(), nullptr);
}

TEST_F(AnomalyTest, ARoomClosedBeforeTheTopPanelReportedLeavesNoFrost) {
    anomalies()->activateAnomaly(&AnomalyStack::FROST);
    const auto frost = std::dynamic_pointer_cast<FrostAnomaly>(anomalies()->activeAnomaly());
    ASSERT_TRUE(frost);
    anomalies()->removeAnomaly();
    // The report comes after the removal, the reverse of the usual order. A frost still listening
    // would now build a layer that no later close would take away.
    in.getInstance<NtfRoomTopMenuReady>()->dispatch(0, 10);
    EXPECT_EQ(frost->layer(), nullptr);
}

// The reader takes 0, an empty text and a missing key alike: the default.
TEST(AnomalyRecordsTest, ZeroAndMissingValuesReadTheDefaults) {
    // Wraps one entry in a list and fetches the record back by its id, so each case goes through
    // the same reader and lookup as a full configuration. The casts below then check that the
    // entry's type chose the record class.
    const auto read = [](const std::string& entry) {
        const auto list = std::make_shared<AnomalyAssetList>(
            recordtest::scope(), recordtest::json(R"({"anomaly": [)" + entry + "]}"));
        return list->getAsset(list->getAssetAt(0)->id().value_or(""));
    };
    const auto race = std::dynamic_pointer_cast<RaceTimeAnomalyAsset>(
        read(R"({"name": "race_time", "type": "race_time", "baseTime": 0})"));
    ASSERT_TRUE(race);
    EXPECT_EQ(race->baseTime(), 40);
    EXPECT_EQ(race->bonusTime(), 10);
    const auto garguly =
        std::dynamic_pointer_cast<GargulyAnomalyAsset>(read(R"({"name": "garguly", "type": "garguly"})"));
    ASSERT_TRUE(garguly);
    EXPECT_EQ(garguly->itemInStackCount(), 1);
    const auto frost =
        std::dynamic_pointer_cast<FrostAnomalyAsset>(read(R"({"name": "frost", "type": "frost"})"));
    ASSERT_TRUE(frost);
    // 200 ms a step corresponds to five steps a second, by the same division that turns the demo's
    // 4 into 250.
    EXPECT_EQ(FrozenLayerView::regrowthPeriod(frost->regenerationSpeed()), 200u);
    EXPECT_EQ(frost->brushSize(), 30);
    EXPECT_EQ(frost->clipName(), "30");
    // A plain record (empty type) is no record of a kind: the kind is not made with it.
    const auto plain = read(R"({"name": "race_time", "type": ""})");
    ASSERT_TRUE(plain);
    // Race time needs the values of its own record class, so a plain record gives no anomaly. Flip
    // takes nothing from its record and is made with the same plain one.
    EXPECT_EQ(AnomalyKinds::getInstance(AnomalyStack::RACE_TIME, plain), nullptr);
    EXPECT_NE(AnomalyKinds::getInstance(AnomalyStack::FLIP, plain), nullptr);
    EXPECT_EQ(AnomalyKinds::anomalyClass(AnomalyStack::FROST), std::type_index(typeid(FrostAnomaly)));
}
