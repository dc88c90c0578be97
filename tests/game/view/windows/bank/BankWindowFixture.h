#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../standart/DialogFixture.h"
#include "game/view/windows/bank/BankItemSlotView.h"
#include "game/view/windows/bank/BankOfferView.h"
#include "game/view/windows/bank/BankWindowMediator.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "platform/mvc/CommandMap.h"
#include "support/FakePayments.h"

namespace banktest {

// The bank over the dialogs' player (soft 500, hard 20): `hardPacks` hard packs "h1" …
// (SKU "sku.h<n>", "h2" marked "new", "h3" "best"), the one-time offer "gold_offer" (SKU
// "sku.offer") unless `withOffer` is false, and the soft packs "s20" and "s21" (1000 and
// 2000 coins for 20 and 21 crystals; the second's picture is a web address). The store, driven by the test,
// knows every SKU but "sku.h6". The bank's, the confirm window's and the dialogs' packs come from the
// content; a credited purchase runs the game's crediting command.
struct BankWindowFixture : dialogtest::DialogFixture {
    int hardPacks = 6;
    bool withOffer = true;
    std::shared_ptr<testsupport::FakePayments> payments;
    std::unique_ptr<platform::mvc::CommandMap> commandMap;

    void SetUp() override;
    void TearDown() override;

    // Opens the bank on the tab and waits until it shows and its packs have their clips.
    std::shared_ptr<game::BankWindowView> open(const std::string& tab);
    // Waits until every pack of the bank has its clip.
    bool packsReady(const game::BankWindowView& bank);
    // The packs of the tab shown, in order, and the offer panel's pack.
    static std::vector<std::shared_ptr<game::BankItemSlotView>> slots(const game::BankWindowView& bank);
    static std::shared_ptr<game::BankOfferView> offer(const game::BankWindowView& bank);
    static std::vector<std::string> packNames(const game::BankWindowView& bank);
    // The tab whose button is checked.
    static std::string tab(const game::BankWindowView& bank);
    // Whether the background has moved to the narrow rectangle.
    static bool narrow(const game::BankWindowView& bank);
    static bool loading(const game::BankWindowView& bank);
    void credit(const std::string& record);
};

}  // namespace banktest
