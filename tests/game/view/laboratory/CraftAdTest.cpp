#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LaboratoryFixture.h"
#include "game/GlobalConst.h"
#include "game/model/research/CraftAdCounter.h"
#include "game/model/research/CraftItem.h"
#include "game/notify/NtfCraftStarted.h"
#include "game/view/laboratory/CraftAdMediator.h"
#include "game/view/laboratory/CraftAdView.h"
#include "game/view/laboratory/CraftTopMenuView.h"
#include "game/view/laboratory/LaboratoryScreenView.h"
#include "platform/core/Value.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/TempDir.h"

using namespace labtest;
using game::CraftAdCounter;
using game::CraftAdMediator;
using platform::core::Value;

namespace {

constexpr double SECOND = 1000;
constexpr double MINUTE = 60 * SECOND;
constexpr double HOUR = 60 * MINUTE;

// What one video leaves of a research's time with the default "craftAdSpeedUp" of 5: more
// than five whole seconds are halved, five or fewer end it, and a ready research stays so.
TEST(CraftAdSpeedUp, HalvesAboveTheWholeSecondsAndEndsTheRest) {
    struct Case {
        double remaining;
        double left;
    };
    for (const Case& c : {Case{10 * MINUTE, 5 * MINUTE}, Case{6 * SECOND, 3 * SECOND}, Case{5 * SECOND, 0},
                          Case{5.9 * SECOND, 0}, Case{1, 0}, Case{0, 0}, Case{-4 * SECOND, -4 * SECOND}}) {
        EXPECT_EQ(c.remaining - CraftAdMediator::speedUpBy(c.remaining, 5), c.left) << c.remaining;
    }
}

// The stored counter is not trusted: each stored form reads as the counter it can stand for,
// and a missing key is created as no period and no video.
TEST(CraftAdCounter, StoredFormsReadAsTheirCounter) {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    const int64_t now = clock.nowMs();
    struct Case {
        const char* stored;
        double start;
        int32_t count;
    };
    const double earlier = static_cast<double>(now) - HOUR;
    int index = 0;
    for (const Case& c : {
             Case{nullptr, -1, 0},
             Case{R"({"start_time": "x", "current_count": 2})", -1, 2},
             Case{R"({"current_count": -4})", -1, 0},
             Case{R"({"start_time": 1e300, "current_count": 1})", static_cast<double>(now), 1},
             Case{R"({"start_time": -20, "current_count": 2.7})", -1, 2},
             Case{R"({"current_count": 1e12})", -1, 2147483647},
             Case{R"([1, 2])", -1, 0},
         }) {
        platform::runtime::LocalStoreRegistry registry(dir.path() / std::to_string(index++), clock);
        const auto store = registry.open(game::GlobalConst::STORE_NAME);
        if (c.stored) store->set(CraftAdCounter::STORE_KEY, Value::fromJson(c.stored));
        const CraftAdCounter counter(store, now);
        EXPECT_EQ(counter.startTime(), c.start) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(counter.currentCount(), c.count) << (c.stored ? c.stored : "missing");
        if (!c.stored) {
            EXPECT_EQ(store->get(CraftAdCounter::STORE_KEY).get(CraftAdCounter::START_TIME).asNumber(), -1);
            EXPECT_EQ(store->get(CraftAdCounter::STORE_KEY).get(CraftAdCounter::CURRENT_COUNT).asNumber(), 0);
        }
    }
    platform::runtime::LocalStoreRegistry registry(dir.path() / "kept", clock);
    const auto store = registry.open(game::GlobalConst::STORE_NAME);
    Value stored = Value::object();
    stored.set("start_time", earlier);
    stored.set("current_count", 2);
    store->set(CraftAdCounter::STORE_KEY, stored);
    EXPECT_EQ(CraftAdCounter(store, now).startTime(), earlier);
}

// The harbour laboratory with the video panel, the offer wall's sandbox connected unless a
// test says otherwise.
struct CraftAdTest : LaboratoryFixture {
    void connect() { offerWallSdk.connect("key", false); }
    game::CraftAdView& panel() { return *laboratory()->adPanel; }
    void touchIcon() {
        auto* icon = panel().adIcon();
        ASSERT_TRUE(icon);
        for (const auto phase :
             {platform::display::TouchPhase::Began, platform::display::TouchPhase::Ended}) {
            auto finger = std::make_shared<platform::display::Touch>(1);
            finger->setPhase(phase);
            finger->setTarget(icon->sharedSelf());
            platform::display::TouchEvent event({finger}, false, false);
            icon->dispatchEvent(event);
        }
    }
    Value storedCounter() {
        return registry->open(game::GlobalConst::STORE_NAME)->get(CraftAdCounter::STORE_KEY);
    }
    void storeCounter(double start, int count) {
        Value value = Value::object();
        value.set(CraftAdCounter::START_TIME, start);
        value.set(CraftAdCounter::CURRENT_COUNT, count);
        registry->open(game::GlobalConst::STORE_NAME)->set(CraftAdCounter::STORE_KEY, value);
    }
    // Opens the laboratory and waits for the panel's video.
    void openWithVideo() {
        ASSERT_TRUE(openLaboratory());
        ASSERT_TRUE(panel().rootClip());
        play(1.2);
    }
    // The video shown and dismissed.
    void watch() {
        touchIcon();
        play(3.1);
    }
    void leave() {
        enterLocation(game::LocationType::MAP);
        play(1.5);
    }
};

}  // namespace

