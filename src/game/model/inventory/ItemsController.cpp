/*
 * Keeps amounts, locks and timers as rows of one stored table keyed by item id, and carries out
 * the adds, removals, uses and drops that change them. The ids SOFT and HARD go through the same
 * add and remove methods but end in the currency value objects, not in rows. A row is changed
 * either through a storage record or directly in the stored value, and a direct write has to mark
 * the row as changed itself. inject must run first, then register_, which opens the store that
 * every row access needs.
 */
#include "game/model/inventory/ItemsController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/GlobalConst.h"
#include "game/asset/common/AssetWithCountChanceAndWeight.h"
#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/inventory/InventoryCategoryAsset.h"
#include "game/asset/common/inventory/InventoryCategoryAssetList.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/inventory/ItemUseType.h"
#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/InventoryTableRecord.h"
#include "game/model/inventory/DropBuffPower.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/utils/RandomUtils.h"
#include "game/notify/NtfApplyItemEffect.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfInventoryItemAssetRemoved.h"
#include "game/notify/NtfStandartBuyItem.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

namespace {

// Names a table and a row key as a data source, so that a record can be asked for without an item
// object. The table is held by reference and must outlive this object.
class RowSource final : public DataSource {
public:
    RowSource(const DataTableType& table, std::vector<Value> location)
        : _table(table), _location(std::move(location)) {}
    const DataTableType& dataStorageTable() const override { return _table; }
    std::vector<Value> dataStorageLocation() const override { return _location; }

private:
    const DataTableType& _table;
    std::vector<Value> _location;
};

Value itemArgs(const char* key, const std::string& id) {
    Value args = Value::object();
    args.set(key, id);
    return args;
}

// Turns an item's timer into clock units: a timer of 5 ends 300000 ms after the add.
constexpr double MS_PER_MINUTE = 60000;

}  // namespace

void ItemsController::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_dataStorage, _commonAssets, _playerProfile, _userLevel, _soft, _hard, _clock, _random, _added,
            _removed, _applyEffect, _generateDrop, _buyItem);
}

// Start items are given only while the table is absent, so a player who has used them up does not
// get them again. They are written straight into rows, past addItem's level check, limit and
// notifications, and begin unlocked whatever their configuration says.
void ItemsController::register_() {
    _store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    if (!_store->has(ITEM_KEY)) {
        _store->set(ITEM_KEY, Value::object());
        for (const auto& entry : _playerProfile->startItems())
            if (entry->id()) putRow(*entry->id(), entry->count(), Value(false));
        flush();
    }
    _dataStorage->getTable(DataTableType::INVENTORY);
}

// Callers write through the returned value and rely on it sharing its content with the store:
// putRow sets a row on it without storing the table again.
Value ItemsController::rows() const {
    Value table = _store->getTracked(ITEM_KEY);
    if (!table.isObject()) {
        // Something replaced the table by another kind of value: rows go into a new one.
        if (!table.isUndefined())
            platform::core::Log::error("items: the stored \"item\" was no table and is replaced; it held " +
                                       table.toJson());
        table = Value::object();
        _store->set(ITEM_KEY, table);
    }
    return table;
}

// A missing row and a row that is not an object look the same to callers, which test isObject
// before they treat the item as present.
Value ItemsController::row(const std::string& id) const {
    const Value* found = rows().asObject().find(id);
    return found && found->isObject() ? *found : Value();
}

// Changes meant for the change log go through such a record, while putRow and setDirect touch the
// stored value alone. The cast relies on the storage making InventoryTableRecord objects for this
// table.
std::shared_ptr<InventoryTableRecord> ItemsController::record(const std::string& id) const {
    return std::static_pointer_cast<InventoryTableRecord>(
        _dataStorage->getRecord(RowSource(DataTableType::INVENTORY, {Value(id)})));
}

// Replaces the whole row, including a timer it may have held, so it is meant for items without a
// row. An undefined lock leaves the column out, and isLockedByAsset fills it in later from the
// configuration.
void ItemsController::putRow(const std::string& id, int32_t amount, const Value& locked) {
    Value entry = Value::object();
    entry.set("amount", amount);
    if (!locked.isUndefined()) entry.set("locked", locked);
    rows().set(id, entry);
    _store->markChanged(ITEM_KEY, id);
}

