// The bank window: its tabs and pages, the one-time offer and the narrow layout, the
// first-purchase look, and buying a soft pack for crystals or a hard pack from the store.
#include <gtest/gtest.h>

#include <algorithm>

#include "BankWindowFixture.h"
#include "game/asset/common/bank/BankAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "game/view/windows/bank/BankPackMediator.h"

using namespace game;
using Names = std::vector<std::string>;

namespace {

struct BankWindowTest : banktest::BankWindowFixture {
    std::shared_ptr<UserSoftCurrencyValue> soft() { return in.getInstance<UserSoftCurrencyValue>(); }
    std::shared_ptr<UserHardCurrencyValue> hard() { return in.getInstance<UserHardCurrencyValue>(); }
    std::shared_ptr<UserMetricsTableRecord> metrics() { return in.getInstance<UserMetricsTableRecord>(); }
    static std::string label(const BankPackView& pack) {
        return pack.buyLabel() ? pack.buyLabel()->text() : "<none>";
    }
    // Dispatches the click on the button itself, so the pack's clip must have arrived; wait with
    // `packsReady` first.
    void buy(const BankPackView& pack) { pack.buyButton()->onClick().dispatch(pack.buyButton()); }
    // Counts over all sounds recorded so far, so a later check for 1 also proves that nothing was
    // played again in between.
    size_t count(const std::string& sound) { return std::count(sounds().begin(), sounds().end(), sound); }
    // Reads the statistic actions from the "rur3" store and joins the two type fields of each
    // context with a space, as in "bank_window_statistic gold_start_buy". The newest entry is
    // last.
    std::vector<std::string> caseTypes() {
        std::vector<std::string> out;
        for (const auto& entry : registry->open("rur3")->get("statistic").get("actions").asList())
            out.push_back(entry.get("context").get("@type").toText() + " " +
                          entry.get("context").get("type").toText());
        return out;
    }
};

// The count is set before the base set-up because that is where the pack list is written; set
// afterwards it would change nothing.
struct SevenPacksTest : BankWindowTest {
    void SetUp() override {
        hardPacks = 7;
        BankWindowTest::SetUp();
    }
};

// Only the content loses the offer. The store still knows "sku.offer", so the missing panel comes
// from the pack list and not from a missing price.
struct NoOfferTest : BankWindowTest {
    void SetUp() override {
        withOffer = false;
        BankWindowTest::SetUp();
    }
};

}  // namespace

// `connect()` is never called here, so the store stays unready throughout. Soft packs are priced
// in crystals and need no store.
TEST_F(BankWindowTest, BeforeTheStoreIsReadyTheHardTabWaitsAndTheSoftTabSellsAtOnce) {
    const auto bank = open("hard");
    EXPECT_TRUE(loading(*bank));
    EXPECT_EQ(text(*bank, "load_panel/load_text"), "Connecting");
    EXPECT_TRUE(slots(*bank).empty());
    EXPECT_FALSE(offer(*bank)) << "no offer while the store is not ready";
    EXPECT_TRUE(narrow(*bank));
    EXPECT_EQ(tab(*bank), "hard");
    // The circle turns by a fixed step per frame, whatever the time passed: two frames give 0.02,
    // although each lasts 0.1 s.
    const float angle = bank->loadCircle()->rotation();
    display.advanceTime(0.1);
    display.advanceTime(0.1);
    EXPECT_NEAR(bank->loadCircle()->rotation() - angle, 0.02f, 1e-4) << "0.01 a frame";

    click(*bank, "btn_soft");
    ASSERT_TRUE(packsReady(*bank));
    EXPECT_FALSE(loading(*bank));
    EXPECT_EQ(packNames(*bank), (Names{"s20", "s21"}));
    EXPECT_EQ(label(*slots(*bank)[0]), "20");
    // A pack's picture is a plain path below the storage folder; a web address is not fetched.
    EXPECT_EQ(slots(*bank)[0]->image()->imageSrc(), "bank/soft_1.png");
    EXPECT_EQ(slots(*bank)[1]->image()->imageSrc(), "");
    EXPECT_FALSE(bank->textInfo()->visible()) << "the first-purchase line is the hard tab's";
    // Opening the bank plays no tab sound; the one counted is from the click.
    EXPECT_EQ(count(BankWindowMediator::TAB_SOUND), 1u);
}

