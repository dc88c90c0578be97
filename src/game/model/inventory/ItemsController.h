#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace platform::core {
class Clock;
class Random;
}  // namespace platform::core
namespace platform::runtime {
class LocalStore;
}

namespace game {

class ChestItemAsset;
class CommonAssets;
class DataStorage;
class DropAssetList;
class ErrorReportSender;
class InventoryItemAsset;
class InventoryTableRecord;
class NtfApplyItemEffect;
class NtfGenerateDropItem;
class NtfInventoryItemAssetAdded;
class NtfInventoryItemAssetRemoved;
class NtfStandartBuyItem;
class PlayerProfileAsset;
class AssetWithCountChanceAndWeight;
class Puzzles;
class UserHardCurrencyValue;
class UserLevel;
class UserSoftCurrencyValue;

// The one owner of the player's items: counts, lock flags and cooldowns, in the record
// table "item" of the local store "rur3". "soft" and "hard" are the profile's currencies.
//
// A row changes in one of two ways: through its record, which logs the change in the
// change-log case open at that moment, or straight in the store's row, which logs
// nothing (rows the controller makes itself, the start items, lock flags it fills in).
class ItemsController : public IService {
public:
    static constexpr const char* SOFT = "soft";
    static constexpr const char* HARD = "hard";
    static constexpr const char* ITEM_KEY = "item";
    static constexpr const char* NO_ASSET = "НЕ НАЙДЕН АССЕТ ПРЕДМЕТА";

    void inject(platform::mvc::Injector& in);
    // On a store without items, seeds the start items of the profile section.
    void register_() override;
    void remove() override {}

    std::shared_ptr<InventoryItemAsset> getItemAsset(const std::string& id) const;
    std::vector<std::shared_ptr<InventoryItemAsset>> getItemAssetsByType(const std::string& type) const;

    int32_t getItemCount(const std::string& id);
    // Nothing for an item without configuration, above the player's level, or a negative
    // count. Past the limit (not for "auto" items, nor on the first add) the amount is cut
    // to the limit and nothing more happens.
    void addItem(const std::string& id, int32_t count = 1, bool hideAnimation = false);
    // What a paid purchase brings: added whatever the player's level and the item's
    // limit, as it was paid for. An item without configuration gets its row all the
    // same (logged), for a later configuration to show; a negative count adds nothing.
    void addPurchased(const std::string& id, int32_t count);
    // False, and nothing taken, for too few (with a buy offer when the item has a row), an
    // unknown item or a negative count.
    bool removeItem(const std::string& id, int32_t count = 1);
    // Inside the case "item_used": each unit taken applies its effect once; an item not
    // spent on use applies once whatever the count.
    void useItem(const std::string& id, int32_t count = 1);
    // Puts back units that a use took and whose effect could not apply: the amount grows
    // again (the limit does not cut what was held), announced as an add, with no drop
    // animation and no automatic use. Nothing for a currency or an item never held.
    void giveBack(const std::string& id, int32_t count = 1);
    void lockItem(const std::string& id, bool value);
    bool isLocked(const std::string& id);
    bool isLockedByAsset(const std::shared_ptr<InventoryItemAsset>& item);
    // The cooldown's end minus now, in ms (negative once it has passed).
    double itemTimerRemain(const std::string& id) const;
    // True when no cooldown runs; an expired one is cleared, in the case "item_timer_completed".
    bool itemTimerReady(const std::string& id);
    // "trade" for crafting items, else the first inventory category that lists the item,
    // else "none".
    std::string getItemCategory(const std::shared_ptr<InventoryItemAsset>& item) const;
    void animateDrop(const std::shared_ptr<InventoryItemAsset>& item);
    std::vector<std::string> itemsAll() const;

    // Drops. A guaranteed chest is given again until the inventory total has grown, at
    // most GUARANTEED_REPEATS times, and not at all when the chest itself cannot be added.
    static constexpr int GUARANTEED_REPEATS = 20;
    using DropEntry = std::shared_ptr<AssetWithCountChanceAndWeight>;
    using DisplayCounts = std::map<std::string, int32_t>;
    using DisplayShares = std::map<std::string, double>;

    // Rolls the list (locked items never drop) and adds each pick with its count plus the
    // "count_item_drop" buff power and the friend power.
    void addDrop(const DropAssetList& list, int32_t buffPower = 0, int32_t friendPower = 0);
    // A skill level's drop list expanded for display, every entry into one list.
    std::vector<std::shared_ptr<InventoryItemAsset>> getDropList(
        const std::shared_ptr<DropAssetList>& skillLevelDrop, bool showChests = false);
    // Expands one entry into `list`: a chest as itself (with an image and `showChests`) or,
    // when it is "auto", as its contents; a plain item when it is shown at all (an image,
    // not hidden in drops, not above the level, not locked), once, with its counts summed
    // and its chance and weight (the last entry's) in the maps that are given.
    std::vector<std::shared_ptr<InventoryItemAsset>> getDisplayedAssetList(
        const DropEntry& entry, std::vector<std::shared_ptr<InventoryItemAsset>> list = {},
        DisplayCounts* counts = nullptr, DisplayShares* chances = nullptr, DisplayShares* weights = nullptr,
        bool showChests = false);
    // The chest's drop list; none when the id is no chest.
    std::shared_ptr<DropAssetList> getItemsInChestList(const std::string& chestId) const;
    // The count of the chest's first entry of the item among those with a chance; 0 else.
    int32_t getItemsCountByNameInChest(const std::string& chestId, const std::string& itemId) const;
    // The whole amounts of all item rows, currencies never among them.
    int64_t inventoryTotal() const;

private:
    void expandInto(const DropEntry& entry, std::vector<std::shared_ptr<InventoryItemAsset>>& list,
                    DisplayCounts* counts, DisplayShares* chances, DisplayShares* weights, bool showChests);
    bool canAdd(const std::shared_ptr<InventoryItemAsset>& item, int32_t count) const;
    void addGuaranteed(const std::shared_ptr<ChestItemAsset>& chest, int32_t count);
    int32_t countItemDropPower() const;

    platform::core::Value rows() const;
    platform::core::Value row(const std::string& id) const;
    std::shared_ptr<InventoryTableRecord> record(const std::string& id) const;
    // A row written straight into the store (not logged).
    void putRow(const std::string& id, int32_t amount, const platform::core::Value& locked);
    void setDirect(const std::string& id, const std::string& column, const platform::core::Value& value);
    static int32_t amountOf(const platform::core::Value& row);
    void flush();
    void checkPuzzleUnlock();

    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<PlayerProfileAsset> _playerProfile;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<UserHardCurrencyValue> _hard;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<NtfInventoryItemAssetAdded> _added;
    std::shared_ptr<NtfInventoryItemAssetRemoved> _removed;
    std::shared_ptr<NtfApplyItemEffect> _applyEffect;
    std::shared_ptr<NtfGenerateDropItem> _generateDrop;
    std::shared_ptr<NtfStandartBuyItem> _buyItem;
    std::shared_ptr<Puzzles> _puzzles;
    std::shared_ptr<platform::core::Random> _random;
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<platform::runtime::LocalStore> _store;
};

}  // namespace game
