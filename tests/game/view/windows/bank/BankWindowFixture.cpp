/*
 * Builds a bank from JSON text and a store that the test drives, then reads the open window back
 * through its display tree. The content is written before the base set-up runs; the store, the
 * notifications and the mediators are mapped after it. A test opens a tab, waits until the packs
 * have their buttons, and then looks at slots, offer, checked tab or layout. Credits are
 * dispatched as notifications, so a purchase can be credited without being started in the store.
 */
#include "BankWindowFixture.h"

#include "game/asset/common/bank/BankAsset.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/command/store/AddInAppItem.h"
#include "game/model/ContextEventBus.h"
#include "game/model/social/SocialController.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfApplyPurchase.h"
#include "game/view/windows/ConfirmWindowMediator.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "game/view/windows/bank/BankItemSlotMediator.h"
#include "game/view/windows/bank/BankOfferMediator.h"

namespace banktest {

void BankWindowFixture::SetUp() {
    std::string bank = R"("bank": [)";
    // Amounts are the pack number with a zero appended: for n = 2 the pack adds 20, displays "20"
    // and doubles to "40". Each entry ends with a comma, which stays valid because the soft packs
    // follow and close the list.
    for (int n = 1; n <= hardPacks; ++n) {
        const std::string i = std::to_string(n);
        bank += R"({"name": "h)" + i + R"(", "itemId": "hard", "sku": "sku.h)" + i +
                R"(", "addMoneyCount": )" + i + R"(0, "displayMoney": ")" + i + R"(0", "displayX2Money": ")" +
                std::to_string(2 * n) + R"(0")" +
                (n == 2   ? R"(, "mark": "new")"
                 : n == 3 ? R"(, "mark": "best")"
                          : "") +
                "},";
    }
    if (withOffer)
        bank +=
            R"({"name": "gold_offer", "itemId": "hard", "sku": "sku.offer", "addMoneyCount": 500, "type": "event",
                    "displayMoney": "500", "displayX2Money": "1000"},)";
    bank += R"({"name": "s20", "itemId": "soft", "price": 20, "addMoneyCount": 1000, "displayMoney": "1 000",
               "image": "bank/soft_1.png"},
              {"name": "s21", "itemId": "soft", "price": 21, "addMoneyCount": 2000, "displayMoney": "2 000",
               "image": "http://127.0.0.1:9/soft.png"}],
              )";
    // A replacement of length 0 is an insertion: the bank becomes a sibling key just before
    // "town", which has to be in the project text.
    project.replace(project.find("\"town\""), 0, bank);
    englishTexts +=
        "@window_bank\n#noPaymentInit\ntitle:Connecting\n#gold_offer\ntitle:Gold offer\n"
        "@window_confirm\n#bank_purchase\ntitle:Exchange?\n";
    packs.insert(packs.end(), {"window_bank", "window_confirm"});
    DialogFixture::SetUp();
    payments = std::make_shared<testsupport::FakePayments>();
    // Prices follow the number too: "sku.h1" costs "19,00" and "sku.h7" "79,00". Leaving out the
    // sixth gives the tests a pack that is listed but has no price.
    for (int n = 1; n <= hardPacks; ++n)
        if (n != 6)
            payments->addProduct({"sku.h" + std::to_string(n), "", std::to_string(n) + "9,00", "RUB"});
    payments->addProduct({"sku.offer", "", "499,00", "RUB"});
    // Mapped by its interface, so the game's classes are given the same object that the test
    // drives through `payments`.
    in.map<game::IPayments>().toValue(std::static_pointer_cast<game::IPayments>(payments));
    in.map<game::NtfAddInAppItem>().asSingleton();
    in.map<game::NtfApplyPurchase>().asSingleton();
    in.map<game::ContextEventBus>().asSingleton();
    in.map<game::SocialController>().asSingleton();
    commandMap = std::make_unique<platform::mvc::CommandMap>(in);
    commandMap->map<game::NtfAddInAppItem, game::AddInAppItem>();
    mediators->map<game::BankWindowView>().toMediator<game::BankWindowMediator>();
    mediators->map<game::BankItemSlotView>().toMediator<game::BankItemSlotMediator>();
    mediators->map<game::BankOfferView>().toMediator<game::BankOfferMediator>();
    mediators->map<game::ConfirmWindowView>().toMediator<game::ConfirmWindowMediator>();
    in.getInstance<game::SocialController>()->initOnlyPayment();
}

