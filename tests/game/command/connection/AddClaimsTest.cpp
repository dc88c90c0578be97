/*
 * Delivers claim lists to AddClaims as JSON and checks what each claim leaves behind: an item
 * count, a case in the statistics log and an info window. The fixture starts the game and clears
 * the log, and a test then enters a location before or after its claims arrive, since items are
 * granted on the map only. The store, the window lists and the static Statistics log are shared
 * state, so the tests read results from there and not from the command.
 */
#include <gtest/gtest.h>

#include "../../model/profile/ProfileFixture.h"
#include "game/command/connection/AddClaims.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/inventory/ItemsController.h"
#include "game/notify/NtfDataStorageRecordAdded.h"
#include "game/notify/NtfDataStorageRecordRemoved.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "game/view/windows/InfoWindowView.h"

using namespace game;
using namespace screenstest;
using platform::core::Value;

namespace {

struct AddClaimsTest : profiletest::ProfileFixture {
    void SetUp() override {
        ProfileFixture::SetUp();
        start();
        // Clearing has to follow start(), so that pendingCases() counts just the cases a test
        // causes itself.
        clearCases();
    }

    void claim(const std::string& json) { in.instantiate<AddClaims>()->execute(Value::fromJson(json)); }
    // Joins the context and the actions of each logged case into one string, so a test can search
    // for either part. Cases come in log order.
    std::vector<std::string> pendingCases() {
        std::vector<std::string> out;
        for (const Value& entry : store()->get("statistic").get("actions").asList())
            out.push_back(entry.get("context").toJson() + " " + entry.get("actions").toJson());
        return out;
    }
    // Looks through the stack first and the queue second, because a window may still be waiting
    // behind another. Windows of other classes fail the cast and are skipped.
    std::vector<std::shared_ptr<InfoWindowView>> infoWindows() {
        std::vector<std::shared_ptr<InfoWindowView>> out;
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            for (const auto& w : *list)
                if (auto info = std::dynamic_pointer_cast<InfoWindowView>(w)) out.push_back(info);
        return out;
    }
};

}  // namespace

TEST_F(AddClaimsTest, OnTheMapEachClaimIsChargedInItsOwnCaseWithItsOwnWindow) {
    enter(LocationType::MAP);
    claim(R"([{"@pk": 7, "item_id": "salt", "amount": 2}, {"@pk": 8, "item_id": "lamp", "amount": 1}])");
    // A claim adds to what the player owns: 2 more salt make 3, so the profile starts with 1; 1
    // more lamp makes 5, from 4.
    EXPECT_EQ(items()->getItemCount("salt"), 3);
    EXPECT_EQ(items()->getItemCount("lamp"), 5);
    const auto cases = pendingCases();
    ASSERT_EQ(cases.size(), 2u);
    // The ids arrive as numbers but are logged as text, 7 becoming "7". The item action carries
    // the new total of 3, not the claimed 2.
    EXPECT_NE(cases[0].find(R"("claim_id":"7","@type":"claim_charge")"), std::string::npos) << cases[0];
    EXPECT_NE(cases[0].find(R"({"@type":"claim","@pk":"7","charged":true})"), std::string::npos) << cases[0];
    EXPECT_NE(cases[0].find(R"({"@type":"item","@pk":"salt","amount":3})"), std::string::npos) << cases[0];
    const auto shown = infoWindows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->itemId(), "salt");
    EXPECT_EQ(shown[0]->key(), "claim_added");
    EXPECT_EQ(shown[0]->itemCount(), 2);
    EXPECT_EQ(shown[1]->itemCount(), 1);
}

TEST_F(AddClaimsTest, AClaimReceivedInARoomIsGrantedWhenTheMapLoads) {
    enter(LocationType::PLAY_ROOM, Value("kitchen"));
    claim(R"([{"@pk": 7, "item_id": "magnifier", "amount": 2}])");
    EXPECT_EQ(items()->getItemCount("magnifier"), 0);
    EXPECT_TRUE(infoWindows().empty());
    enter(LocationType::MAP);
    EXPECT_EQ(items()->getItemCount("magnifier"), 2);
    ASSERT_EQ(infoWindows().size(), 1u);
    EXPECT_TRUE(windows->windowActive(infoWindows().front()));
}

TEST_F(AddClaimsTest, AClaimListedAgainIsGrantedOnce) {
    enter(LocationType::MAP);
    const char* list = R"([{"@pk": 7, "item_id": "magnifier", "amount": 2}])";
    claim(list);
    // Listed again before the server has processed the case.
    claim(list);
    EXPECT_EQ(items()->getItemCount("magnifier"), 2);
    // The server has processed the case, which leaves the log; a late answer lists it again.
    Statistics::clearAllTasks();
    // With the log empty, an open case can no longer reveal the repeat; the stored list of charged
    // ids has to.
    claim(list);
    EXPECT_EQ(items()->getItemCount("magnifier"), 2);
    // A new process remembers it too.
    {
        // A second registry over the same folder sees only what was written to disk, not the
        // values the first one holds in memory.
        platform::runtime::LocalStoreRegistry fresh(dir / "storage", clock);
        EXPECT_EQ(fresh.open("rur3")->get("chargedClaims").toJson(), R"(["7"])");
    }
    // Claims are told apart by id, not by item: id 9 brings the same item and is granted, 2 + 1 =
    // 3, with a second window.
    claim(R"([{"@pk": 9, "item_id": "magnifier", "amount": 1}])");
    EXPECT_EQ(items()->getItemCount("magnifier"), 3);
    EXPECT_EQ(infoWindows().size(), 2u);
}

TEST_F(AddClaimsTest, AGrantThatFailsStillClosesItsCase) {
    enter(LocationType::MAP);
    platform::mvc::ScopedConnection failing = in.getInstance<NtfDataStorageRecordUpdate>()->add(
        [](const std::shared_ptr<TableRecord>&, const std::string&, const Value&) {
            throw platform::core::MessageError("the inventory is full");
        });
    EXPECT_THROW(claim(R"([{"@pk": 9, "item_id": "salt", "amount": 2}])"), platform::core::MessageError);
    EXPECT_FALSE(Statistics::hasOpenCase());
    // The listener has to go before the next steps, or a later record update would throw again.
    failing.reset();

    // A later case stands on its own in the log, and reaches the store.
    Statistics::startCase(StatisticsEvent("level_up"));
    Statistics::endCase("level_up");
    const auto cases = pendingCases();
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_NE(cases[0].find(R"("claim_id":"9")"), std::string::npos) << cases[0];
    EXPECT_NE(cases[1].find(R"("@type":"level_up")"), std::string::npos) << cases[1];
}