// Needs an existing row: for a missing one, row gives a value that belongs to no table, and the
// write would be lost.
void ItemsController::setDirect(const std::string& id, const std::string& column, const Value& value) {
    row(id).set(column, value);
    _store->markChanged(ITEM_KEY, id);
}

// An amount that is missing or not a number reads as 0.
int32_t ItemsController::amountOf(const Value& row) {
    const Value amount = row.get("amount");
    return amount.isNumber() ? amount.toInt32() : 0;
}

// Held while a change-log case is open: the case's end writes its rows with it.
void ItemsController::flush() {
    _store->flush();
}

std::shared_ptr<InventoryItemAsset> ItemsController::getItemAsset(const std::string& id) const {
    return _commonAssets->getItemAsset(id);
}

std::vector<std::shared_ptr<InventoryItemAsset>> ItemsController::getItemAssetsByType(
    const std::string& type) const {
    return _commonAssets->getItemAssetsByType(type);
}

// Asking can write: an item without a row gets one with amount 0 and no lock, and no flush
// follows. This is why the method is not const.
int32_t ItemsController::getItemCount(const std::string& id) {
    if (id == SOFT) return _soft->softCurrencyValue();
    if (id == HARD) return _hard->hardCurrencyValue();
    const Value found = row(id);
    if (!found.isObject()) {
        putRow(id, 0, Value());
        return 0;
    }
    return amountOf(found);
}

// Gives items under the rules of play. An item that is not configured or is above the player's
// level is dropped without a message, and this holds for the currencies too. Listeners are told
// after the new amount is stored, so a count they read in response already includes the add.
void ItemsController::addItem(const std::string& id, int32_t count, bool hideAnimation) {
    if (count < 0) {
        platform::core::Log::error("items: a negative add of " + id + " is refused");
        return;
    }
    const auto item = getItemAsset(id);
    if (!item || item->unlockLevel() > _userLevel->level()) return;
    if (id == SOFT || id == HARD) {
        if (id == SOFT)
            _soft->appendSoftCurrencyValue(count);
        else
            _hard->appendHardCurrencyValue(count);
        _added->dispatch(item, count);
        return;
    }
    const Value existing = row(id);
    if (!existing.isObject()) {
        // A first copy is logged like any other add: the server learns of it from the log.
        putRow(id, 0, Value(item->locked()));
        record(id)->setAmount(count);
    } else {
        // Added in 64 bits, because two int32_t values can overflow: 2147483647 held plus 1 stays
        // at 2147483647 instead of turning negative.
        const int64_t sum = static_cast<int64_t>(amountOf(existing)) + count;
        const auto amount = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
        // Cut through the record, so that the log and the server's copy hold the limit too.
        if (amount > item->limit() && item->useType() != ItemUseType::AUTO) {
            // With a limit of 10, 8 held and 5 added, the row becomes 10 and the method ends: no
            // timer starts and nothing is announced. Items of use type AUTO are exempt, since they
            // are used right after the add.
            record(id)->setAmount(item->limit());
            return;
        }
        record(id)->setAmount(amount);
    }
    if (item->type() != "chest" && !item->hideInDrop() && !hideAnimation) animateDrop(item);
    if (item->timer() != 0) {
        // The case stays open to the end of this block, so the timer write belongs to the started
        // event. The end time is counted from now, so a further add replaces a timer that is still
        // running.
        const Statistics::Case started(
            StatisticsEvent(StatisticsEventType::ITEM_TIMER_STARTED, itemArgs("item_id", id)));
        record(id)->setTimer(static_cast<double>(_clock->nowMs()) + item->timer() * MS_PER_MINUTE);
    }
    flush();
    _added->dispatch(item, count);
    // Must follow the row write: useItem takes the units of a spendable item out of the row again
    // and would find too few before it.
    if (item->useType() == ItemUseType::AUTO) useItem(id, count);
    checkPuzzleUnlock();
}