// A ready video shows the panel below the top bar; a watched one halves the
// long research, ends the short one, leaves the observatory's research alone, counts the
// video from now and plays the speed-up's sound.
TEST_F(CraftAdTest, AWatchedVideoSpeedsUpThisLaboratorysResearchesOnly) {
    connect();
    // Two of this laboratory's hour-long researches, and one of the harbour workshop's.
    const auto longOne = research("bp_tide_chart");
    const auto shortOne = research("bp_tide_chart");
    const auto elsewhere = research("bp_harbour_kit", 30 * SECOND);
    openWithVideo();
    EXPECT_TRUE(panel().visible());
    EXPECT_GE(panel().y(), laboratory()->topMenu->bounds().height * laboratory()->topMenu->scaleY());

    // Ten minutes, and seven seconds, left when the video starts, three seconds before its end.
    const double now = static_cast<double>(clock.nowMs());
    longOne->setStartTime(now - 50 * MINUTE);
    shortOne->setStartTime(now - 60 * MINUTE + 7 * SECOND);
    const double beforeElsewhere = elsewhere->startTime();
    const int64_t shownAt = clock.nowMs();
    touchIcon();
    play(2.9);
    EXPECT_GT(longOne->remainingTime(), 9 * MINUTE) << "not before the video is dismissed";
    play(0.2);
    EXPECT_NEAR(longOne->remainingTime(), (10 * MINUTE - 3 * SECOND) / 2, 0.2 * SECOND);
    EXPECT_LE(shortOne->remainingTime(), 0);
    EXPECT_EQ(elsewhere->startTime(), beforeElsewhere);
    const Value counter = storedCounter();
    EXPECT_EQ(counter.get(CraftAdCounter::CURRENT_COUNT).asNumber(), 1);
    EXPECT_NEAR(counter.get(CraftAdCounter::START_TIME).asNumber(), static_cast<double>(shownAt) + 3 * SECOND,
                SECOND);
    EXPECT_EQ(std::count(sounds().begin(), sounds().end(), CraftAdMediator::SPEED_UP_SOUND), 1);
}

// With the period's three videos used the fourth is not offered, and the count stays while
// the laboratory is open after the period ran out; entering again after the period,
// counted from the first video, offers it again.
TEST_F(CraftAdTest, ThreeVideosAPeriodCountedFromTheFirst) {
    connect();
    research("bp_tide_chart");
    storeCounter(static_cast<double>(clock.nowMs()), 2);
    openWithVideo();
    ASSERT_TRUE(panel().visible());
    watch();
    play(1.5);
    EXPECT_FALSE(panel().visible()) << "the third video of the period was the last";
    EXPECT_EQ(storedCounter().get(CraftAdCounter::CURRENT_COUNT).asNumber(), 3);

    clock.advance(static_cast<int64_t>(61 * MINUTE));
    play(2);
    EXPECT_FALSE(panel().visible()) << "the period ends only when a laboratory is entered";
    EXPECT_EQ(storedCounter().get(CraftAdCounter::CURRENT_COUNT).asNumber(), 3);

    leave();
    openWithVideo();
    EXPECT_TRUE(panel().visible());
    EXPECT_EQ(storedCounter().get(CraftAdCounter::CURRENT_COUNT).asNumber(), 0);
    EXPECT_EQ(storedCounter().get(CraftAdCounter::START_TIME).asNumber(), -1);
}

// The panel stays hidden without a research in the laboratory, or when the offer wall is not
// connected (the failed request reports as ready and the refresh keeps it hidden); a failed
// request never speeds anything up.
TEST_F(CraftAdTest, NoResearchOrNoVideoKeepsThePanelHidden) {
    connect();
    openWithVideo();
    EXPECT_FALSE(panel().visible());
    leave();

    offerWallSdk.connect("", false);
    const auto running = research("bp_tide_chart", 10 * MINUTE);
    const double start = running->startTime();
    openWithVideo();
    EXPECT_FALSE(panel().visible());
    touchIcon();
    play(4);
    EXPECT_FALSE(panel().visible());
    EXPECT_EQ(running->startTime(), start);
    EXPECT_EQ(storedCounter().get(CraftAdCounter::CURRENT_COUNT).asNumber(), 0);
}

// A research started while the laboratory is open brings the panel with the next refresh;
// leaving while the video plays speeds nothing up, counts nothing and leaves no timer.
TEST_F(CraftAdTest, LeavingWhileTheVideoPlaysGivesNothing) {
    connect();
    openWithVideo();
    ASSERT_FALSE(panel().visible());
    const auto running = research("bp_tide_chart", 10 * MINUTE);
    researches->started->dispatch(running);
    EXPECT_TRUE(panel().visible());
    const double start = running->startTime();
    touchIcon();
    play(1);
    leave();
    play(4);
    EXPECT_EQ(running->startTime(), start);
    EXPECT_EQ(storedCounter().get(CraftAdCounter::CURRENT_COUNT).asNumber(), 0);
    EXPECT_EQ(std::count(sounds().begin(), sounds().end(), CraftAdMediator::SPEED_UP_SOUND), 0);
}