TEST_F(BankWindowTest, WithTheStoreReadyTheHardTabShowsItsPacksAndTheOfferBeside) {
    // Connecting before the bank opens skips the loading state, so `open` has real packs to wait
    // for.
    payments->connect();
    const auto bank = open("hard");
    EXPECT_FALSE(loading(*bank));
    // "h6" is listed although the store does not know it, while "gold_offer" stays out of the list
    // because the panel beside it shows it.
    EXPECT_EQ(packNames(*bank), (Names{"h1", "h2", "h3", "h4", "h5", "h6"}));
    ASSERT_TRUE(offer(*bank));
    EXPECT_EQ(offer(*bank)->bankItemAsset()->name(), "gold_offer");
    EXPECT_EQ(label(*offer(*bank)), "499,00 RUB");
    EXPECT_FALSE(narrow(*bank));
    EXPECT_TRUE(bank->textInfo()->visible()) << "never paid";

    const auto shown = slots(*bank);
    EXPECT_EQ(label(*shown[0]), "19,00 RUB");
    EXPECT_TRUE(shown[0]->rewardX2Text()->visible());
    EXPECT_EQ(shown[0]->rewardX2Text()->text(), "20");
    // The line's scale is 0.2 for each of the two digits of "10", hence 0.4.
    EXPECT_FLOAT_EQ(shown[0]->redLine()->scaleX(), 0.2f * 2) << "struck through over \"10\"";
    EXPECT_TRUE(shown[1]->profitPanel() && !shown[1]->profitPanel()->visible())
        << "\"new\" shows no profit mark";
    EXPECT_TRUE(shown[1]->noveltyPanel()->visible());
    EXPECT_FALSE(shown[0]->noveltyPanel()->visible());
    EXPECT_FALSE(shown[0]->profitPanel()->visible());
    EXPECT_FLOAT_EQ(shown[0]->width(), 256.5f);
    EXPECT_FLOAT_EQ(shown[0]->height(), 252.f);

    // A pack the store did not return shows its amount and cannot be bought.
    EXPECT_EQ(shown[5]->rewardText()->text(), "60");
    EXPECT_EQ(label(*shown[5]), "");
    EXPECT_TRUE(shown[5]->buyButton()->disableState());
    EXPECT_FALSE(shown[4]->buyButton()->disableState());

    // The tab shown: the sound, nothing rebuilt.
    click(*bank, "btn_hard");
    // Comparing pointers shows that the slot is the same object; `shown` keeps the old one alive,
    // so a new slot could not take its address.
    EXPECT_EQ(slots(*bank)[0], shown[0]);
    EXPECT_EQ(count(BankWindowMediator::TAB_SOUND), 1u);

    // A hard pack goes to the store.
    buy(*shown[1]);
    // The store is asked by SKU, not by pack name.
    EXPECT_EQ(payments->started, (std::vector<std::string>{"sku.h2"}));
    EXPECT_EQ(caseTypes().back(), "bank_window_statistic gold_start_buy");
    const auto types = caseTypes();
    // Searched for in the whole list, since the opening is logged before the purchase and is no
    // longer the last entry.
    EXPECT_NE(std::find(types.begin(), types.end(), "bank_window_statistic bank_window_opened"), types.end());
}

TEST_F(SevenPacksTest, SixPacksFillAPageAndTheSeventhStartsTheNext) {
    payments->connect();
    const auto bank = open("hard");
    const auto shown = slots(*bank);
    ASSERT_EQ(shown.size(), 7u);
    auto* scroll = bank->slotsList()->scroll().get();
    // The layout is brought up to date first, as the positions and the page width below depend on
    // it.
    scroll->validate();
    const float page = scroll->viewPortWidth();
    for (size_t i = 0; i < 6; ++i) EXPECT_LT(shown[i]->x(), page) << i;
    EXPECT_FLOAT_EQ(shown[3]->x(), shown[0]->x()) << "three across";
    EXPECT_GT(shown[3]->y(), shown[0]->y()) << "two down";
    EXPECT_GE(shown[6]->x(), page) << "the seventh alone on the second page";
    // Less one page width, the seventh pack has the x of the first: each page starts its own grid.
    EXPECT_FLOAT_EQ(shown[6]->x() - page, shown[0]->x());
    EXPECT_EQ(scroll->horizontalPageCount(), 2);
}

TEST_F(BankWindowTest, AFirstPurchaseCreditedWhileOpenChangesTheLookAtOnce) {
    payments->connect();
    const auto bank = open("hard");
    // Credits "h1", not the offer, so the offer panel stays and only its doubled amount goes.
    credit(R"({"payment_id": "p1", "item_id": "hard", "amount": 10, "product_id": "sku.h1"})");
    ASSERT_TRUE(packsReady(*bank));
    EXPECT_TRUE(metrics()->hasPurchase());
    EXPECT_FALSE(bank->textInfo()->visible());
    // Slots are read after the credit and the second wait, so these are the packs in their new
    // look.
    const auto shown = slots(*bank);
    EXPECT_FALSE(shown[0]->rewardX2Text()->visible());
    EXPECT_FALSE(shown[0]->redLine()->visible());
    EXPECT_FALSE(shown[0]->bonusLabel()->visible());
    // With no doubled amount beside it, the plain reward text stands at x 90.
    EXPECT_FLOAT_EQ(shown[0]->rewardText()->x(), 90.f);
    EXPECT_FALSE(offer(*bank)->rewardX2Text()->visible());
}

