#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../../asset/common/RecordFixtures.h"
#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/RoomController.h"
#include "game/model/room/roomMode/TimeModeRoomController.h"
#include "game/notify/NtfCloseRoom.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/view/ApplicationView.h"
#include "game/view/EffectRemoveLayer.h"
#include "game/view/room/anomaly/Anomaly.h"
#include "game/view/room/anomaly/BaseAnomaly.h"
#include "game/view/room/anomaly/FrostAnomaly.h"
#include "game/view/room/anomaly/RaceTimeAnomaly.h"
#include "game/view/room/screen/RoomScreenFixture.h"
#include "game/view/screen/effects/FrozenLayerView.h"

using namespace game;

namespace {

// The pier on its screen as the application view shows it, so that the anomalies find
// the room screen where the game has it.
struct AnomalyTest : roomscreentest::RoomScreenFixture {
    std::shared_ptr<ApplicationView> app;
    std::vector<platform::mvc::ScopedConnection> appScreens;

    void SetUp() override {
        RoomScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        screens.reset();
        app = std::make_shared<ApplicationView>();
        in.map<ApplicationView>().toValue(app);
        display.stage().addChildAt(app, 0);
        const auto current = in.getInstance<CurrentScreen>();
        appScreens.push_back(current->addScreen().add(app.get(), &ApplicationView::addScreen));
        appScreens.push_back(current->showScreen().add([this](const ScreenQueue::Item& item) {
            app->showScreen(item);
            if (const auto room = std::dynamic_pointer_cast<RoomScreenView>(app->activeScreen()))
                screen = room;
        }));
        appScreens.push_back(current->removeScreen().add(app.get(), &ApplicationView::removeScreen));
        appScreens.push_back(current->destroyScreen().add(app.get(), &ApplicationView::destroyScreen));
    }
    void TearDown() override {
        appScreens.clear();
        if (app) app->removeFromParent();
        screen.reset();
        RoomScreenFixture::TearDown();
        app.reset();
    }

    std::shared_ptr<Anomaly> anomalies() { return in.getInstance<Anomaly>(); }
    void openWith(const AnomalyStack& kind) {
        in.getInstance<NtfSetAnomalyInRoom>()->dispatch("pier", &kind);
        openPier();
    }
    std::shared_ptr<TimeModeRoomController> controller() {
        return std::dynamic_pointer_cast<TimeModeRoomController>(in.getInstance<RoomController>());
    }
    void tapListed(int times) {
        const auto items = info()->items();
        const auto listed =
            *std::find_if(items.begin(), items.end(), [](const auto& item) { return item->inStack(); });
        for (int i = 0; i < times; ++i) in.getInstance<NtfPlayRoomItemClicked>()->dispatch(listed);
    }
    void closeRoom() {
        in.getInstance<NtfCloseRoom>()->dispatch();
        play(3);
    }
    std::vector<std::string> names(const std::vector<std::shared_ptr<AnomalyAsset>>& records) {
        std::vector<std::string> out;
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
    EXPECT_THROW(anomalies()->activateAnomalyWithName("tornado"), std::exception);
    EXPECT_EQ(anomalies()->activeAnomaly(), nullptr);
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
    EXPECT_LE(start, 45);
    EXPECT_GT(start, 40);
    tapListed(3);
    EXPECT_DOUBLE_EQ(running->timeLess(), start + 24);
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
    EXPECT_EQ(running->stackItemsCount(), 2) << "the demo's itemInStackCount";
    const auto items = info()->items();
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const auto& item) { return item->inStack(); }), 2);
}

TEST_F(AnomalyTest, FlipMirrorsTheRoomOnceItIsReady) {
    openWith(AnomalyStack::FLIP);
    ASSERT_FALSE(HasFatalFailure());
    const auto* port = dynamic_cast<RoomView*>(screen->roomClip().get());
    ASSERT_TRUE(port && port->roomClip());
    EXPECT_LT(port->roomClip()->scaleX(), 0);
}

TEST_F(AnomalyTest, FrostLiesInTheEffectLayerFromTheTopPanelsReportUntilTheRoomCloses) {
    openWith(AnomalyStack::FROST);
    ASSERT_FALSE(HasFatalFailure());
    const auto frost = std::dynamic_pointer_cast<FrostAnomaly>(anomalies()->activeAnomaly());
    ASSERT_TRUE(frost);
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

TEST_F(AnomalyTest, AnotherActivationRemovesTheFirstBeforeTheSecondRegisters) {
    anomalies()->activateAnomaly(&AnomalyStack::FROST);
    const auto first = anomalies()->activeAnomaly();
    ASSERT_TRUE(first);
    anomalies()->activateAnomaly(&AnomalyStack::FLIP);
    EXPECT_EQ(first->asset(), nullptr) << "removed";
    ASSERT_TRUE(anomalies()->activeAnomaly());
    EXPECT_NE(anomalies()->activeAnomaly(), first);

    // A report of the top panel now finds no frost waiting: the first let go of it.
    in.getInstance<NtfRoomTopMenuReady>()->dispatch(0, 10);
    EXPECT_EQ(std::static_pointer_cast<FrostAnomaly>(first)->layer(), nullptr);
}

TEST_F(AnomalyTest, ARoomClosedBeforeTheTopPanelReportedLeavesNoFrost) {
    anomalies()->activateAnomaly(&AnomalyStack::FROST);
    const auto frost = std::dynamic_pointer_cast<FrostAnomaly>(anomalies()->activeAnomaly());
    ASSERT_TRUE(frost);
    anomalies()->removeAnomaly();
    in.getInstance<NtfRoomTopMenuReady>()->dispatch(0, 10);
    EXPECT_EQ(frost->layer(), nullptr);
}

// The reader takes 0, an empty text and a missing key alike: the default.
TEST(AnomalyRecordsTest, ZeroAndMissingValuesReadTheDefaults) {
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
    EXPECT_EQ(FrozenLayerView::regrowthPeriod(frost->regenerationSpeed()), 200u);
    EXPECT_EQ(frost->brushSize(), 30);
    EXPECT_EQ(frost->clipName(), "30");
    // A plain record (empty type) is no record of a kind: the kind is not made with it.
    const auto plain = read(R"({"name": "race_time", "type": ""})");
    ASSERT_TRUE(plain);
    EXPECT_EQ(AnomalyStack::RACE_TIME.getInstance(plain), nullptr);
    EXPECT_NE(AnomalyStack::FLIP.getInstance(plain), nullptr);
    EXPECT_EQ(AnomalyStack::FROST.anomalyClass(), std::type_index(typeid(FrostAnomaly)));
}
