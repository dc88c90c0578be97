/*
 * Maps typed accessors to fixed columns of the player's row, leaving storage, change detection and
 * notifications to the base record. The getter chosen decides what an unset or odd value reads as,
 * so swapping getInt, getWholeInt or getNumber changes results even where the types fit. The row
 * must exist before any accessor is used.
 */
#include "game/model/dataStorage/table/UserProfileTableRecord.h"

namespace game {

int32_t UserProfileTableRecord::level() const {
    return getInt("level");
}
void UserProfileTableRecord::setLevel(int32_t value) {
    setInt("level", value);
}
int32_t UserProfileTableRecord::experience() const {
    return getInt("experience");
}
void UserProfileTableRecord::setExperience(int32_t value) {
    setInt("experience", value);
}
// Reads -1 while the column is absent or null, so callers can tell "not set yet" from a stored 0.
int32_t UserProfileTableRecord::health() const {
    return getInt("health");
}
void UserProfileTableRecord::setHealth(int32_t value) {
    setInt("health", value);
}
// An unset balance reads -1 here and in hardCurrencyValue, so a sum built on it starts one short:
// -1 plus 10 gives 9.
int32_t UserProfileTableRecord::softCurrencyValue() const {
    return getInt("soft_currency");
}
void UserProfileTableRecord::setSoftCurrencyValue(int32_t value) {
    setInt("soft_currency", value);
}
int32_t UserProfileTableRecord::hardCurrencyValue() const {
    return getInt("hard_currency");
}
void UserProfileTableRecord::setHardCurrencyValue(int32_t value) {
    setInt("hard_currency", value);
}
double UserProfileTableRecord::healthTimerStartTime() const {
    return getNumber("health_timer_start");
}
void UserProfileTableRecord::setHealthTimerStartTime(double value) {
    setNumber("health_timer_start", value);
}
bool UserProfileTableRecord::needTutor() const {
    return getBool("need_tutor");
}
void UserProfileTableRecord::setNeedTutor(bool value) {
    setBool("need_tutor", value);
}
double UserProfileTableRecord::bonus_rate() const {
    return getNumber("bonus_rate");
}
void UserProfileTableRecord::setBonus_rate(double value) {
    setNumber("bonus_rate", value);
}
std::string UserProfileTableRecord::talent() const {
    return getString("talent");
}
void UserProfileTableRecord::setTalent(const std::string& value) {
    setString("talent", value);
}
int32_t UserProfileTableRecord::freeGiftsCount() const {
    return getInt("free_gifts_count");
}
void UserProfileTableRecord::setFreeGiftsCount(int32_t value) {
    setInt("free_gifts_count", value);
}
// Kept as a double because present-day milliseconds since the epoch, about 1.7e12, do not fit in
// an int32_t.
double UserProfileTableRecord::lastOnline() const {
    return getNumber("last_online");
}
void UserProfileTableRecord::setLastOnline(double epochMs) {
    setNumber("last_online", epochMs);
}
double UserProfileTableRecord::rewardDate() const {
    return getNumber("reward_date");
}
void UserProfileTableRecord::setRewardDate(double epochMs) {
    setNumber("reward_date", epochMs);
}
// Stricter than getInt: a stored 3 reads 3, but 3.5 or the text "3" reads 0.
int32_t UserProfileTableRecord::rewardDay() const {
    return getWholeInt("reward_day");
}
void UserProfileTableRecord::setRewardDay(int32_t value) {
    setInt("reward_day", value);
}

}  // namespace game
