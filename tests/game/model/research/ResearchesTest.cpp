#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../profile/EnergyFixture.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/command/buff/ApplyItemEffect.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/localNotification/LocalNotifiControllerImp.h"
#include "game/model/research/CraftItem.h"
#include "game/model/research/ResearchCompleteParams.h"
#include "game/model/research/ResearchesImp.h"
#include "game/notify/NtfCraftRemoved.h"
#include "game/notify/NtfCraftStarted.h"
#include "game/notify/NtfResearchCompleted.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Log.h"
#include "platform/native/EventJournal.h"
#include "platform/native/LocalNotificationsSdk.h"

using namespace game;
using namespace profiletest;
using platform::core::Value;

namespace {

// Two laboratories' blueprints: an hour's lens of paper, two quick ones (one in each
// laboratory) and one that costs soft currency; the two research buffs.
const char* const PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}],
  "buff": [
    {"name": "quick_lab", "type": "research_time", "power": 25, "duration": 10, "class": "quick_lab"},
    {"name": "cheap_lab", "type": "research_coast", "power": 25, "duration": 10, "class": "cheap_lab"}
  ],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "paper", "image": "items/paper.png", "limit": 20},
    {"name": "lens", "image": "items/lens.png", "limit": 20},
    {"name": "bp_lens", "type": "blueprint", "image": "items/bp_lens.png", "limit": 10,
     "requirementLocation": "harbour_lab", "craftTime": 3600, "requiredItem": [{"name": "paper", "count": 1}],
     "resultItem": {"name": "lens", "count": 1}},
    {"name": "bp_quick", "type": "blueprint", "image": "items/bp_quick.png", "limit": 10,
     "requirementLocation": "harbour_lab", "craftTime": 2, "resultItem": {"name": "lens", "count": 2}},
    {"name": "bp_far", "type": "blueprint", "image": "items/bp_far.png", "limit": 10,
     "requirementLocation": "observatory_lab", "craftTime": 2, "resultItem": {"name": "lens", "count": 1}},
    {"name": "bp_costly", "type": "blueprint", "image": "items/bp_costly.png", "limit": 10,
     "requirementLocation": "harbour_lab", "craftTime": 60, "requiredItem": [{"name": "soft", "count": 150}],
     "resultItem": {"name": "lens", "count": 1}}
  ]
}})";

// The player state with the researches as the game maps them, the local notifications on
// the desktop stand-in, and the research notifications heard as "started bp_lens",
// "removed bp_lens" and "completed bp_lens". `begin()` starts the profile, which makes
// the researches, and lets the player in.
struct ResearchesTest : EnergyFixture {
    platform::native::EventJournal journal{clock, ""};
    std::shared_ptr<platform::native::LocalNotificationsSdk> sdk =
        std::make_shared<platform::native::LocalNotificationsSdk>(journal, clock);
    std::vector<std::string> news;

    void SetUp() override {
        project = PROJECT;
        EnergyFixture::SetUp();
        in.map<NtfCraftStarted>().asSingleton();
        in.map<NtfCraftRemoved>().asSingleton();
        in.map<NtfResearchCompleted>().asSingleton();
        in.map<ActorInjector>().asSingleton();
        in.map<platform::native::LocalNotificationsSdk>().toValue(sdk);
        in.map<LocalNotifiController>().toSingleton<LocalNotifiControllerImp>();
        in.map<Researches>().toSingleton<ResearchesImp>();
        wiring.commands->map<NtfApplyItemEffect, ApplyItemEffect>();
        listening.push_back(
            in.getInstance<NtfCraftStarted>()->add([this](const std::shared_ptr<CraftItem>& research) {
                news.push_back("started " + research->id());
            }));
        listening.push_back(
            in.getInstance<NtfCraftRemoved>()->add([this](const std::shared_ptr<CraftItem>& research) {
                news.push_back("removed " + research->id());
            }));
        listening.push_back(in.getInstance<NtfResearchCompleted>()->add(
            [this](const std::shared_ptr<ResearchCompleteParams>& done) {
                news.push_back("completed " + done->name());
            }));
    }
    void begin() {
        start();
        ready();
    }
    ResearchesImp& lab() { return static_cast<ResearchesImp&>(*in.getInstance<Researches>()); }
    // The game starts again over the same store: the service goes and a new one comes.
    void restart() {
        lab().remove();
        in.unmap<Researches>();
        in.map<Researches>().toSingleton<ResearchesImp>();
        in.getInstance<Researches>();
        ready();
    }
    std::shared_ptr<CraftItem> startCraft(const std::string& blueprint) {
        lab().startCraft(
            std::dynamic_pointer_cast<CraftBlueprintItemAsset>(items()->getItemAsset(blueprint)));
        return lab().activeResearches().back();
    }
    void run(double ms) {
        for (double left = ms; left > 0; left -= 100) {
            clock.advance(std::min(100.0, left));
            loop->turn();
        }
    }
    Value rows() { return store()->get("research"); }
    std::string rowText(const std::string& key) { return rows().get(key).toJson(); }
    std::vector<std::string> takeNews() { return std::exchange(news, {}); }
    int64_t reminderAt(double dueMs) {
        return std::static_pointer_cast<LocalNotifiControllerImp>(in.getInstance<LocalNotifiController>())
            ->shownAt(static_cast<int64_t>(dueMs));
    }
    // The store's rows as an earlier run left them.
    void storeRows(const std::vector<std::pair<std::string, Value>>& stored) {
        Value table = Value::object();
        for (const auto& [key, row] : stored) table.set(key, row);
        store()->set("research", table);
    }
    static Value row(const std::string& name, double start, bool completed = false) {
        Value stored = Value::object();
        stored.set("item_name", name);
        stored.set("start_time", start);
        stored.set("update_time", start);
        stored.set("completed", completed);
        return stored;
    }
};

