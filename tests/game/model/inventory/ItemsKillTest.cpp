// A process killed at any moment leaves rows and the change log that agree: a child runs
// the real profile, items and level change over the real store (first start, adds past
// limits, auto chests, uses, removes, locks, claims, level-ups that pay rows, energy spent
// and regenerated over whole periods, buffs added, displaced and expired, login rewards) and
// is killed at random moments. After each kill the store opens, and every row column that
// a stored case wrote holds the value of the last stored case that wrote it: no row
// reached the disk without the case that logs it, nor a case without its rows. The
// stored cases then go to the dev server twice; it takes each once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <iterator>
#include <map>
#include <set>
#include <string>

#include "../profile/EnergyFixture.h"
#include "game/command/connection/AddClaims.h"
#include "game/model/MarathonController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "support/KilledChild.h"
#include "tools/devserver/DevServerFixture.h"

using namespace game;
using platform::core::Value;
namespace fs = std::filesystem;

namespace {

struct World : profiletest::EnergyFixture {
    void TestBody() override {}
};

// The buffs a step may ask for: classes of one, of two and of three.
const char* const BUFF_NAMES[] = {"coin_a",   "coin_b",    "coin_c", "lonely_a", "elixir_5",
                                  "elixir_8", "elixir_12", "max_10", "snack",    "short_a"};

// The login chain's four days; the player comes back as soon as the next one is due.
const char* const LOGIN_CHAIN = R"("marathon": {"resumeCost": 5, "reward": [
    {"day": "1", "item": [{"value": "soft", "count": 100}]}, {"day": "2", "item": [{"value": "salt", "count": 1}]},
    {"day": "3", "item": [{"value": "lamp", "count": 2}]}, {"day": "4", "item": [{"value": "chest_auto", "count": 1}]}]},
)";

void collectLoginReward(World& world) {
    const auto chain = world.in.getInstance<MarathonController>();
    if (!chain->checkRewardTime()) world.clock.setNow(static_cast<int64_t>(chain->rewardDate()) + 1);
    chain->collect();
}

// One step of a player's play, all of it inside one case, as the game's features make
// their changes: a record written outside any case is stored but not logged, so the
// log could not speak for it.
void playStep(World& world, platform::core::Random& random, int64_t step) {
    const auto items = world.items();
    auto inCase = [&](auto change) {
        Value args = Value::object();
        args.set("step", static_cast<double>(step));
        const Statistics::Case open(StatisticsEvent("kill_step", args));
        change();
    };
    const auto buffName = [&] { return BUFF_NAMES[random.range(0, std::size(BUFF_NAMES) - 1)]; };
    switch (random.range(0, 12)) {
        case 0:
            inCase([&] { items->addItem("lamp", random.range(1, 4)); });  // often past the limit
            break;
        case 1:
            inCase([&] { items->addItem("chest_auto", random.range(1, 3)); });
            break;
        case 2:
            inCase([&] {
                items->addItem("magnifier", random.range(1, 3));
                items->useItem("magnifier", random.range(1, 3));
            });
            break;
        case 3:
            inCase([&] {
                items->removeItem("lamp", 1);
                items->removeItem("soft", random.range(1, 50));
            });
            break;
        case 4:
            inCase([&] { items->lockItem("sealed", random.range(0, 2) == 1); });
            break;
        case 5: {
            Value claim = Value::object();
            claim.set("@pk", "c" + std::to_string(step));
            claim.set("item_id", "salt");
            claim.set("amount", 1);
            world.in.instantiate<AddClaims>()->execute(Value::list({claim}));
            break;
        }
        case 7:
            inCase([&] { world.health()->spendHealth(random.range(1, 12)); });
            break;
        case 8:
            // One or two whole periods: each point comes in its own cases.
            world.frame(180000.0 * random.range(1, 3) + 20);
            break;
        case 9:
            inCase([&] { world.buffs()->addNewBuff(buffName()); });
            break;
        case 10: {
            const std::string name = buffName();
            if (!world.buffs()->exceedLimit(name)) break;
            world.buffs()->openConfirmWindow(name, [&] { world.buffs()->addNewBuff(name); });
            const auto question = std::move(world.buffWindows->questions.back());
            world.buffWindows->questions.clear();
            if (question.onConfirm) question.onConfirm();
            break;
        }
        case 11:
            // Past the short buffs' hours: the tick ends them.
            world.clock.advance(3600000.0 * random.range(0, 2) + 5000);
            break;
        default:
            inCase([&] { world.experience()->appendExperience(random.range(0, 120)); });
            break;
    }
    if (step % 10 == 0) collectLoginReward(world);
    // The flushes asked outside any case go on the next turn.
    world.loop->turn();
}

[[noreturn]] void playForever(const fs::path& folder, uint64_t seed, int reportFd) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.storageFolder = folder;
    world.configure(80, 5, 180);
    world.project.insert(world.project.find("{\"data\": {") + 10, LOGIN_CHAIN);
    world.SetUp();
    world.start();
    world.in.map<MarathonController>().asSingleton();
    world.ready();
    // The child's own test folder is not needed: the store is the shared one.
    fs::remove_all(world.dir.path());
    platform::core::Random random(seed);
    for (int64_t step = 1;; ++step) {
        playStep(world, random, step);
        if (write(reportFd, &step, sizeof step) != sizeof step) _exit(4);
    }
}

