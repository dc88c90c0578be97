/*
 * Tests the buff service: starting, stacking, limiting, expiring, storing and restoring timed
 * effects. Each test calls start() and then ready(), since requests are ignored before that, and
 * moves time by hand through tick(). Results are read from three places: the service's list, the
 * notices it sends, and the logged cases with the stored records behind them. Questions and gift
 * offers land in buffWindows, where the test plays the player by calling their callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../profile/EnergyFixture.h"
#include "game/model/buffs/BuffTypes.h"

using namespace game;
using namespace profiletest;
using platform::core::Value;

namespace {

// Leaves starting the service to each test, so a test can put stored rows in place or check the
// time before the player is ready.
struct BuffsTest : EnergyFixture {
    void SetUp() override {
        EnergyFixture::SetUp();
        configure(100, 10, 200);
    }
    // Keeps the service's list order, so comparisons with it also check where a buff was placed.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& buff : buffs()->buffs()) out.push_back(buff->name());
        return out;
    }
    // Returns the first buff of that name, or null when none is active. Tests that dereference the
    // result directly must do so while the buff is still on, and with two of one name they get the
    // older entry.
    std::shared_ptr<Buff> active(const std::string& name) {
        for (const auto& buff : buffs()->buffs())
            if (buff->name() == name) return buff;
        return nullptr;
    }
    // The pending cases that are about buffs.
    std::vector<std::string> buffCases() {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        for (const std::string& line : pendingCases())
            if (line.rfind("buff_", 0) == 0) out.push_back(line);
        return out;
    }
    // Moves the clock first and then turns the loop once, so the service's tick runs with the new
    // time. A large step is still a single turn, not one for each second passed.
    void tick(double ms = 1000) {
        clock.advance(ms);
        loop->turn();
    }
    // Hands over the notices and empties the list, so the next call returns only newer ones.
    std::vector<std::string> heardBuffs() { return std::exchange(buffNotices, {}); }
    // Has to be called before the action under test, as earlier notices are not replayed. Each
    // subscription is kept in listening.
    void recordBuffs() {
        listening.push_back(in.getInstance<NtfBuffAdded>()->add(
            [this](const std::shared_ptr<Buff>& buff) { buffNotices.push_back("added " + buff->name()); }));
        listening.push_back(in.getInstance<NtfBuffRemoved>()->add([this](const std::shared_ptr<Buff>& buff) {
            // The record is still there while the end is announced.
            buffNotices.push_back("removed " + buff->name() +
                                  (store()->get("buff").has(buff->recordKey()) ? " (stored)" : ""));
        }));
    }
    std::vector<std::string> buffNotices;
};

}  // namespace

TEST_F(BuffsTest, NothingIsLoadedOrHeardUntilThePlayerIsReady) {
    start();
    // This request is dropped, not queued: otherwise two coffees would be listed after ready().
    in.getInstance<NtfBuffRequest>()->dispatch("coin_a");
    EXPECT_TRUE(buffs()->buffs().empty());
    ready();
    in.getInstance<NtfBuffRequest>()->dispatch("coin_a");
    EXPECT_EQ(names(), std::vector<std::string>{"coin_a"});
}

TEST_F(BuffsTest, ANewBuffIsStoredAndLoggedInsideBuffAdded) {
    start();
    ready();
    clearCases();
    buffs()->addNewBuff("coin_a");
    // A record's key is the buff's name followed by its start time in milliseconds.
    const std::string key = "coin_a" + std::to_string(clock.nowMs());
    EXPECT_EQ(active("coin_a")->recordKey(), key);
    // Both columns appear in a single case, so storing the new record is logged as part of
    // buff_added.
    EXPECT_EQ(buffCases(), std::vector<std::string>{"buff_added: buff " + key + " buff_name=coin_a; buff " +
                                                    key + " start_time=" + std::to_string(clock.nowMs())});
    EXPECT_EQ(onDisk("buff").get(key).get("buff_name").toText(), "coin_a");
}

// Two buffs of one name asked for in one tick (a claim of two coffees) are two records:
// the second start moves on by a millisecond, both are stored and both come back.
TEST_F(BuffsTest, TwoBuffsOfOneNameInOneMillisecondKeepRecordsOfTheirOwn) {
    start();
    ready();
    clearCases();
    in.getInstance<NtfBuffRequest>()->dispatch("coin_a");
    in.getInstance<NtfBuffRequest>()->dispatch("coin_a");
    const int64_t now = clock.nowMs();
    const std::string first = "coin_a" + std::to_string(now);
    const std::string second = "coin_a" + std::to_string(now + 1);
    ASSERT_EQ(names(), (std::vector<std::string>{"coin_a", "coin_a"}));
    EXPECT_EQ(buffs()->buffs()[0]->recordKey(), first);
    EXPECT_EQ(buffs()->buffs()[1]->recordKey(), second);
    EXPECT_EQ(buffCases(),
              (std::vector<std::string>{"buff_added: buff " + first + " buff_name=coin_a; buff " + first +
                                            " start_time=" + std::to_string(now),
                                        "buff_added: buff " + second + " buff_name=coin_a; buff " + second +
                                            " start_time=" + std::to_string(now + 1)}));
    EXPECT_TRUE(onDisk("buff").has(first));
    EXPECT_TRUE(onDisk("buff").has(second));

    // A restart of the service brings both back.
    buffs()->remove();
    // remove() emptied the list, so whatever names() shows after ready() was read back from the
    // two stored records.
    buffs()->register_();
    ready();
    EXPECT_EQ(names(), (std::vector<std::string>{"coin_a", "coin_a"}));
}

// 25 is the sum over both coins. A type that no active buff has gives 0, whether the list is empty
// or holds buffs of other types.
TEST_F(BuffsTest, PowersAreSummedByType) {
    start();
    ready();
    EXPECT_EQ(buffs()->getPower(BuffTypes::SOFT_MONEY_DROP), 0);
    buffs()->addNewBuff("coin_a");
    buffs()->addNewBuff("coin_b");
    EXPECT_EQ(buffs()->getPower(BuffTypes::SOFT_MONEY_DROP), 25);
    EXPECT_EQ(buffs()->getPower(BuffTypes::MAX_ENERGY), 0);
}

TEST_F(BuffsTest, ClassLimitsComeFromTheDefinitionNamedAfterTheClass) {
    start();
    ready();
    // No definition is named "lonely": one at a time.
    buffs()->addNewBuff("lonely_a");
    // exceedLimit only asks; the add below is what gets dropped. The limit counts the whole class,
    // so lonely_b is refused because of lonely_a.
    EXPECT_TRUE(buffs()->exceedLimit("lonely_b"));
    buffs()->addNewBuff("lonely_b");
    // "drink" admits two; a third request is dropped without a trace.
    buffs()->addNewBuff("coin_a");
    buffs()->addNewBuff("coin_b");
    // Clears the cases of the accepted buffs, so an entry found afterwards could come only from
    // coin_c.
    clearCases();
    buffs()->addNewBuff("coin_c");
    EXPECT_EQ(names(), (std::vector<std::string>{"lonely_a", "coin_a", "coin_b"}));
    EXPECT_TRUE(buffCases().empty());
    EXPECT_EQ(buffs()->getMaxCountForClass("drink"), 2);
    EXPECT_EQ(buffs()->getMaxCountForClass("lonely"), 1);
}

TEST_F(BuffsTest, TheTickEndsBuffsWithoutTimeButNotEndlessOnes) {
    start();
    ready();
    recordBuffs();
    buffs()->addNewBuff("flash");    // no duration, not endless
    buffs()->addNewBuff("forever");  // endless, 0.36 s
    // Two seconds is well past the 0.36 s of "forever", so it stays because it is endless and not
    // because time is left.
    tick(2000);
    EXPECT_EQ(names(), std::vector<std::string>{"forever"});
    // The "(stored)" mark shows the order of an ending: listeners are told first, and the record
    // is deleted afterwards.
    EXPECT_EQ(heardBuffs(),
              (std::vector<std::string>{"added flash", "added forever", "removed flash (stored)"}));
    tick(3600000);
    EXPECT_EQ(names(), std::vector<std::string>{"forever"});
}

TEST_F(BuffsTest, TwoBuffsThatExpireAtOneTickBothEndInCasesOfTheirOwn) {
    start();
    ready();
    buffs()->addNewBuff("short_a");
    buffs()->addNewBuff("short_b");
    // The keys are read now, because active() returns null once the buffs have ended.
    const std::string a = active("short_a")->recordKey(), b = active("short_b")->recordKey();
    clearCases();
    tick(2000);  // 3.6 s each: 1.6 s left, still on
    EXPECT_EQ(names().size(), 2u);
    tick(1000);  // 0.6 s left: both end
    // Both go in one turn of the loop; a walk that skipped an entry after a removal would leave
    // short_b behind.
    EXPECT_TRUE(names().empty());
    EXPECT_EQ(buffCases(), (std::vector<std::string>{"buff_removed: buff " + a + " deleted",
                                                     "buff_removed: buff " + b + " deleted"}));
    EXPECT_FALSE(store()->get("buff").has(a));
    EXPECT_FALSE(store()->get("buff").has(b));
}

// Of the active 5, 8 and 12, two are weaker than 10; the later one in the list, elixir_8, gives
// way, not the weakest.
TEST_F(BuffsTest, TheLimitQuestionDisplacesTheLastWeakerBuff) {
    start();
    ready();
    for (const char* name : {"elixir_5", "elixir_8", "elixir_12"}) buffs()->addNewBuff(name);
    ASSERT_TRUE(buffs()->exceedLimit("elixir_10"));
    const std::string displaced = active("elixir_8")->recordKey();
    std::vector<std::string> order;
    listening.push_back(in.getInstance<NtfBuffRemoved>()->add(
        [&](const std::shared_ptr<Buff>& buff) { order.push_back("removed " + buff->name()); }));
    // Only asks the question. The callback holds what to do once there is room, and it runs from
    // the window's confirm.
    buffs()->openConfirmWindow("elixir_10", [&] {
        order.push_back("callback");
        buffs()->addNewBuff("elixir_10");
    });
    ASSERT_EQ(buffWindows->questions.size(), 1u);
    EXPECT_EQ(buffWindows->questions[0].title, "window_confirm/buff_limit_title/title");
    EXPECT_EQ(buffWindows->questions[0].message, "window_confirm/buff_use/title");
    EXPECT_EQ(names().size(), 3u) << "nothing changes before the answer";
    clearCases();
    buffWindows->questions[0].onConfirm();
    // The order matters: the removal frees a place first, and an add made before it would be
    // dropped by the class limit.
    EXPECT_EQ(order, (std::vector<std::string>{"removed elixir_8", "callback"}));
    EXPECT_EQ(buffCases()[0], "buff_removed: buff " + displaced + " deleted");
    // The new buff goes to the end of the list instead of taking the place of the one it
    // displaced.
    EXPECT_EQ(names(), (std::vector<std::string>{"elixir_5", "elixir_12", "elixir_10"}));

    // Nothing weaker than 5: the question says so and confirm only closes.
    buffs()->openConfirmWindow("elixir_5", [&] { order.push_back("second callback"); });
    // The list is now 5, 12 and 10. An equal buff does not count as weaker, so elixir_5 cannot
    // displace its own kind and the question comes without a confirm action.
    ASSERT_EQ(buffWindows->questions.size(), 2u);
    EXPECT_EQ(buffWindows->questions[1].message, "window_confirm/buff_cant_use/title");
    EXPECT_FALSE(buffWindows->questions[1].onConfirm);
}

TEST_F(BuffsTest, ARewardBuffOffersItsItemOnceAndEndsWhenItIsTaken) {
    start();
    ready();
    buffs()->addNewBuff("timed_chest");
    buffs()->addNewBuff("timed_nothing");
    for (int i = 0; i < 5; ++i) tick(1000);
    // One window however many ticks; the buff without a reward never ends.
    ASSERT_EQ(buffWindows->gifts.size(), 1u);
    EXPECT_EQ(buffWindows->gifts[0].item, "lamp");
    EXPECT_EQ(names(), (std::vector<std::string>{"timed_chest", "timed_nothing"}));
    // Moved out before the list is cleared, since clearing destroys the window's record together
    // with any callback still in it.
    const auto taken = std::move(buffWindows->gifts[0].onTaken);
    buffWindows->gifts.clear();
    taken();
    EXPECT_EQ(names(), std::vector<std::string>{"timed_nothing"});
    taken();  // a second OK of a window already handled ends nothing more
    for (int i = 0; i < 5; ++i) tick(1000);
    EXPECT_EQ(names(), std::vector<std::string>{"timed_nothing"});
    EXPECT_TRUE(buffWindows->gifts.empty());
}

TEST_F(BuffsTest, StoredBuffsComeBackAnnouncedButGiveNoEnergyAgain) {
    const double now = static_cast<double>(clock.nowMs());
    Value rows = Value::object();
    // Writes a row under the same kind of key the service uses, name plus start time. An empty
    // name is stored as null.
    auto stored = [&](const std::string& name, double start) {
        Value row = Value::object();
        row.set("buff_name", name.empty() ? Value::null() : Value(name));
        row.set("parent", Value::null());
        row.set("start_time", start);
        rows.set(name + std::to_string(static_cast<int64_t>(start)), row);
    };
    stored("snack", now - 1000);
    stored("", 0);                      // the column defaults only
    stored("gone_from_the_data", now);  // no definition any more
    stored("short_a", now - 7200000);   // ran out while the game was closed
    // The rows and the profile have to be in place before the service starts, as they stand for an
    // earlier session.
    store()->set("buff", rows);
    storeProfile({{"health", Value(50)}});
    start();
    // Listens from between start() and ready(), because restored buffs are announced during
    // ready().
    recordBuffs();
    ready();
    // The row without a name and the one without a definition are skipped silently. short_a ran
    // out long ago but is still restored and announced; the first tick then ends it.
    EXPECT_EQ(heardBuffs(), (std::vector<std::string>{"added snack", "added short_a"}));
    EXPECT_EQ(health()->health(), 50) << "the snack's energy was given when it started";
    tick(1000);
    EXPECT_EQ(names(), std::vector<std::string>{"snack"});

    // A new one gives its energy, cut to a whole number.
    buffs()->removeBuff("snack", now - 1000);
    // Unlike the restored one, a buff added now does give its energy: health goes from 50 to 57.
    buffs()->addNewBuff("snack");
    EXPECT_EQ(health()->health(), 57);
}

TEST_F(BuffsTest, ARestartEmptiesTheListAndStopsTheTickButKeepsTheRecords) {
    start();
    ready();
    buffs()->addNewBuff("flash");
    const std::string key = active("flash")->recordKey();
    buffs()->remove();
    EXPECT_TRUE(buffs()->buffs().empty());
    // "flash" has no duration, so a tick still running would end it and delete its record; the
    // record that remains shows the tick has stopped.
    tick(5000);
    EXPECT_TRUE(store()->get("buff").has(key));
    // After remove() the service no longer answers requests, just as before the player was ready.
    in.getInstance<NtfBuffRequest>()->dispatch("coin_a");
    EXPECT_TRUE(buffs()->buffs().empty());
}
