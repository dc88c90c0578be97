/*
 * Maps the typed flag to the column "collected", which DataTableType declares false by default.
 */
#include "game/model/dataStorage/table/CollectionTableRecord.h"

namespace game {

bool CollectionTableRecord::collected() const {
    return getBool("collected");
}
void CollectionTableRecord::setCollected(bool value) {
    setBool("collected", value);
}

}  // namespace game
