/*
 * Drives a purchase from the buy button's notification to its answer. The command checks prices,
 * then buys at once, asks through a dialog, or answers empty and opens the bank. The dialog's
 * reply and the command's own answers travel over the same transaction notification: a list of
 * item ids means bought or accepted, an empty list means declined or not covered. The tests
 * therefore play the dialog by dispatching that list themselves. Balances, item counts, logged
 * cases and sounds show what was really bought.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../model/inventory/InventoryFixture.h"
#include "game/command/store/BuyItem.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/store/BuyAttemptResult.h"
#include "game/model/store/WaitingBuyRequest.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "game/view/windows/standart/AcceptWindowView.h"
#include "platform/core/Log.h"

using namespace game;
using platform::core::Value;

namespace {

// The buy command over the player's profile: soft 500 and hard 20 at the start; "lamp"
// costs 500 soft (limit 5, one held), "gem" 100 hard.
struct BuyItemTest : inventorytest::InventoryFixture {
    // Every list dispatched on the transaction notification, as JSON and in order. Lists that a
    // test dispatches itself land here too.
    std::vector<std::string> answers;
    platform::mvc::ScopedConnection heard;

    void SetUp() override {
        InventoryFixture::SetUp();
        in.map<NtfBuyButtonClicked>().asSingleton();
        in.map<NtfBuyTransactionTestClass>().asSingleton();
        in.map<WaitingBuyRequest>().asSingleton();
        // Links the button to the command, so `buy` goes the way a click does. The notifications
        // and the waiting request are mapped as singletons, because the command and the tests must
        // share the same ones.
        wiring.commands->map<NtfBuyButtonClicked, BuyItem>();
        // Connected before any purchase, so answers given while `buy` is still running are heard
        // as well.
        heard = transaction()->add([this](const Value& list) { answers.push_back(list.toJson()); });
    }
    std::shared_ptr<NtfBuyTransactionTestClass> transaction() {
        return in.getInstance<NtfBuyTransactionTestClass>();
    }
    std::shared_ptr<InventoryItemIml> item(const std::string& id) {
        auto made = std::make_shared<InventoryItemIml>(items()->getItemAsset(id));
        // Injection comes before registration, so the item has its dependencies when it registers.
        in.injectInto(made);
        made->register_();
        return made;
    }
    // `count` units of each named item, in order.
    BuyItem::Items units(const std::vector<std::pair<std::string, int>>& wanted) {
        BuyItem::Items out;
        // The item is made once and inserted `count` times, so the units of one pair are the same
        // object. The command has to count entries, not distinct objects.
        for (const auto& [id, count] : wanted) out.insert(out.end(), static_cast<size_t>(count), item(id));
        return out;
    }
    // A null count panel stands for a dialog without one; tests that want the panel pass an
    // object.
    void buy(const BuyItem::Items& entries, bool showWindow, const Value& countPanel = Value::null()) {
        in.getInstance<NtfBuyButtonClicked>()->dispatch(entries, showWindow, nullptr, countPanel);
    }
    template <class W>
    std::vector<std::shared_ptr<W>> opened() {
        std::vector<std::shared_ptr<W>> out;
        // A window may be on screen or still queued behind another, so both lists are searched.
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            for (const auto& w : *list)
                if (auto found = std::dynamic_pointer_cast<W>(w)) out.push_back(found);
        return out;
    }
    int buySounds() {
        return static_cast<int>(std::count(audio->startedSounds().begin(), audio->startedSounds().end(),
                                           std::string(BuyItem::SOUND)));
    }
    // The item ids of the pending "item_buyed" cases, in order.
    std::vector<std::string> boughtCases() {
        std::vector<std::string> out;
        for (const Value& entry : store()->get("statistic").get("actions").asList())
            if (entry.get("context").get("@type").toText() == "item_buyed")
                out.push_back(entry.get("context").get("item_id").toText());
        return out;
    }
};

}  // namespace

TEST_F(BuyItemTest, WithoutTheWindowAPurchaseTheBalancesCoverIsBoughtAtOnceEachUnitInItsOwnCase) {
    // Raises hard from 20 to 200, exactly two gems, while soft is exactly one lamp. Both balances
    // must end at zero, so a price equal to the balance is allowed.
    hard()->appendHardCurrencyValue(180);
    buy(units({{"lamp", 1}, {"gem", 2}}), false);
    EXPECT_EQ(answers, std::vector<std::string>{R"(["lamp","gem","gem"])"});
    EXPECT_EQ(soft()->softCurrencyValue(), 0) << "the soft sum from the soft balance";
    EXPECT_EQ(hard()->hardCurrencyValue(), 0) << "the hard sum from the hard balance";
    EXPECT_EQ(items()->getItemCount("lamp"), 2);
    EXPECT_EQ(items()->getItemCount("gem"), 2);
    EXPECT_EQ(boughtCases(), (std::vector<std::string>{"lamp", "gem", "gem"}));
    const auto cases = pendingCases();
    ASSERT_EQ(cases.size(), 3u);
    // The amount is the total after the unit: one lamp was held, so the bought one makes 2, and
    // the second gem makes 2 in the third case.
    EXPECT_NE(cases[0].find("item lamp amount=2"), std::string::npos) << cases[0];
    EXPECT_NE(cases[2].find("item gem amount=2"), std::string::npos) << cases[2];
    EXPECT_EQ(buySounds(), 3);
    EXPECT_TRUE(opened<AcceptWindowView>().empty());

    // The purchase listened once: a later answer buys nothing more.
    transaction()->dispatch(Value::list({Value("lamp")}));
    EXPECT_EQ(items()->getItemCount("lamp"), 2);
}

// Nothing is bought in part. In the last row the lamp alone would be covered, yet the missing 80
// hard for the gem stops the whole request and both balances stay as they were.
TEST_F(BuyItemTest, WithoutTheWindowAShortSumAnswersEmptyAndOpensTheBankOnTheFirstCurrency) {
    struct Case {
        std::vector<std::pair<std::string, int>> wanted;
        std::string bank;
    };
    const Case cases[] = {
        {{{"lamp", 2}}, "soft"},
        {{{"gem", 1}, {"lamp", 1}}, "hard"},
        // Short of hard only: the bank still opens on the first entry's currency.
        {{{"lamp", 1}, {"gem", 1}}, "soft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        answers.clear();
        // Banks opened by earlier rows would otherwise be counted again below.
        windows->closeAllWindows();
        buy(units(c.wanted), false);
        EXPECT_EQ(answers, std::vector<std::string>{"[]"});
        const auto banks = opened<BankWindowView>();
        ASSERT_EQ(banks.size(), 1u);
        EXPECT_EQ(banks.front()->currency(), c.bank);
        EXPECT_EQ(soft()->softCurrencyValue(), 500);
        EXPECT_EQ(hard()->hardCurrencyValue(), 20);
        EXPECT_TRUE(boughtCases().empty());
    }
}

TEST_F(BuyItemTest, WithTheWindowTheDialogAsksAndItsAnswerBuys) {
    // The object, even an empty one, is what asks for the count panel.
    buy(units({{"lamp", 1}}), true, Value::object());
    const auto dialogs = opened<AcceptWindowView>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front()->type(), AcceptWindowView::BUY_ITEM);
    EXPECT_TRUE(dialogs.front()->showCountPanel()) << "a count panel object was given";
    EXPECT_EQ(dialogs.front()->transaction().size(), 1u);
    EXPECT_TRUE(answers.empty()) << "nothing is bought before the dialog answers";
    EXPECT_EQ(items()->getItemCount("lamp"), 1);

    // Stands in for the accept button by sending the ids of the dialog's own entries. The 500 soft
    // is spent only now.
    transaction()->dispatch(AcceptWindowView::transactionOf(dialogs.front()->transaction()));
    EXPECT_EQ(items()->getItemCount("lamp"), 2);
    EXPECT_EQ(soft()->softCurrencyValue(), 0);
    EXPECT_EQ(boughtCases(), std::vector<std::string>{"lamp"});

    // Without a count panel object the dialog has none; a declined purchase buys nothing.
    windows->closeAllWindows();
    // Gives back the 500 just spent, so the purchase could be paid for and only the decline keeps
    // it from happening.
    soft()->appendSoftCurrencyValue(500);
    buy(units({{"lamp", 1}}), true);
    ASSERT_EQ(opened<AcceptWindowView>().size(), 1u);
    EXPECT_FALSE(opened<AcceptWindowView>().front()->showCountPanel());
    transaction()->dispatch(Value::list());
    EXPECT_EQ(items()->getItemCount("lamp"), 2);
    EXPECT_EQ(soft()->softCurrencyValue(), 500);
}

TEST_F(BuyItemTest, WithTheWindowAShortPurchaseLeadsAnAcceptToTheBankAndADeclineNowhere) {
    // A gem costs 100 and only 20 is there. The dialog still opens, so the shortage shows only
    // after the player accepts.
    buy(units({{"gem", 1}}), true);
    ASSERT_EQ(opened<AcceptWindowView>().size(), 1u);
    transaction()->dispatch(Value::list());
    EXPECT_TRUE(opened<BankWindowView>().empty()) << "declined: no bank";

    windows->closeAllWindows();
    answers.clear();
    buy(units({{"gem", 1}}), true);
    transaction()->dispatch(Value::list({Value("gem")}));
    // The first entry is the acceptance dispatched by the test, the second is the command's own
    // reply when it turns to the bank instead of buying.
    EXPECT_EQ(answers, (std::vector<std::string>{R"(["gem"])", "[]"})) << "the bank step answers empty";
    const auto banks = opened<BankWindowView>();
    ASSERT_EQ(banks.size(), 1u);
    EXPECT_EQ(banks.front()->currency(), "hard");
    EXPECT_EQ(hard()->hardCurrencyValue(), 20);
    EXPECT_EQ(items()->getItemCount("gem"), 0);
    EXPECT_TRUE(boughtCases().empty());
}

// The price is checked again when the answer arrives. The lamp was covered when the dialog opened,
// but 500 less 100 leaves 400, below its price, so the unit is dropped without a case.
TEST_F(BuyItemTest, AUnitTheBalanceNoLongerCoversIsNotBought) {
    buy(units({{"lamp", 1}}), true);
    // Spent elsewhere while the dialog was open.
    soft()->spendSoftCurrencyValue(100);
    transaction()->dispatch(Value::list({Value("lamp")}));
    EXPECT_EQ(soft()->softCurrencyValue(), 400) << "never below zero";
    EXPECT_EQ(items()->getItemCount("lamp"), 1);
    EXPECT_TRUE(boughtCases().empty());
}

// Soft 500 and hard 20 unless a case moves them; "lamp" costs 500 soft, "gem" 100 hard and
// "token" has no currency: it is not for sale.
TEST_F(BuyItemTest, ThePriceCheckWalksTheEntriesAndJudgesTheSumsLast) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> wanted;
        int addHard;
        const BuyAttemptResult& expected;
    };
    // The walk compares each entry with the full balance, and the sums are compared afterwards.
    // Two lamps pass one by one at 500 each but fail together at 1000. With a token behind them
    // the sums still decide, so the result is too little currency. A gem at 100 against 20 ends
    // the walk before the token is seen.
    const Case cases[] = {
        {"each entry affordable, the sum not", {{"lamp", 2}}, 0, BuyAttemptResult::FEW_CURRENCY},
        {"a price equal to the balance", {{"lamp", 1}}, 0, BuyAttemptResult::SUCCESS},
        {"soft and hard, each sum on its own balance",
         {{"lamp", 1}, {"gem", 2}},
         180,
         BuyAttemptResult::SUCCESS},
        {"soft and hard, one hard unit short",
         {{"lamp", 1}, {"gem", 2}},
         179,
         BuyAttemptResult::FEW_CURRENCY},
        {"not for sale, the sums covered", {{"lamp", 1}, {"token", 1}}, 0, BuyAttemptResult::INVENTORY_LIMIT},
        {"not for sale after sums over the balance",
         {{"lamp", 2}, {"token", 1}},
         0,
         BuyAttemptResult::FEW_CURRENCY},
        {"an entry its balance does not cover ends the walk",
         {{"gem", 1}, {"token", 1}},
         0,
         BuyAttemptResult::FEW_CURRENCY},
        {"nothing asked for", {}, 0, BuyAttemptResult::SUCCESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With 180 added hard is 200, just enough for two gems; with 179 it is 199 and the sum
        // fails.
        hard()->appendHardCurrencyValue(c.addHard);
        EXPECT_EQ(
            BuyItem::priceCheck(units(c.wanted), soft()->softCurrencyValue(), hard()->hardCurrencyValue())
                .name(),
            c.expected.name());
        // Takes the added amount back, so each row starts from 20 again. The check itself spends
        // nothing.
        hard()->spendHardCurrencyValue(c.addHard);
    }
}

TEST_F(BuyItemTest, AnEntryNotForSaleEndsTheRequestSilentlyAndAnEmptyOneAnswersEmpty) {
    // The lamp could be paid for, but the token blocks the whole request, with or without the
    // dialog. There is no answer at all, not even an empty one.
    for (bool ask : {false, true}) {
        buy(units({{"lamp", 1}, {"token", 1}}), ask);
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(opened<AcceptWindowView>().empty());
        EXPECT_TRUE(opened<BankWindowView>().empty());
        EXPECT_EQ(soft()->softCurrencyValue(), 500);
    }
    // Windows refresh on the empty answer of an empty request.
    buy({}, false);
    // Exactly one answer in total, which also confirms that the two rounds above left none.
    EXPECT_EQ(answers, std::vector<std::string>{"[]"});
    EXPECT_TRUE(boughtCases().empty());
}

TEST_F(BuyItemTest, AcceptingThreeUnitsSpendsThreePricesAndGivesThreeUnitsInThreeCases) {
    // Makes hard 300, the price of three gems. The request holds one unit, so ending at zero shows
    // that the answered list, not the request, sets how many are bought.
    hard()->appendHardCurrencyValue(280);
    buy(units({{"gem", 1}}), true, Value::object());
    // The count panel lengthened the dialog's list by two copies of the first entry.
    transaction()->dispatch(Value::list({Value("gem"), Value("gem"), Value("gem")}));
    EXPECT_EQ(hard()->hardCurrencyValue(), 0);
    EXPECT_EQ(items()->getItemCount("gem"), 3);
    EXPECT_EQ(boughtCases(), (std::vector<std::string>{"gem", "gem", "gem"}));
    EXPECT_EQ(buySounds(), 3);
}

TEST_F(BuyItemTest, ARequestWhileAnotherWaitsForItsDialogIsRefused) {
    std::vector<std::string> logged;
    // Captures the refusals, which are visible only in the log. The sink refers to a local vector
    // and is removed before the checks.
    platform::core::Log::setSink(
        [&](platform::core::LogLevel, const std::string& line) { logged.push_back(line); });
    // Hard becomes 200, enough for two gems, and soft covers the lamp. The later requests are
    // therefore refused because one is waiting, not for lack of money.
    hard()->appendHardCurrencyValue(180);
    buy(units({{"gem", 1}}), true);
    buy(units({{"gem", 1}}), true);
    buy(units({{"lamp", 1}}), false);
    platform::core::Log::setSink({});
    EXPECT_EQ(opened<AcceptWindowView>().size(), 1u);
    EXPECT_TRUE(answers.empty()) << "the request without the dialog was refused too";
    ASSERT_EQ(
        std::count_if(logged.begin(), logged.end(),
                      [](const std::string& line) { return line.find("refused") != std::string::npos; }),
        2)
        << ::testing::PrintToString(logged);

    transaction()->dispatch(Value::list({Value("gem")}));
    // One gem paid out of 200. Had the second request also been listening, this single answer
    // would have bought two.
    EXPECT_EQ(hard()->hardCurrencyValue(), 100) << "one price, once";
    EXPECT_EQ(items()->getItemCount("gem"), 1);

    // Answered: the next request goes through. A dialog that leaves unanswered frees the
    // request, and its listener buys nothing later.
    windows->closeAllWindows();
    buy(units({{"gem", 1}}), true);
    // Closes the dialog without an answer. If the request stayed taken, the next `buy` would be
    // refused and no dialog would be found below.
    windows->closeAllWindows();
    buy(units({{"gem", 1}}), true);
    EXPECT_EQ(opened<AcceptWindowView>().size(), 1u);
    transaction()->dispatch(Value::list({Value("gem")}));
    // The remaining 100 pays for exactly one more gem, which makes two gems and two cases over the
    // whole test.
    EXPECT_EQ(hard()->hardCurrencyValue(), 0);
    EXPECT_EQ(items()->getItemCount("gem"), 2);
    EXPECT_EQ(boughtCases(), (std::vector<std::string>{"gem", "gem"}));
}
