/*
 * Builds game event records from JSON and checks their defaults, their items by room, their end
 * time and the reward a score earns. Most checks share one list of three events, built on first
 * use and only read afterwards, so the tests do not depend on their order. The end time checks
 * build single events instead, because their start is computed from a clock with a fixed offset.
 * Rewards are checked through a table of scores around each threshold.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/events/GameEventsAssetList.h"
#include "platform/core/Clock.h"

using namespace game;
using namespace recordtest;
using Strings = std::vector<std::string>;

namespace {

// The three events differ in what they leave out: "spring" is full, "quiet" has only a name, and
// "only_full" has a single threshold written as an object instead of a list. "room" likewise
// appears both as a list and as a single string.
const char* const COMMON = R"({"event": [
    {"name": "spring", "startTime": 1800000000000, "duration": 10, "maxScore": 500, "minLevel": 4,
     "eventItem": [
        {"name": "tulip", "count": 2, "chance": 25.5, "score": 10, "room": ["pier", "attic"]},
        {"name": "ribbon", "score": 3, "room": "attic"},
        {"name": "badge", "score": 50}],
     "rewardConditions": {"rewardCondition": [
        {"name": "half", "condition": 200, "rewardItem": "vase"},
        {"name": "full", "condition": 400, "rewardItem": "clock"}]}},
    {"name": "quiet"},
    {"name": "only_full", "rewardConditions": {"rewardCondition": {"name": "full", "condition": 100}}}]})";

// The static list is built on the first call and lives until the program ends. An unknown id is
// passed on to the list's own lookup, so callers that need a record check for null.
std::shared_ptr<GameEventAsset> event(const std::string& id) {
    static const GameEventsAssetList events(scope(), json(COMMON));
    return events.getGameEvent(id);
}

Strings ids(const std::vector<std::shared_ptr<EventItemAsset>>& items) {
    Strings out;
    for (const auto& item : items) out.push_back(item->id().value_or("<none>"));
    return out;
}

}  // namespace

TEST(GameEventRecords, KeysAndDefaults) {
    const auto spring = event("spring");
    ASSERT_NE(spring, nullptr);
    // The start is in milliseconds and too large for 32 bits, but a double holds it exactly.
    EXPECT_EQ(spring->startTime(), 1800000000000.0);
    EXPECT_EQ(spring->duration(), 10);
    EXPECT_EQ(spring->maxScore(), 500);
    EXPECT_EQ(spring->minLevel(), 4);

    const auto quiet = event("quiet");
    // With its key missing, the minimum level is 2, not 0, while the maximum score is 0.
    EXPECT_EQ(quiet->minLevel(), 2);
    EXPECT_EQ(quiet->maxScore(), 0);
    EXPECT_TRUE(quiet->eventItems()->empty());
    EXPECT_TRUE(quiet->rewardConditions()->empty());

    const auto tulip = spring->eventItems()->getByName("tulip");
    EXPECT_EQ(tulip->count(), 2);
    EXPECT_EQ(tulip->chance(), 25.5);
    EXPECT_EQ(tulip->scrore(), 10);
    EXPECT_EQ(tulip->roomList(), (Strings{"pier", "attic"}));
    const auto ribbon = spring->eventItems()->getByName("ribbon");
    // An item that gives no count stands for one piece, and one that gives no chance has chance 0.
    EXPECT_EQ(ribbon->count(), 1);
    EXPECT_EQ(ribbon->chance(), 0);
    EXPECT_EQ(spring->eventItems()->getByName("rose"), nullptr);

    // "name" and "id" feed the same key, so an event named "a" collides with one whose id is "a".
    EXPECT_EQ(
        failureOf([] { GameEventsAssetList(scope(), json(R"({"event": [{"name": "a"}, {"id": "a"}]})")); }),
        "AssetStorage [AssetStorage event] already contains item a");
    EXPECT_EQ(failureOf([] {
                  GameEventsAssetList(
                      scope(),
                      json(R"({"event": {"name": "a", "eventItem": [{"name": "x"}, {"name": "x"}]}})"));
              }),
              "AssetStorage [AssetStorage eventItem] already contains item x");
}

TEST(GameEventRecords, ItemsByRoom) {
    const auto items = event("spring")->eventItems();
    // The chance plays no part in this lookup: ribbon has chance 0 and is still returned. Its
    // single string "attic" matches just as tulip's list does.
    EXPECT_EQ(ids(items->getAllItemsByRoom("attic")), (Strings{"tulip", "ribbon"}));  // list order, no draw
    EXPECT_EQ(ids(items->getAllItemsByRoom("pier")), (Strings{"tulip"}));
    EXPECT_TRUE(items->getAllItemsByRoom("cellar").empty());
    // An item without rooms never drops in one but still counts when gained otherwise.
    const auto badge = items->getByName("badge");
    EXPECT_TRUE(badge->roomList().empty());
    EXPECT_EQ(badge->scrore(), 50);
    // An empty room name matches nothing, not even badge, which has no rooms.
    EXPECT_TRUE(items->getAllItemsByRoom("").empty());
}

TEST(GameEventRecords, EndsOnTheSameClockTimeDurationDaysLater) {
    // Local time two hours ahead of UTC.
    platform::core::VirtualClock clock(0, 120);
    platform::core::LocalTime started;
    started.year = 2027, started.month = 5, started.day = 3, started.hour = 18, started.minute = 45;
    // Copying the start and changing only the day keeps the clock time equal: day 3 plus a
    // duration of 10 gives day 13, again at 18:45.
    platform::core::LocalTime today = started;
    today.day = 13;
    clock.setNow(clock.fromLocal(today));
    // Started ten days ago, it ends today at the clock time it started.
    const auto start = clock.fromLocal(started);
    const GameEventAsset ten(
        scope(), json(R"({"name": "e", "duration": 10, "startTime": )" + std::to_string(start) + "}"));
    // The clock was set to the expected end, so its current time is the value to match. The end is
    // a double, hence the cast.
    EXPECT_EQ(ten.endTime(clock), static_cast<double>(clock.nowMs()));
    // Read back as local time the hour is 18; in UTC it would be 16, so a lost offset would show
    // here.
    EXPECT_EQ(clock.toLocal(static_cast<int64_t>(ten.endTime(clock))).hour, 18);
    // Without a duration the event ends the moment it starts.
    const GameEventAsset zero(scope(), json(R"({"name": "e", "startTime": )" + std::to_string(start) + "}"));
    EXPECT_EQ(zero.endTime(clock), static_cast<double>(start));

    // A start that is no date gives an end that is none either, instead of a wrapped-around moment.
    const GameEventAsset far(scope(), json(R"({"name": "e", "duration": 3, "startTime": 1e300})"));
    // 1e300 is far outside the range of a 64-bit integer, so it cannot be turned into a calendar
    // date; the start comes back unchanged as the end.
    EXPECT_EQ(far.endTime(clock), 1e300);
}

TEST(GameEventRecords, RewardThresholds) {
    const auto spring = event("spring");
    ASSERT_NE(spring->halfRewardAsset(), nullptr);
    EXPECT_EQ(spring->halfRewardAsset()->condition(), 200);
    EXPECT_EQ(spring->halfRewardAsset()->rewardItem(), "vase");
    EXPECT_EQ(spring->fullRewardAsset()->rewardItem(), "clock");

    const auto rewardOf = [](const std::string& id, int64_t score) -> std::string {
        const auto threshold = event(id)->rewardConditions()->rewardFor(score);
        return threshold ? threshold->id().value_or("<none>") : "nothing";
    };
    // Rows sit on both sides of each limit: 199 and 200 for "half", 399 and 400 for "full". When
    // both are met the higher one wins, and 10000 still gives "full" although the event's maximum
    // score is 500.
    const struct {
        const char* event;
        int64_t score;
        const char* reward;
    } cases[] = {
        {"spring", 199, "nothing"},
        {"spring", 200, "half"},  // a score equal to the condition meets it
        {"spring", 399, "half"},
        {"spring", 400, "full"},
        {"spring", 10000, "full"},
        // An event without one or both thresholds gives nothing from the missing one.
        {"only_full", 99, "nothing"},
        {"only_full", 100, "full"},
        {"quiet", 1000000, "nothing"},
    };
    for (const auto& c : cases) EXPECT_EQ(rewardOf(c.event, c.score), c.reward) << c.event << " " << c.score;
    // A lone "full" threshold is not taken for the half one, even though it is the first in its
    // list.
    EXPECT_EQ(event("only_full")->halfRewardAsset(), nullptr);
    EXPECT_EQ(event("quiet")->fullRewardAsset(), nullptr);
}