TEST_F(BankWindowTest, TheOfferBoughtWhileOpenHeadsTheHardTabInTheNarrowLayout) {
    payments->connect();
    const auto bank = open("soft");
    EXPECT_TRUE(offer(*bank)) << "beside the soft shown while the store is ready";
    credit(R"({"payment_id": "p9", "item_id": "hard", "amount": 500, "product_id": "sku.offer"})");
    ASSERT_TRUE(packsReady(*bank));
    EXPECT_TRUE(metrics()->offerBuyed());
    EXPECT_EQ(tab(*bank), "hard") << "a credit turns to the hard tab";
    EXPECT_FALSE(offer(*bank));
    EXPECT_TRUE(narrow(*bank));
    // The offer takes the first place and "h4" gives way, so the tab still has six packs, which is
    // one full page.
    EXPECT_EQ(packNames(*bank), (Names{"gold_offer", "h1", "h2", "h3", "h5", "h6"}))
        << "the fourth pack gone";

    // The narrow layout stays; the soft tab has no offer to head it.
    click(*bank, "btn_soft");
    ASSERT_TRUE(packsReady(*bank));
    EXPECT_TRUE(narrow(*bank));
    EXPECT_EQ(packNames(*bank), (Names{"s20", "s21"}));
}

TEST_F(NoOfferTest, WithoutAnEventPackThereIsNoOfferPanelAndTheLayoutIsNarrow) {
    payments->connect();
    const auto bank = open("hard");
    EXPECT_FALSE(offer(*bank));
    EXPECT_TRUE(narrow(*bank));
    // With no offer to head the list, no pack is dropped: "h1" to "h6" are all there.
    EXPECT_EQ(packNames(*bank).size(), 6u);
}

// The player starts with 20 crystals and 500 coins, so "s21" at 21 is just out of reach and "s20"
// can be paid exactly.
TEST_F(BankWindowTest, ASoftPackCostsItsPriceOnceAfterTheConfirmation) {
    const auto bank = open("soft");
    auto shown = slots(*bank);
    ASSERT_EQ(shown.size(), 2u);

    // One crystal short: no question, the bank turns to the hard tab.
    buy(*shown[1]);
    EXPECT_FALSE(windows->getWindowByClass<ConfirmWindowView>());
    EXPECT_EQ(tab(*bank), "hard");

    click(*bank, "btn_soft");
    ASSERT_TRUE(packsReady(*bank));
    // Fetched again, since the bank has been to the hard tab and back since the first list was
    // taken.
    shown = slots(*bank);
    buy(*shown[0]);  // the price equals the balance
    const auto question = windows->getWindowByClass<ConfirmWindowView>();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->messageText(), "Exchange?");
    question->pressConfirm();
    // 500 + 1000 coins, and 20 - 20 crystals: the price is taken once and the balance may reach
    // zero.
    EXPECT_EQ(soft()->softCurrencyValue(), 1500);
    EXPECT_EQ(hard()->hardCurrencyValue(), 0);
    EXPECT_EQ(count(BankPackMediator::MONEY_DELETE_SOUND), 1u);
    // `rfind` with position 0 can match only at the start, so this tests for a prefix; the text
    // printed on failure is the entry found.
    EXPECT_EQ(caseTypes().back().rfind("soft_buyed", 0), 0u) << caseTypes().back();
    const auto bought =
        registry->open("rur3")->get("statistic").get("actions").asList().back().get("context");
    EXPECT_EQ(bought.get("item_id").toText(), "s20");
    EXPECT_EQ(bought.get("soft_count").toText(), "1000");

    // Asked while the balance sufficed, confirmed once it no longer does: nothing is
    // spent, no balance goes below zero, and the bank shows where crystals come from.
    hard()->appendHardCurrencyValue(20);
    click(*bank, "btn_soft");
    ASSERT_TRUE(packsReady(*bank));
    buy(*slots(*bank)[0]);
    const auto late = windows->getWindowByClass<ConfirmWindowView>();
    ASSERT_TRUE(late);
    // Leaves 15 of the 20 crystals while the question is open, so the balance has to be checked
    // again on confirming, not only when asking.
    hard()->spendHardCurrencyValue(5);
    late->pressConfirm();
    EXPECT_EQ(hard()->hardCurrencyValue(), 15);
    EXPECT_EQ(soft()->softCurrencyValue(), 1500);
    // Still the one sound from the first purchase, so the refused one played none.
    EXPECT_EQ(count(BankPackMediator::MONEY_DELETE_SOUND), 1u);
    EXPECT_EQ(tab(*bank), "hard");
}

TEST_F(BankWindowTest, TheCloseButtonClosesTheBank) {
    const auto bank = open("soft");
    click(*bank, "btn_close");
    EXPECT_TRUE(clicked());
    // Gives the closing a second to finish before the window is expected to be inactive.
    advance(1);
    EXPECT_FALSE(windows->windowActive(bank));
}
