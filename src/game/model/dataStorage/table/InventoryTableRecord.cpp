/*
 * Gives typed access to an item row's amount, lock flag and timer through the inherited helpers.
 * The timer is carried as a double, while the amount is limited to 32 bits.
 */
#include "game/model/dataStorage/table/InventoryTableRecord.h"

namespace game {

int32_t InventoryTableRecord::amount() const {
    return getInt("amount");
}
void InventoryTableRecord::setAmount(int32_t value) {
    setInt("amount", value);
}
bool InventoryTableRecord::locked() const {
    return getBool("locked");
}
void InventoryTableRecord::setLocked(bool value) {
    setBool("locked", value);
}
double InventoryTableRecord::timer() const {
    return getNumber("timer");
}
void InventoryTableRecord::setTimer(double value) {
    setNumber("timer", value);
}

}  // namespace game