// Each stored action in log order, nested cases in the place where they closed; a
// deleted row forgets its columns.
void collect(const Value& entry, std::map<std::string, Value>& last, std::set<std::string>& deleted) {
    for (const Value& action : entry.get("actions").asList()) {
        if (action.has("context")) {
            collect(action, last, deleted);
            continue;
        }
        const std::string row = action.get("@type").toText() + "/" + action.get("@pk").toText();
        if (action.get("@method").toText() == "delete") {
            std::erase_if(last, [&](const auto& logged) { return logged.first.rfind(row + "/", 0) == 0; });
            deleted.insert(row);
            continue;
        }
        deleted.erase(row);
        for (const auto& [column, value] : action.asObject())
            if (column[0] != '@')
                last[action.get("@type").toText() + "/" + action.get("@pk").toText() + "/" + column] = value;
    }
}

std::string text(const Value& value) {
    return value.isNumber() || value.isDate() ? Value::numberToText(value.toNumber()) : value.toJson();
}

struct ItemsKillTest : DevServerFixture {
    testsupport::TempDir dir;
    // The dev server starts after the kills: the children are forked from a process
    // without its threads.
    void SetUp() override {}
};

}  // namespace

TEST_F(ItemsKillTest, RowsAndTheChangeLogAgreeAfterEveryKillAndTheServerTakesEachCaseOnce) {
    const fs::path folder = dir / "storage";
    platform::core::Random random(20270215);
    int64_t reported = 0;
    size_t checkedColumns = 0;
    for (int round = 0; round < 200; ++round) {
        const useconds_t delay = static_cast<useconds_t>(
            random.range(0, 5) == 0 ? random.range(0, 20000) : random.range(20000, 120000));
        const auto killed = testsupport::killAfter(
            delay, [&](int reportFd) { playForever(folder, static_cast<uint64_t>(round) + 1, reportFd); });
        ASSERT_TRUE(killed.signalled) << "the child stopped by itself with " << killed.exitStatus;
        reported += static_cast<int64_t>(killed.reports.size());

        platform::core::VirtualClock clock;
        platform::runtime::LocalStoreRegistry registry(folder, clock);
        const auto store = registry.open("rur3");
        for (const auto& entry : fs::directory_iterator(folder))
            ASSERT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
        std::map<std::string, Value> last;
        std::set<std::string> deleted;
        const Value pending = store->get("statistic").get("actions");
        if (pending.isList())
            for (const Value& entry : pending.asList()) collect(entry, last, deleted);
        for (const std::string& row : deleted) {
            const size_t slash = row.find('/');
            ASSERT_FALSE(store->get(row.substr(0, slash)).has(row.substr(slash + 1)))
                << row << " is logged as deleted after kill " << round;
        }
        for (const auto& [key, logged] : last) {
            const size_t slash = key.find('/');
            const size_t second = key.find('/', slash + 1);
            const std::string table = key.substr(0, slash);
            if (!store->has(table)) continue;  // not a record table ("claim")
            const Value stored =
                store->get(table).get(key.substr(slash + 1, second - slash - 1)).get(key.substr(second + 1));
            ASSERT_EQ(text(stored), text(logged)) << key << " after kill " << round;
            ++checkedColumns;
        }
    }
    // On a loaded machine a child may spend most of its time starting, so the floor is low.
    EXPECT_GT(reported, 100) << "the children should have played between the kills";
    EXPECT_GT(checkedColumns, 1000u);

    // The stored cases, then the same again (their answer lost), then one of them changed.
    server.start();
    const Session session = login();
    Value pending;
    {
        platform::core::VirtualClock clock;
        platform::runtime::LocalStoreRegistry registry(folder, clock);
        pending = registry.open("rur3")->get("statistic").get("actions").deepCopy();
    }
    ASSERT_GT(pending.size(), 10u);
    EXPECT_NE(pending.toJson().find("marathon_take_reward"), std::string::npos)
        << "no login reward was collected";
    const json cases = json::parse(pending.toJson());
    for (int send = 0; send < 2; ++send) {
        const Answer answer = postJson("/api/storage.applyChanges", cases, auth(session));
        ASSERT_EQ(answer.status, 200) << answer.text;
        EXPECT_EQ(answer.body["data"]["processed"].size(), cases.size());
    }
    const json progress = get("/control/progress?identifier=" + session.identifier).body;
    json changed = json::array({cases.back()});
    changed[0]["actions"] = json::array({{{"@type", "profile"}, {"@pk", "me"}, {"level", 999}}});
    EXPECT_EQ(postJson("/api/storage.applyChanges", changed, auth(session)).body["data"]["processed"].size(),
              1u);
    EXPECT_EQ(get("/control/cases?identifier=" + session.identifier).body.size(), cases.size());
    EXPECT_EQ(get("/control/progress?identifier=" + session.identifier).body, progress);
}