constexpr double HOUR = 3600000;

}  // namespace

// The research's row is keyed by the blueprint and its 32-bit start, written in the case
// that starts it; the time buff makes it begin as if it had run for its share already.
TEST_F(ResearchesTest, AResearchIsStoredUnderItsBlueprintAndStartAndTheTimeBuffShortensIt) {
    begin();
    // A moment whose 32-bit reduction is -512.
    clock.setNow(419LL * 4294967296LL - 512);
    items()->addItem("paper", 2, true);
    items()->addItem("bp_lens", 1, true);
    clearCases();
    items()->useItem("bp_lens");
    const auto plain = lab().activeResearches().back();
    EXPECT_EQ(plain->recordKey(), "case:bp_lens-512");
    EXPECT_EQ(plain->remainingTime(), 3600000);
    EXPECT_EQ(rowText("case:bp_lens-512"),
              R"({"item_name":"bp_lens","start_time":-512,"update_time":-512,"completed":false})");
    ASSERT_EQ(pendingCases().size(), 1u);
    EXPECT_NE(pendingCases()[0].find("[research_started: research case:bp_lens-512 item_name=bp_lens; "
                                     "research case:bp_lens-512 start_time=-512; "
                                     "research case:bp_lens-512 update_time=-512]"),
              std::string::npos)
        << pendingCases()[0];
    EXPECT_EQ(items()->getItemCount("paper"), 1);
    EXPECT_EQ(items()->getItemCount("bp_lens"), 0);

    buffs()->addNewBuff("quick_lab");
    items()->addItem("bp_lens", 1, true);
    items()->useItem("bp_lens");
    const auto quick = lab().activeResearches().back();
    EXPECT_EQ(quick->remainingTime(), 2700000) << "a quarter of the hour has run already";
    EXPECT_EQ(quick->recordKey(), "case:bp_lens" + std::to_string(-512 - 900000));
    EXPECT_EQ(takeNews(), (std::vector<std::string>{"started bp_lens", "started bp_lens"}));
    // The reminder belongs to the research added last.
    ASSERT_EQ(sdk->pending().size(), 1u);
    EXPECT_EQ(sdk->pending()[0].tag, "craft_done");
    EXPECT_EQ(sdk->pending()[0].id, 9);
    EXPECT_EQ(sdk->pending()[0].atMs, reminderAt(static_cast<double>(clock.nowMs()) + 2700000));
    EXPECT_EQ(lab().remainingTimes("harbour_lab"), (std::vector<double>{3600000, 2700000}));
    EXPECT_TRUE(lab().remainingTimes("observatory_lab").empty());
    EXPECT_EQ(lab().getResearchesForLab("harbour_lab").size(), 3u);
}

