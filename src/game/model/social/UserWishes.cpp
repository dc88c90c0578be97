/*
 * Keeps the in-memory wish list in step with its table. Loading copies the usable rows into the
 * list; later additions and removals touch the table first, then the list, and then tell the
 * listeners. The flag sent with each item id is false for a wish on the list and true for one
 * taken off. `inject` has to run before the other steps, which use the storage and the
 * notification without checking them.
 */
#include "game/model/social/UserWishes.h"

#include <algorithm>

#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsAction.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataStorageTable.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/WishesTableRecord.h"
#include "game/notify/NtfUserWishesChanged.h"
#include "platform/core/ValueObject.h"

namespace game {

namespace {

// The row of one wish: its key is the wished item's id.
class WishSource final : public DataSource {
public:
    explicit WishSource(std::string itemId) : _itemId(std::move(itemId)) {}
    const DataTableType& dataStorageTable() const override { return DataTableType::WISH; }
    std::vector<platform::core::Value> dataStorageLocation() const override { return {_itemId}; }

private:
    std::string _itemId;
};

platform::core::Value wishArgs(const std::string& itemId) {
    platform::core::Value args = platform::core::Value::object();
    args.set("item_id", itemId);
    return args;
}

}  // namespace

void UserWishes::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _changed);
}

void UserWishes::register_() {
    _wishes.clear();
    const platform::core::Value rows = _dataStorage->getTable(DataTableType::WISH)->source();
    if (rows.isObject())
        for (const auto& [key, row] : rows.asObject()) {
            const platform::core::Value item = row.get("item_id");
            // The column wins over the row's key: key "a" with item_id "b" loads as "b", while a
            // missing, empty or non-text item_id loads as "a".
            const std::string id = item.isText() && !item.toText().empty() ? item.toText() : key;
            // Unusable rows are passed over, not deleted: after five wishes have loaded, a sixth
            // row stays in the table but is not listed.
            if (id.empty() || isItemInWishes(id) || _wishes.size() >= MAX_WISHES) continue;
            _wishes.push_back({id});
        }
    // Read first, announced after: a listener may change the list.
    const std::vector<UserWish> stored = _wishes;
    for (const UserWish& wish : stored) _changed->dispatch(wish.itemID, false);
}

void UserWishes::remove() {
    // Only the memory is emptied; the rows stay in the table and no removal is announced.
    _wishes.clear();
}

bool UserWishes::isItemInWishes(const std::string& itemId) const {
    return std::any_of(_wishes.begin(), _wishes.end(),
                       [&](const UserWish& wish) { return wish.itemID == itemId; });
}

bool UserWishes::addToWishes(const std::string& itemId) {
    // All refusals come before the first write, so a false result leaves table, list and listeners
    // untouched.
    if (itemId.empty() || _wishes.size() >= MAX_WISHES || isItemInWishes(itemId)) return false;
    const auto record =
        std::static_pointer_cast<WishesTableRecord>(_dataStorage->getRecord(WishSource(itemId)));
    // A record that is there already (the server wrote it back) is left as it is.
    if (!record->isExists()) {
        // The case lives until this block closes, so it spans both record writes and is gone
        // before the listeners are told.
        const Statistics::Case added(StatisticsEvent(StatisticsEventType::WISH_ADDED, wishArgs(itemId)));
        record->createRecord();
        record->setItemID(itemId);
    }
    _wishes.push_back({itemId});
    _changed->dispatch(itemId, false);
    return true;
}

// The wish panel hears of the removal before the delete is logged for the server.
bool UserWishes::removeFromWishes(const std::string& itemId) {
    const auto found = std::find_if(_wishes.begin(), _wishes.end(),
                                    [&](const UserWish& wish) { return wish.itemID == itemId; });
    if (found == _wishes.end()) return false;
    // This case lives to the end of the function, so the announcement and the logged deletion also
    // happen within it.
    const Statistics::Case removed(StatisticsEvent(StatisticsEventType::WISH_REMOVED, wishArgs(itemId)));
    _dataStorage->getRecord(WishSource(itemId))->deleteRecord();
    _wishes.erase(found);
    _changed->dispatch(itemId, true);
    Statistics::addAction(StatisticsAction::deletion(DataTableType::WISH.name(), itemId));
    return true;
}

}  // namespace game
