/*
 * Keeps a purchase as a flat list with one entry per unit and derives names, counts and total from
 * it on each call. Nothing is cached, so pushUnit() and popUnit() have just the list to change.
 * The constructor strips null entries, and most methods then dereference entries unchecked;
 * whoever edits the list through transaction() must keep it free of nulls.
 */
#include "game/view/windows/standart/AcceptWindowView.h"

#include <algorithm>

#include "game/model/inventory/InventoryItemIml.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

AcceptWindowView::AcceptWindowView(Transaction transaction, std::string type, std::function<void()> callback,
                                   bool showCountPanel)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _transaction(std::move(transaction)),
      _type(std::move(type)),
      _callback(std::move(callback)),
      _showCountPanel(showCountPanel) {
    // An entry the request could not make is no unit to buy.
    std::erase(_transaction, nullptr);
}

platform::core::Value AcceptWindowView::transactionOf(const Transaction& transaction) {
    platform::core::Value::List names;
    // Being static, this can be given a list that did not pass through the constructor, so it
    // tests for null itself.
    for (const auto& entry : transaction)
        if (entry) names.emplace_back(entry->name());
    return platform::core::Value::list(std::move(names));
}

std::vector<std::string> AcceptWindowView::distinctNames() const {
    std::vector<std::string> names;
    for (const auto& entry : _transaction) names.push_back(entry->name());
    // std::unique drops only neighbouring repeats, so sorting must come first: b, a, b becomes a,
    // b, b and then a, b.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool AcceptWindowView::isPack() const {
    return _transaction.size() >= 2 && distinctNames().size() > 1;
}

int32_t AcceptWindowView::countOf(const std::string& name) const {
    return static_cast<int32_t>(std::count_if(_transaction.begin(), _transaction.end(),
                                              [&](const auto& entry) { return entry->name() == name; }));
}

int64_t AcceptWindowView::totalPrice() const {
    int64_t total = 0;
    for (const auto& entry : _transaction) total += entry->price();
    return total;
}

std::shared_ptr<InventoryItemAsset> AcceptWindowView::recordOf(const std::string& name) const {
    for (const auto& entry : _transaction)
        if (entry->name() == name) return entry->asset();
    return nullptr;
}

bool AcceptWindowView::pushUnit(int64_t softBalance, int64_t hardBalance) {
    if (_transaction.empty()) return false;
    const auto first = _transaction.front();
    const int64_t price = first->price();
    // Three units at 40 make 160 with the new one: a balance of 160 is enough, 150 is not. The sum
    // matches totalPrice() only while all entries cost the same as the first.
    const int64_t next = price * static_cast<int64_t>(_transaction.size()) + price;
    const std::string currency = first->currency();
    // A currency other than these two is refused whatever the balances.
    const bool covered =
        (currency == "soft" && next <= softBalance) || (currency == "hard" && next <= hardBalance);
    if (!covered) return false;
    _transaction.push_back(first);
    return true;
}

bool AcceptWindowView::popUnit() {
    // One unit stays, so the list keeps a first entry to supply the price and currency for
    // pushUnit().
    if (_transaction.size() <= 1) return false;
    _transaction.pop_back();
    return true;
}

void AcceptWindowView::dispose() {
    _transaction.clear();
    _callback = nullptr;
    BaseWindowView::dispose();
}

}  // namespace game