// The check asks for the whole soft cost; the cost buff lowers what is then taken.
TEST_F(ResearchesTest, TheCostBuffCutsTheSoftCostAfterTheCheckAskedForTheWholeCost) {
    begin();
    struct Case {
        bool cheap;
        int32_t held;
        int32_t spent;
    };
    for (const Case& c : {Case{false, 500, 150}, Case{true, 500, 112}, Case{true, 149, 0}}) {
        SCOPED_TRACE(std::to_string(c.held) + (c.cheap ? " cheap" : ""));
        if (c.cheap && buffs()->getPower(BuffTypes::RESEARCH_COAST) == 0) buffs()->addNewBuff("cheap_lab");
        const int32_t balance = items()->getItemCount("soft");
        if (balance > c.held) items()->removeItem("soft", balance - c.held);
        if (balance < c.held) items()->addItem("soft", c.held - balance, true);
        const size_t running = lab().activeResearches().size();
        items()->addItem("bp_costly", 1, true);
        items()->useItem("bp_costly");
        EXPECT_EQ(items()->getItemCount("soft"), c.held - c.spent);
        EXPECT_EQ(lab().activeResearches().size(), running + (c.spent > 0 ? 1 : 0));
        EXPECT_EQ(items()->getItemCount("bp_costly"), c.spent > 0 ? 0 : 1)
            << "a blueprint not researched is kept";
        items()->removeItem("bp_costly", items()->getItemCount("bp_costly"));
    }
}

// Taking a result credits it once and leaves every other research as it was; only the
// last one taken cancels the reminder. A research with time left cannot be taken.
TEST_F(ResearchesTest, TakingAResultLeavesTheOthersAndTheLastOneCancelsTheReminder) {
    begin();
    const auto lens = startCraft("bp_lens");
    const auto quick = startCraft("bp_quick");
    const auto far = startCraft("bp_far");
    EXPECT_FALSE(lab().removeCraft(lens)) << "an hour is left";
    run(2000);
    const std::string lensRow = rowText(lens->recordKey());
    const std::string farRow = rowText(far->recordKey());
    takeNews();
    clearCases();

    EXPECT_TRUE(lab().removeCraft(quick));
    EXPECT_EQ(items()->getItemCount("lens"), 2);
    EXPECT_TRUE(rows().get(quick->recordKey()).get("completed").asBoolean());
    EXPECT_EQ(rowText(lens->recordKey()), lensRow);
    EXPECT_EQ(rowText(far->recordKey()), farRow);
    EXPECT_FALSE(lab().removeCraft(quick)) << "a result is taken once";
    EXPECT_EQ(items()->getItemCount("lens"), 2);
    EXPECT_EQ(sdk->pending().size(), 1u) << "others still run";
    ASSERT_FALSE(pendingCases().empty());
    EXPECT_EQ(
        pendingCases()[0].rfind("research_completed: research " + quick->recordKey() + " completed=true", 0),
        0u)
        << pendingCases()[0];

    EXPECT_TRUE(lab().removeCraft(far));
    EXPECT_EQ(items()->getItemCount("lens"), 3);
    EXPECT_EQ(sdk->pending().size(), 1u) << "the lens still runs";
    clock.advance(HOUR);
    EXPECT_TRUE(lab().removeCraft(lens));
    EXPECT_TRUE(sdk->pending().empty());
    EXPECT_NE(journal.lines().back().find(R"("sdk":"notifications","event":"cancel","id":"9")"),
              std::string::npos)
        << journal.lines().back();
    EXPECT_EQ(takeNews(),
              (std::vector<std::string>{"removed bp_quick", "removed bp_far", "removed bp_lens"}));
}

// A research that ran out while the game was closed is ready at its first tick and says so
// once; one whose time is exactly used up on its last tick is ready without a word.
TEST_F(ResearchesTest, ARunOutWhileClosedIsAnnouncedOnceAndExactlyNoTimeLeftNotAtAll) {
    const double now = static_cast<double>(clock.nowMs());
    storeRows({{"case:bp_quick1", row("bp_quick", TimeWallItem::toInt32(now - 600000))}});
    start();
    EXPECT_TRUE(takeNews().empty()) << "the stored ones wait for the player";
    ready();
    EXPECT_EQ(takeNews(), std::vector<std::string>{"started bp_quick"});
    EXPECT_TRUE(sdk->pending().empty()) << "no reminder for what has run out";
    run(1000);
    EXPECT_EQ(takeNews(), std::vector<std::string>{"completed bp_quick"});
    run(3000);
    EXPECT_TRUE(takeNews().empty());

    const auto exact = startCraft("bp_quick");
    takeNews();
    run(2000);
    EXPECT_FALSE(exact->ticking());
    EXPECT_EQ(exact->remainingTime(), 0);
    EXPECT_TRUE(takeNews().empty());
    EXPECT_TRUE(lab().removeCraft(exact));
}

