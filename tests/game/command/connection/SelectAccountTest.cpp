/*
 * Plays out the choice between the progress on the device and another one found by the server.
 * choose() opens the confirm window from a server answer; cancelling sends "mine" and keeps
 * everything, while confirming resets the storage, empties the statistics log, sets the
 * synchronization token and sends "their". Either way the choice travels in the next session.init
 * request, which lastSession() waits for and parses.
 */
#include <gtest/gtest.h>

#include "game/command/connection/SelectAccount.h"
#include "game/model/screens/ServerScreensFixture.h"
#include "game/view/windows/ConfirmWindowView.h"

using namespace game;
using namespace screenstest;
using platform::core::Value;

namespace {

struct SelectAccountTest : ServerScreensFixture {
    int resets = 0;
    std::shared_ptr<ServerAPI> api;

    void SetUp() override {
        ServerScreensFixture::SetUp();
        in.getInstance<NtfResetStorage>()->add([this] { ++resets; });
        api = in.getInstance<ServerAPI>();
        api->checkServer();
        Statistics::init();
        enter(LocationType::PRELOAD);
    }
    // An empty syncToken leaves the field out of the answer altogether, which is the case the last
    // test needs.
    std::shared_ptr<ConfirmWindowView> choose(const std::string& syncToken) {
        Value choice = Value::fromJson(R"({"reason": "another_progress", "confirm_key": "key-1",
                                           "progress": {"level": 7, "sinceLastOnline": 0}})");
        if (!syncToken.empty()) choice.set("sync_token", syncToken);
        in.instantiate<SelectAccount>()->execute(choice);
        return windows->getWindowByClass<ConfirmWindowView>();
    }
    // Turns the loop until a request has come in and takes the latest. If none came, an empty
    // Value makes the caller's comparisons fail instead of back() being called on an empty list.
    Value lastSession() {
        turnUntil([&] { return receivedAt("/api/session.init") > 0; });
        const auto sent = server.received("/api/session.init");
        return sent.empty() ? Value() : Value::fromJson(sent.back().body);
    }
};

}  // namespace

TEST(SelectAccountMessage, OnlyTheFirstLevelAndDateAreFilledAndTheDateHasNoLeadingZeros) {
    platform::core::VirtualClock clock(1709683200000LL /* 2024-03-06 00:00 UTC */);
    // sinceLastOnline is a span in milliseconds, subtracted from the clock: 86400000 is one day,
    // so 6 March becomes 5.3.2024.
    const Value progress = Value::fromJson(R"({"level": 12, "sinceLastOnline": 86400000})");
    EXPECT_EQ(SelectAccount::fillMessage("_level_ and _level_, seen _date_ (_date_)", progress, clock),
              "12 and _level_, seen 5.3.2024 (_date_)");
}

TEST_F(SelectAccountTest, CancellingKeepsTheDevicesProgressWithTheSameKey) {
    const auto window = choose("sync-9");
    ASSERT_TRUE(window);
    // A finished case is put in the log first, so that the count of 1 below shows cancelling left
    // it there.
    Statistics::startCase(StatisticsEvent("level_up"));
    Statistics::endCase("level_up");
    window->pressCancel();
    const Value sent = lastSession();
    EXPECT_EQ(sent.get("confirm_key").toText(), "key-1");
    EXPECT_EQ(sent.get("confirm_choice").toText(), "mine");
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(store()->get("statistic").get("actions").size(), 1u);
}

TEST_F(SelectAccountTest, ConfirmingResetsEmptiesTheLogAndSetsTheTokenBeforeTheChoiceGoes) {
    const auto window = choose("sync-9");
    Statistics::startCase(StatisticsEvent("level_up"));
    Statistics::endCase("level_up");
    window->pressConfirm();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(store()->get("statistic").get("actions").size(), 0u);
    EXPECT_EQ(store()->get(RequestBuilder::STORE_SYNCHRONIZATION_TOKEN).toText(), "sync-9");
    const Value sent = lastSession();
    EXPECT_EQ(sent.get("confirm_choice").toText(), "their");
    // The header shows the order of steps: the request could not carry sync-9 had it been built
    // before the token was stored.
    const auto request = server.received("/api/session.init").back();
    EXPECT_EQ(request.header("X-Synchronization").value_or(""), "sync-9");
}

TEST_F(SelectAccountTest, AChoiceWithoutATokenEmptiesIt) {
    // An old token is set first, so the test sees it being replaced and not merely missing from
    // the start.
    RequestBuilder::synchronization_token("old");
    choose("")->pressConfirm();
    EXPECT_EQ(store()->get(RequestBuilder::STORE_SYNCHRONIZATION_TOKEN).toText(), "");
}
