/*
 * Judges a request once, then leaves the rest to a one-time listener on the transaction signal, so
 * a dialog's answer and a transaction sent at once run through the same code. The listener has to
 * be in place before anything is dispatched, because the direct path dispatches within the same
 * call. What it needs is copied into a Purchase that its closure owns. Balances are checked twice:
 * against the whole request first, and again for each unit when it is bought.
 */
#include "game/command/store/BuyItem.h"

#include <cstdint>

#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/store/BuyAttemptResult.h"
#include "game/model/store/WaitingBuyRequest.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "game/view/windows/standart/AcceptWindowView.h"
#include "platform/core/Log.h"

namespace game {

using platform::core::Value;

namespace {

// What a purchase's late steps need; the services are held weakly, so that a purchase
// left waiting keeps nothing of a start that has ended.
struct Purchase {
    BuyItem::Items items;
    std::weak_ptr<WindowsList> windows;
    std::weak_ptr<UserSoftCurrencyValue> soft;
    std::weak_ptr<UserHardCurrencyValue> hard;
    std::weak_ptr<AudioPlayer> audio;
    std::weak_ptr<NtfBuyTransactionTestClass> transaction;

    // Answers with the first entry of that name, so when a request holds two units of one item,
    // both names in the transaction lead to the same object; null entries are skipped.
    std::shared_ptr<InventoryItemIml> item(const std::string& name) const {
        for (const auto& entry : items)
            if (entry && entry->name() == name) return entry;
        return nullptr;
    }

    // A service that is gone counts as a balance of 0, so a unit with a price above 0 then fails
    // the check in buy.
    int32_t balance(const std::string& currency) const {
        if (currency == BuyItem::SOFT) {
            const auto value = soft.lock();
            return value ? value->softCurrencyValue() : 0;
        }
        if (currency == BuyItem::HARD) {
            const auto value = hard.lock();
            return value ? value->hardCurrencyValue() : 0;
        }
        return 0;
    }

    void spend(const std::string& currency, int32_t price) const {
        if (currency == BuyItem::SOFT) {
            if (const auto value = soft.lock()) value->spendSoftCurrencyValue(price);
        } else if (currency == BuyItem::HARD) {
            if (const auto value = hard.lock()) value->spendHardCurrencyValue(price);
        }
    }

    // Works name by name, not as one deal: a name that is skipped does not stop those after it or
    // undo those before it.
    void buy(const Value& list) const {
        if (!list.isList()) return;
        for (const Value& name : list.asList()) {
            const auto entry = item(name.toText());
            if (!entry) {
                platform::core::Log::warning("buy: " + name.toText() +
                                             " was not asked for and is not bought");
                continue;
            }
            const std::string currency = entry->currency();
            // The balance is read anew for each name: with 100 soft and two units at 60, the first
            // leaves 40 and the second, as 40 < 60, is skipped.
            const int32_t price = entry->price();
            // The balance may have moved since the request was judged; a unit it no longer
            // covers is not given, and the balance never goes below zero.
            if ((currency == BuyItem::SOFT || currency == BuyItem::HARD) && balance(currency) < price) {
                platform::core::Log::warning("buy: the " + currency + " balance no longer covers " +
                                             entry->name() + "; it is not bought");
                continue;
            }
            Value args = Value::object();
            args.set("item_id", entry->name());
            // The case stays open until the end of this pass, so the spending and the giving below
            // fall inside it; both have to stay after this line.
            const Statistics::Case boughtCase(StatisticsEvent(StatisticsEventType::ITEM_BUYED, args));
            if (const auto player = audio.lock()) player->startPlayEffect(BuyItem::SOUND);
            spend(currency, price);
            entry->give(1);
        }
    }

    void openBank() const {
        const auto list = windows.lock();
        if (!list || items.empty() || !items.front()) return;
        list->addWindow(std::make_shared<BankWindowView>(items.front()->currency()));
    }

    void bank(const Value& list) const {
        // An empty list returns at once, so the empty transaction sent below cannot lead back into
        // a second bank window.
        if (!list.isList() || list.asList().empty()) return;
        if (const auto answer = transaction.lock()) answer->dispatch(Value::list());
        openBank();
    }
};

}  // namespace

void BuyItem::inject(platform::mvc::Injector& in) {
    in.fill(_windows, _soft, _hard, _audio, _transaction, _waiting);
}

void BuyItem::execute(const Items& items, bool showWindow, const std::shared_ptr<TutorialStep>&,
                      const Value& countPanel) {
    if (_waiting->waiting(*_windows)) {
        platform::core::Log::warning("buy: a request still waits for its answer; this one is refused");
        return;
    }
    const BuyAttemptResult& result =
        priceCheck(items, _soft->softCurrencyValue(), _hard->hardCurrencyValue());
    if (result == BuyAttemptResult::SUCCESS) {
        auto answer = listenSpending(items);
        if (showWindow)
            openAccept(items, countPanel, std::move(answer));
        else
            _transaction->dispatch(AcceptWindowView::transactionOf(items));
        return;
    }
    if (result == BuyAttemptResult::FEW_CURRENCY) {
        if (showWindow) {
            openAccept(items, countPanel, listenBank(items));
            return;
        }
        // With no dialog to wait for, listeners get their empty answer before the bank window is
        // added.
        _transaction->dispatch(Value::list());
        Purchase{items, _windows, _soft, _hard, _audio, _transaction}.openBank();
        return;
    }
    // Any other result ends here with no transaction sent, so listeners get no answer at all.
    platform::core::trace("buy: the request holds an item that is not for sale");
}

const BuyAttemptResult& BuyItem::priceCheck(const Items& items, int64_t softBalance, int64_t hardBalance) {
    const BuyAttemptResult* result = &BuyAttemptResult::SUCCESS;
    int64_t soft = 0;
    int64_t hard = 0;
    for (const auto& item : items) {
        // A null entry gets an empty currency and so ends the walk as not for sale.
        const std::string currency = item ? item->currency() : std::string();
        if (currency == SOFT) {
            soft += item->price();
        } else if (currency == HARD) {
            hard += item->price();
        } else {
            result = &BuyAttemptResult::INVENTORY_LIMIT;
            break;
        }
        const BuyAttemptResult& own = item->attemptResult();
        if (own != BuyAttemptResult::SUCCESS) {
            result = &own;
            break;
        }
    }
    // Catches what no single entry shows: two items at 60 soft may each pass against 100, but
    // their sum of 120 gives FEW_CURRENCY. The entry whose own result stopped the walk is already
    // in the sum, while entries after it are not counted.
    if (soft > softBalance || hard > hardBalance) result = &BuyAttemptResult::FEW_CURRENCY;
    return *result;
}

platform::mvc::Connection BuyItem::listenSpending(const Items& items) {
    auto purchase = std::make_shared<Purchase>(Purchase{items, _windows, _soft, _hard, _audio, _transaction});
    return _transaction->addOnce([purchase](const Value& bought) { purchase->buy(bought); });
}

platform::mvc::Connection BuyItem::listenBank(const Items& items) {
    auto purchase = std::make_shared<Purchase>(Purchase{items, _windows, _soft, _hard, _audio, _transaction});
    return _transaction->addOnce([purchase](const Value& bought) { purchase->bank(bought); });
}

void BuyItem::openAccept(const Items& items, const Value& countPanel, platform::mvc::Connection answer) {
    auto dialog = std::make_shared<AcceptWindowView>(items, AcceptWindowView::BUY_ITEM, nullptr,
                                                     !countPanel.isNullish());
    _waiting->wait(std::move(answer), dialog);
    _windows->addWindow(dialog);
}

}  // namespace game
