#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowView.h"
#include "platform/core/Value.h"

namespace game {

class InventoryItemAsset;
class InventoryItemIml;

// The confirmation of a purchase: the items to buy (one entry per unit, the same object
// again for each further unit), their total and currency, and its answer. The "buy_item"
// kind answers with the transaction as the player left it (the count buttons add and
// remove entries in place) or with an empty list; the "info" kind only calls its
// callback on accept. `asset` is the item record the dialog is about, set while it fills.
class AcceptWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_accept.zip";
    static constexpr const char* BUY_ITEM = "buy_item";
    static constexpr const char* INFO = "info";

    using Transaction = std::vector<std::shared_ptr<InventoryItemIml>>;

    explicit AcceptWindowView(Transaction transaction, std::string type = BUY_ITEM,
                              std::function<void()> callback = nullptr, bool showCountPanel = false);

    Transaction& transaction() { return _transaction; }
    const Transaction& transaction() const { return _transaction; }
    const std::string& type() const { return _type; }
    const std::function<void()>& callback() const { return _callback; }
    bool showCountPanel() const { return _showCountPanel; }
    const std::shared_ptr<InventoryItemAsset>& asset() const { return _asset; }
    void setAsset(std::shared_ptr<InventoryItemAsset> asset) { _asset = std::move(asset); }

    // A transaction as the buy answer carries it: the entries' names, one per unit.
    static platform::core::Value transactionOf(const Transaction& transaction);

    // The entries' names in ascending order, each once.
    std::vector<std::string> distinctNames() const;
    // At least two entries whose names are not all the same.
    bool isPack() const;
    int32_t countOf(const std::string& name) const;
    // The sum of the entries' prices.
    int64_t totalPrice() const;
    // The record of the first entry of that name, or none.
    std::shared_ptr<InventoryItemAsset> recordOf(const std::string& name) const;

    // One more unit of the first entry, when the balance of its currency covers the new
    // total; answers whether it was added.
    bool pushUnit(int64_t softBalance, int64_t hardBalance);
    // One unit less, while more than one is left; answers whether one was taken.
    bool popUnit();

    // Drops the transaction with the view.
    void dispose() override;

private:
    Transaction _transaction;
    std::string _type;
    std::function<void()> _callback;
    bool _showCountPanel;
    std::shared_ptr<InventoryItemAsset> _asset;
};

}  // namespace game