// Gives the full count where addItem might refuse or cut it: neither level nor limit is checked,
// and only the int32_t maximum bounds the sum. No timer is started. An item without configuration
// still gets its row, but the method then ends without telling listeners.
void ItemsController::addPurchased(const std::string& id, int32_t count) {
    if (count < 0) {
        platform::core::Log::error("items: a negative purchase of " + id + " is refused");
        return;
    }
    const auto item = getItemAsset(id);
    if (id == SOFT || id == HARD) {
        if (id == SOFT)
            _soft->appendSoftCurrencyValue(count);
        else
            _hard->appendHardCurrencyValue(count);
        if (item) _added->dispatch(item, count);
        return;
    }
    const Value existing = row(id);
    if (!existing.isObject()) {
        putRow(id, 0, item ? Value(item->locked()) : Value());
        record(id)->setAmount(count);
    } else {
        const int64_t sum = static_cast<int64_t>(amountOf(existing)) + count;
        record(id)->setAmount(
            static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
    }
    flush();
    if (!item) return;
    if (item->type() != "chest" && !item->hideInDrop()) animateDrop(item);
    _added->dispatch(item, count);
    if (item->useType() == ItemUseType::AUTO) useItem(id, count);
    checkPuzzleUnlock();
}

// Takes the full count or nothing, and returns true only if it was taken. For currencies the value
// objects are checked and charged, and neither the row nor the removed notification is involved.
bool ItemsController::removeItem(const std::string& id, int32_t count) {
    if (count < 0) {
        platform::core::Log::error("items: a negative removal of " + id + " is refused");
        return false;
    }
    if (id == SOFT) {
        if (_soft->softCurrencyValue() < count) return false;
        _soft->spendSoftCurrencyValue(count);
        return true;
    }
    if (id == HARD) {
        if (_hard->hardCurrencyValue() < count) return false;
        _hard->spendHardCurrencyValue(count);
        return true;
    }
    const auto item = getItemAsset(id);
    if (!item) return false;
    bool removed = false;
    const Value existing = row(id);
    if (existing.isObject()) {
        const int32_t amount = amountOf(existing);
        if (amount < count) {
            // With 2 held and 3 asked for, the row stays at 2, the buy notification goes out for
            // the item and the result is false.
            _buyItem->dispatch(item, "");
        } else {
            record(id)->setAmount(amount - count);
            removed = true;
        }
    } else {
        putRow(id, 0, Value(item->locked()));
    }
    _removed->dispatch(item);
    flush();
    return removed;
}

void ItemsController::useItem(const std::string& id, int32_t count) {
    if (count < 0) return;
    const auto item = getItemAsset(id);
    if (!item) return;
    // Opened before the branches, so that the removals and effects below fall within the one used
    // event.
    const Statistics::Case used(StatisticsEvent(StatisticsEventType::ITEM_USED, itemArgs("item_id", id)));
    // An item that is not spent has its effect applied once, whatever the count.
    if (!item->spendItemOnUse()) {
        _applyEffect->dispatch(item);
        return;
    }
    // Units go one by one, so that each effect is matched by a unit taken. With 2 held and a count
    // of 3 the effect is applied twice; the third removal fails and asks to buy instead.
    for (int32_t unit = 0; unit < count; ++unit)
        if (removeItem(id, 1)) _applyEffect->dispatch(item);
}

// Puts units back into an existing row without addItem's level check, limit, animation, timer or
// automatic use; with automatic use, an AUTO item would be consumed again at once. A currency, an
// item without configuration or row, or a count below 1 is ignored.
void ItemsController::giveBack(const std::string& id, int32_t count) {
    const auto item = getItemAsset(id);
    const Value existing = row(id);
    if (!item || count <= 0 || id == SOFT || id == HARD || !existing.isObject()) return;
    const int64_t sum = static_cast<int64_t>(amountOf(existing)) + count;
    record(id)->setAmount(static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
    flush();
    _added->dispatch(item, count);
}

void ItemsController::lockItem(const std::string& id, bool value) {
    if (id.empty()) return;
    if (!getItemAsset(id)) {
        platform::core::trace(std::string(NO_ASSET) + " " + id);
        return;
    }
    if (!row(id).isObject()) putRow(id, 0, Value());
    // The record is written only when the lock changes, but the direct write below is always made.
    // A missing column already converts to false, so unlocking such a row would skip the record
    // and leave the column empty, and isLockedByAsset would then fill in the configured lock.
    if (row(id).get("locked").toBoolean() != value) record(id)->setLocked(value);
    setDirect(id, "locked", Value(value));
    flush();
}

bool ItemsController::isLocked(const std::string& id) {
    const auto item = getItemAsset(id);
    return item ? isLockedByAsset(item) : false;
}

// The stored lock wins over the configured one, which only supplies the first value. Once asked
// about, an item keeps its stored lock even if its configuration changes. A query can therefore
// create the row or the column, and it flushes only when it did.
bool ItemsController::isLockedByAsset(const std::shared_ptr<InventoryItemAsset>& item) {
    if (!item || !item->id()) return false;
    const std::string& id = *item->id();
    bool changed = false;
    if (!row(id).isObject()) {
        putRow(id, 0, Value());
        changed = true;
    }
    if (row(id).get("locked").isNullish()) {
        setDirect(id, "locked", Value(item->locked()));
        changed = true;
    }
    if (changed) flush();
    return row(id).get("locked").toBoolean();
}

// In milliseconds: an end time of 10000 gives 3000 at 7000 and -2000 at 12000. Without a timer the
// result is the negated current time, so only a positive value means that there is still time to
// wait.
double ItemsController::itemTimerRemain(const std::string& id) const {
    const Value timer = row(id).get("timer");
    return (timer.isNumber() ? timer.asNumber() : 0) - static_cast<double>(_clock->nowMs());
}

// More than a query: the first call after the end time sets the timer to 0 within a completed
// event, and later calls find the 0 and return true without a second event. An item without a
// timer is ready.
bool ItemsController::itemTimerReady(const std::string& id) {
    const Value timer = row(id).get("timer");
    if (!timer.isNumber() || timer.asNumber() == 0) return true;
    if (static_cast<double>(_clock->nowMs()) < timer.asNumber()) return false;
    const Statistics::Case completed(
        StatisticsEvent(StatisticsEventType::ITEM_TIMER_COMPLETED, itemArgs("item_id", id)));
    record(id)->setTimer(0);
    return true;
}

std::string ItemsController::getItemCategory(const std::shared_ptr<InventoryItemAsset>& item) const {
    if (!item || !item->id()) return "none";
    const std::string& id = *item->id();
    // Tested before the configured lists, so such an item is "trade" even if a category lists it.
    // The text may stand anywhere in the id.
    if (id.find("craft_") != std::string::npos) return "trade";
    if (const auto inventory = _commonAssets->inventoryAsset())
        for (const auto& entry : inventory->inventoryCategoryList()->list()) {
            const auto category = std::dynamic_pointer_cast<InventoryCategoryAsset>(entry);
            if (!category || !category->id()) continue;
            // Compared by id, not by object. The first category in list order that holds the item
            // wins.
            for (const auto& listed : category->items())
                if (listed && listed->id() == id) return *category->id();
        }
    return "none";
}

void ItemsController::animateDrop(const std::shared_ptr<InventoryItemAsset>& item) {
    _generateDrop->dispatch(item->imgSource(), 1, 500);
}

// Includes items at amount 0, such as those whose row was made by getItemCount.
std::vector<std::string> ItemsController::itemsAll() const {
    std::vector<std::string> ids;
    for (const auto& [id, value] : rows().asObject()) ids.push_back(id);
    return ids;
}

// Every puzzle with a piece held is unlocked, each in its own case, also when it is
// unlocked already (which changes nothing). The puzzles are asked for at the first add,
// not at injection: they count with this controller.
void ItemsController::checkPuzzleUnlock() {
    // Without a mapping the pointer stays empty, so the next add tries again.
    if (!_puzzles && _injector->hasMapping<Puzzles>()) _puzzles = _injector->getInstance<Puzzles>();
    if (!_puzzles) return;
    for (const auto& puzzle : _puzzles->puzzles()) {
        const auto& asset = puzzle->asset();
        if (!asset || !asset->id()) continue;
        const auto& pieces = asset->pieces();
        // Reads rows directly, because getItemCount would create a row for each piece that was
        // never held.
        if (std::none_of(pieces.begin(), pieces.end(),
                         [this](const std::string& piece) { return amountOf(row(piece)) > 0; }))
            continue;
        const Statistics::Case unlocked(
            StatisticsEvent(StatisticsEventType::PUZZLE_UNLOCKED, itemArgs("puzzle_id", *asset->id())));
        _puzzles->unlockPuzzle(*asset->id());
    }
}

void ItemsController::addDrop(const DropAssetList& list, int32_t buffPower, int32_t friendPower) {
    const RandomUtils roller(*_random);
    // The predicate turns down locked entries. Asking about an item for the first time may store
    // its configured lock.
    const auto picks = roller.getDrop(
        list, buffPower, [this](const DropEntry& entry) { return !isLocked(entry->id().value_or("")); });
    const int32_t extra = countItemDropPower();
    for (const auto& pick : picks) {
        const std::string id = pick->id().value_or("");
        // The bonuses are added to each pick, not shared among them: a pick of 2 with a count
        // power of 1 and a friend power of 1 gives 4.
        const int32_t count = pick->count() + extra + friendPower;
        const auto chest = std::dynamic_pointer_cast<ChestItemAsset>(getItemAsset(id));
        if (chest && chest->isGuaranteed())
            addGuaranteed(chest, count);
        else
            addItem(id, count);
    }
}

// A guaranteed chest whose contents cannot raise the total (currencies, locked items,
// items above the level) would be given for ever: the repetitions stop at the cap, which
// is reported as a fault of the data.
void ItemsController::addGuaranteed(const std::shared_ptr<ChestItemAsset>& chest, int32_t count) {
    const std::string& id = *chest->id();
    // Tested before the loop: an add refused for its level or count would never raise the total,
    // and would run to the cap and be reported as a data fault.
    if (!canAdd(chest, count)) {
        platform::core::Log::warning("items: the guaranteed chest " + id +
                                     " cannot be added and is not given");
        return;
    }
    // Measured over all rows and not on the chest's own, because a chest of use type AUTO can be
    // used up inside addItem and leave its own amount as it was.
    const int64_t before = inventoryTotal();
    for (int repeat = 0; repeat < GUARANTEED_REPEATS; ++repeat) {
        addItem(id, count);
        // With a total of 20 before, a repeat that leaves 20 goes round again and one that reaches
        // 21 ends the loop.
        if (inventoryTotal() > before) return;
    }
    const std::string message = "items: the guaranteed chest " + id + " was given " +
                                std::to_string(GUARANTEED_REPEATS) + " times and the inventory did not grow";
    platform::core::Log::error(message);
    if (_injector->hasMapping<ErrorReportSender>())
        _injector->getInstance<ErrorReportSender>()->sendReport(message);
}

// Whether an add of the item would take effect: it is configured, not above the level, the
// count is positive and it would not be cut back to its limit.
bool ItemsController::canAdd(const std::shared_ptr<InventoryItemAsset>& item, int32_t count) const {
    if (!item || !item->id() || count <= 0 || item->unlockLevel() > _userLevel->level()) return false;
    const Value existing = row(*item->id());
    // An item without a row passes, since addItem applies the limit only to a row that exists.
    if (!existing.isObject() || item->useType() == ItemUseType::AUTO) return true;
    // With a limit of 10 and 8 held, 2 more passes and 3 does not, just as addItem cuts only above
    // the limit.
    return static_cast<int64_t>(amountOf(existing)) + count <= item->limit();
}

// The fraction is dropped, so a power of 1.9 adds 1. Without a DropBuffPower mapping there is no
// bonus.
int32_t ItemsController::countItemDropPower() const {
    if (!_injector->hasMapping<DropBuffPower>()) return 0;
    const auto powers = _injector->getInstance<DropBuffPower>();
    return powers ? static_cast<int32_t>(std::trunc(powers->getPower(DropBuffPower::COUNT_ITEM_DROP))) : 0;
}

int64_t ItemsController::inventoryTotal() const {
    int64_t total = 0;
    for (const auto& [id, entry] : rows().asObject()) {
        if (id == SOFT || id == HARD) continue;
        const Value amount = entry.get("amount");
        // NaN and infinity cannot be converted to an integer and are left out of the sum.
        if (amount.isNumber() && std::isfinite(amount.asNumber()))
            total += static_cast<int64_t>(std::trunc(amount.asNumber()));
    }
    return total;
}

std::vector<std::shared_ptr<InventoryItemAsset>> ItemsController::getDropList(
    const std::shared_ptr<DropAssetList>& skillLevelDrop, bool showChests) {
    std::vector<std::shared_ptr<InventoryItemAsset>> list;
    if (!skillLevelDrop) return list;
    for (const auto& record : skillLevelDrop->list())
        if (const auto entry = std::dynamic_pointer_cast<AssetWithCountChanceAndWeight>(record))
            expandInto(entry, list, nullptr, nullptr, nullptr, showChests);
    return list;
}

// The list is taken by value, so the caller's own stays unchanged and the result holds its entries
// plus the new ones. The maps are filled in place, and a null map is skipped.
std::vector<std::shared_ptr<InventoryItemAsset>> ItemsController::getDisplayedAssetList(
    const DropEntry& entry, std::vector<std::shared_ptr<InventoryItemAsset>> list, DisplayCounts* counts,
    DisplayShares* chances, DisplayShares* weights, bool showChests) {
    expandInto(entry, list, counts, chances, weights, showChests);
    return list;
}

// Adds what an entry stands for to the list, calling itself for chests inside chests. A chest is
// listed itself if it has an image and chests are shown; otherwise one of use type AUTO is
// replaced by its contents, and another adds nothing.
void ItemsController::expandInto(const DropEntry& entry,
                                 std::vector<std::shared_ptr<InventoryItemAsset>>& list,
                                 DisplayCounts* counts, DisplayShares* chances, DisplayShares* weights,
                                 bool showChests) {
    if (!entry || !entry->id()) return;
    const std::string& id = *entry->id();
    const auto item = getItemAsset(id);
    if (!item) return;
    if (const auto chest = std::dynamic_pointer_cast<ChestItemAsset>(item)) {
        // Runs once per chest, so 3 chests that each hold an entry of 2 add 6 to that item's
        // count. A shown chest is listed three times.
        for (int32_t repeat = 0; repeat < entry->count(); ++repeat) {
            if (!chest->imgSource().empty() && showChests) {
                list.push_back(chest);
            } else if (chest->useType() == ItemUseType::AUTO && chest->dropAssetList()) {
                for (const auto& record : chest->dropAssetList()->list())
                    if (const auto inner = std::dynamic_pointer_cast<AssetWithCountChanceAndWeight>(record))
                        expandInto(inner, list, counts, chances, weights, showChests);
            }
        }
        return;
    }
    // The lock is tested last because that test may write a row and flush; items already ruled out
    // do not reach it.
    if (item->imgSource().empty() || item->hideInDrop() || item->unlockLevel() > _userLevel->level() ||
        isLockedByAsset(item))
        return;
    // An item is listed once however often it occurs. Its counts add up, while chance and weight
    // keep the values of the last occurrence.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    if (counts) (*counts)[id] += entry->count();
    if (chances) (*chances)[id] = entry->chance();
    if (weights) (*weights)[id] = entry->weight();
}

// Null both for an id that is no chest and for a chest without a drop list.
std::shared_ptr<DropAssetList> ItemsController::getItemsInChestList(const std::string& chestId) const {
    const auto chest = std::dynamic_pointer_cast<ChestItemAsset>(getItemAsset(chestId));
    return chest ? chest->dropAssetList() : nullptr;
}

// The first entry with the id decides, and later ones are not added to it. An unknown chest and an
// item it does not hold both give 0.
int32_t ItemsController::getItemsCountByNameInChest(const std::string& chestId,
                                                    const std::string& itemId) const {
    const auto list = getItemsInChestList(chestId);
    if (!list) return 0;
    for (const auto& entry : list->getAllItemWithChance())
        if (entry->id() == itemId) return entry->count();
    return 0;
}

}  // namespace game
