#include "game/model/dataStorage/table/RoomBuffsTableRecord.h"

#include <cmath>

namespace game {

namespace {

int32_t wholeInt32(const platform::core::Value& value) {
    if (!value.isNumber()) return 0;
    const double n = value.asNumber();
    return std::trunc(n) == n && n >= -2147483648.0 && n <= 2147483647.0 ? static_cast<int32_t>(n) : 0;
}

}  // namespace

double RoomBuffsTableRecord::lastVisitDate(const platform::core::Clock& clock) const {
    const Value stored = getValue("last_visit_date");
    if (!stored.isNullish()) return stored.toNumber();
    platform::core::LocalTime now = clock.localNow();
    int year = 0, month = 0, day = 0;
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
    return wholeInt32(getValue("friend_visit_count"));
}
void RoomBuffsTableRecord::setFriendVisitCount(int32_t value) {
    setInt("friend_visit_count", value);
}

}  // namespace game
