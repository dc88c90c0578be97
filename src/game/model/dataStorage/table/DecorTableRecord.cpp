/*
 * Maps typed getters and setters onto named columns of one decor row through the inherited column
 * helpers, keeping no state of its own here.
 */
#include "game/model/dataStorage/table/DecorTableRecord.h"

namespace game {

int32_t DecorTableRecord::level() const {
    return getInt("level");
}
void DecorTableRecord::setLevel(int32_t value) {
    setInt("level", value);
}
int32_t DecorTableRecord::adWatchTime() const {
    return getInt("ad_watch_time");
}
void DecorTableRecord::setAdWatchTime(int32_t value) {
    setInt("ad_watch_time", value);
}
double DecorTableRecord::upgradeStartTime() const {
    return getNumber("upgrade_start_time");
}
void DecorTableRecord::setUpgradeStartTime(double value) {
    setNumber("upgrade_start_time", value);
}
int32_t DecorTableRecord::chosen() const {
    // Read raw rather than through getInt, so that an absent or null column gives -1 and stays
    // distinct from a stored 0.
    const Value stored = getValue("chosen");
    return stored.isNullish() ? -1 : stored.toInt32();
}
void DecorTableRecord::setChosen(int32_t value) {
    setInt("chosen", value);
}

}  // namespace game
