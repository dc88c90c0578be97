/*
 * Keeps the last visit date and the friend visit count of a room buff row, working out a date from
 * the given clock when none is stored.
 */
#include "game/model/dataStorage/table/RoomBuffsTableRecord.h"

namespace game {

double RoomBuffsTableRecord::lastVisitDate(const platform::core::Clock& clock) const {
    const Value stored = getValue("last_visit_date");
    // Any stored value that is not null, 0 included, wins over the fallback. The fallback is not
    // written back, so it moves with the clock until a date is set.
    if (!stored.isNullish()) return stored.toNumber();
    platform::core::LocalTime now = clock.localNow();
    int year = 0, month = 0, day = 0;
    // Going through day numbers carries the step back over month and year ends: 1 January 2024
    // becomes 31 December 2023.
    platform::core::civilFromDays(platform::core::daysFromCivil(now.year, now.month, now.day) - 1, year,
                                  month, day);
    now.year = year;
    now.month = month;
    now.day = day;
    now.second = 0;
    return static_cast<double>(clock.fromLocal(now));
}
void RoomBuffsTableRecord::setLastVisitDate(double epochMs) {
    setNumber("last_visit_date", epochMs);
}
int32_t RoomBuffsTableRecord::friendVisitCount() const {
    return getWholeInt("friend_visit_count");
}
void RoomBuffsTableRecord::setFriendVisitCount(int32_t value) {
    setInt("friend_visit_count", value);
}

}  // namespace game