// The windows close while the command map and mediators still exist. The command map was built
// over the base fixture's injector, so it is released before the base is taken down.
void BankWindowFixture::TearDown() {
    windows->closeAllWindows();
    commandMap.reset();
    DialogFixture::TearDown();
}

// A failed wait is recorded but does not stop the test; the bank is returned either way.
std::shared_ptr<game::BankWindowView> BankWindowFixture::open(const std::string& tab) {
    auto bank = show(std::make_shared<game::BankWindowView>(tab));
    EXPECT_TRUE(packsReady(*bank));
    return bank;
}

// Slots and offer are collected anew on each poll, so packs rebuilt after a tab change or a credit
// are the ones waited for. With no packs and no offer there is nothing to wait for, and the result
// is true at once.
bool BankWindowFixture::packsReady(const game::BankWindowView& bank) {
    return until([&] {
        for (const auto& slot : slots(bank))
            if (!slot->buyButton()) return false;
        const auto panel = offer(bank);
        return !panel || panel->buyButton();
    });
}

// Without a list the result is empty. Children of the scroll content that are not pack slots are
// skipped, and the rest keep their child order.
std::vector<std::shared_ptr<game::BankItemSlotView>> BankWindowFixture::slots(
    const game::BankWindowView& bank) {
    std::vector<std::shared_ptr<game::BankItemSlotView>> found;
    auto* list = bank.slotsList();
    if (!list) return found;
    auto& content = list->scroll()->content();
    for (int i = 0; i < content.numChildren(); ++i)
        if (auto slot = std::dynamic_pointer_cast<game::BankItemSlotView>(content.getChildAt(i)))
            found.push_back(slot);
    return found;
}

std::shared_ptr<game::BankOfferView> BankWindowFixture::offer(const game::BankWindowView& bank) {
    auto* panel = bank.offerPanel();
    if (!panel) return nullptr;
    for (int i = 0; i < panel->numChildren(); ++i)
        if (auto found = std::dynamic_pointer_cast<game::BankOfferView>(panel->getChildAt(i))) return found;
    return nullptr;
}

// A pack without a name gives an empty string, so positions still match those of `slots`.
std::vector<std::string> BankWindowFixture::packNames(const game::BankWindowView& bank) {
    std::vector<std::string> names;
    for (const auto& slot : slots(bank)) names.push_back(slot->bankItemAsset()->name().value_or(""));
    return names;
}

// The soft button is asked first and wins if both are checked; "none" also covers buttons that do
// not exist yet.
std::string BankWindowFixture::tab(const game::BankWindowView& bank) {
    if (bank.softTab() && bank.softTab()->checkedState()) return "soft";
    if (bank.hardTab() && bank.hardTab()->checkedState()) return "hard";
    return "none";
}

// Compares x alone, and exactly.
bool BankWindowFixture::narrow(const game::BankWindowView& bank) {
    return bank.background() && bank.secondBounds() &&
           bank.background()->x() == bank.secondBounds()->rectangle().x;
}

bool BankWindowFixture::loading(const game::BankWindowView& bank) {
    return bank.loadPanel() && bank.loadPanel()->visible() && !bank.slotsList()->visible();
}

void BankWindowFixture::credit(const std::string& record) {
    in.getInstance<game::NtfAddInAppItem>()->dispatch(platform::core::Value::fromJson(record));
}

}  // namespace banktest
