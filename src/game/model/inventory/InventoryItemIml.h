#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/dataStorage/DataSource.h"
#include "game/model/inventory/IItemInfo.h"
#include "game/model/inventory/IUsableItem.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class DataStorage;
class InventoryItemAsset;
class ItemsController;
class NtfDataStorageRecordUpdate;
class TableRecord;
class UserHardCurrencyValue;
class UserSoftCurrencyValue;

// One item as windows and the buy flow see it. It keeps no count: `amount` asks the items
// controller each time. Once registered, every change of the item's row in the table
// "item" to a column the object has too (its "amount") is announced as its own.
class InventoryItemIml : public IItemInfo, public IUsableItem, public IActor, public DataSource {
public:
    explicit InventoryItemIml(std::shared_ptr<InventoryItemAsset> asset);

    void inject(platform::mvc::Injector& in);
    // Makes the item's row with the table's defaults when it has none (nothing logged).
    void register_() override;
    void remove() override;

    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

    std::string name() const override;
    std::string imageSource() const override;
    std::string displayName() const override;
    std::string description() const override;
    std::string currency() const override;
    int32_t price() const override;
    std::vector<std::string> buffs() const;
    const std::shared_ptr<InventoryItemAsset>& asset() const { return _asset; }

    int32_t amount() const override;
    bool exists() const override;
    // SUCCESS when the balance of the item's currency covers its price; a currency other
    // than "soft" or "hard" has a balance of 0.
    const BuyAttemptResult& attemptResult() const override;
    int32_t give(int32_t count) override;
    int32_t take(int32_t count) override;

    // The properties the object announces: a record column of the same name is relayed.
    static bool hasProperty(const std::string& property);

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;

private:
    void onRecordUpdate(const std::shared_ptr<TableRecord>& record, const std::string& column,
                        const platform::core::Value& value);

    std::shared_ptr<InventoryItemAsset> _asset;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<UserHardCurrencyValue> _hard;
    std::shared_ptr<NtfDataStorageRecordUpdate> _recordUpdate;
    std::shared_ptr<TableRecord> _record;
    platform::mvc::ScopedConnection _relay;
    // The amount last announced, so that a write of the same value says nothing.
    platform::core::Value _amount;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
