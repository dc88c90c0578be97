/*
 * Maps three flags to boolean columns of one row, which must exist before a flag is read or set.
 */
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"

namespace game {

// The column is "paid", not the method's name; both accessors must keep using the same text.
bool UserMetricsTableRecord::hasPurchase() const {
    return getBool("paid");
}
void UserMetricsTableRecord::setHasPurchase(bool value) {
    setBool("paid", value);
}
bool UserMetricsTableRecord::isFirstStart() const {
    return getBool("first_start");
}
void UserMetricsTableRecord::setIsFirstStart(bool value) {
    setBool("first_start", value);
}
bool UserMetricsTableRecord::offerBuyed() const {
    return getBool("offer_buyed");
}
void UserMetricsTableRecord::setOfferBuyed(bool value) {
    setBool("offer_buyed", value);
}

}  // namespace game
