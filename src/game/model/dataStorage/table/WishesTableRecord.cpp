/*
 * Adds creation of a bare row to the item accessors; createRecord must precede setItemID, because
 * a plain write needs an existing row.
 */
#include "game/model/dataStorage/table/WishesTableRecord.h"

namespace game {

std::string WishesTableRecord::itemID() const {
    return getString("item_id");
}
void WishesTableRecord::setItemID(const std::string& value) {
    setString("item_id", value);
}
bool WishesTableRecord::createRecord() {
    if (isExists()) return false;
    // Skips the base version's defaults, so nothing passes through write and the statistics switch
    // can stay untouched.
    putEmptyRow();
    dispatchAdded();
    return true;
}

}  // namespace game