// A speed-up moves the start and stores it: the research comes back on its own row, which
// its taking marks, so that it never comes back again and pays once.
TEST_F(ResearchesTest, ASpedUpResearchComesBackOnItsOwnRowAndPaysOnce) {
    begin();
    const auto research = startCraft("bp_lens");
    const std::string key = research->recordKey();
    research->setTimeToZero();
    research->setStartTime(research->startTime());
    EXPECT_EQ(rows().get(key).get("start_time").asNumber(), research->startTime());

    restart();
    ASSERT_EQ(lab().activeResearches().size(), 1u);
    const auto restored = lab().activeResearches()[0];
    EXPECT_EQ(restored->recordKey(), key);
    run(1000);
    EXPECT_FALSE(restored->ticking()) << "ready";
    EXPECT_TRUE(lab().removeCraft(restored));
    EXPECT_EQ(items()->getItemCount("lens"), 1);
    EXPECT_EQ(rows().asObject().size(), 1u) << "one row, the research's own";
    EXPECT_TRUE(rows().get(key).get("completed").asBoolean());

    restart();
    EXPECT_TRUE(lab().activeResearches().empty());
    EXPECT_EQ(items()->getItemCount("lens"), 1);
}

// Stored rows are not trusted: what is no research of this game stays as it is, with a
// line in the log; a mistyped column reads as its default.
TEST_F(ResearchesTest, StoredRowsThatAreNoResearchOfTheGameAreKeptAsTheyAre) {
    Value mistyped = Value::object();
    mistyped.set("item_name", "bp_lens");
    mistyped.set("start_time", "12");
    mistyped.set("update_time", 1e20);
    mistyped.set("completed", "yes");
    Value nameless = Value::object();
    nameless.set("start_time", 5);
    Value numbered = Value::object();
    numbered.set("item_name", 7);
    storeRows({{"case:bp_gone1", row("bp_gone", 1)},
               {"case:nameless", nameless},
               {"case:numbered", numbered},
               {"no_colon", row("bp_lens", 1)},
               {"case:scalar", Value(5)},
               {"case:bp_lens_done", row("bp_lens", 1, true)},
               {"case:bp_lens_odd", mistyped}});
    const Value before = rows().deepCopy();
    std::vector<std::string> errors;
    platform::core::Log::setSink([&](platform::core::LogLevel level, const std::string& line) {
        if (level == platform::core::LogLevel::Error) errors.push_back(line);
    });
    begin();
    platform::core::Log::setSink({});

    ASSERT_EQ(lab().activeResearches().size(), 1u);
    const auto odd = lab().activeResearches()[0];
    EXPECT_EQ(odd->recordKey(), "case:bp_lens_odd");
    EXPECT_EQ(odd->startTime(), 0);
    EXPECT_EQ(rows().get("case:bp_lens_odd").get("start_time").asNumber(), 0) << "written back as read";
    for (const char* kept :
         {"case:bp_gone1", "case:nameless", "case:numbered", "no_colon", "case:scalar", "case:bp_lens_done"})
        EXPECT_EQ(rowText(kept), before.get(kept).toJson()) << kept;
    EXPECT_EQ(std::count_if(
                  errors.begin(), errors.end(),
                  [](const std::string& line) { return line.find("kept as it is") != std::string::npos; }),
              5)
        << ::testing::PrintToString(errors);
}

// Two researches of one blueprint in the same millisecond would share a row, and taking
// one would lose the other at the next start: the second is dated a millisecond earlier.
TEST_F(ResearchesTest, TwoResearchesOfOneBlueprintInOneMillisecondHaveARowEach) {
    begin();
    const auto first = startCraft("bp_quick");
    const auto second = startCraft("bp_quick");
    EXPECT_NE(first->recordKey(), second->recordKey());
    EXPECT_EQ(second->startTime(), first->startTime() - 1);
    EXPECT_EQ(rows().asObject().size(), 2u);
    run(3000);
    EXPECT_TRUE(lab().removeCraft(first));
    restart();
    ASSERT_EQ(lab().activeResearches().size(), 1u);
    EXPECT_EQ(lab().activeResearches()[0]->recordKey(), second->recordKey());
}
