/*
 * Holds a special offer's purchase flag and its start and end times, the times as doubles. The
 * setters do not compare the two times, so keeping them in order is up to the caller.
 */
#include "game/model/dataStorage/table/SpecialOfferTableRecord.h"

namespace game {

bool SpecialOfferTableRecord::buyed() const {
    return getBool("buyed");
}
void SpecialOfferTableRecord::setBuyed(bool value) {
    setBool("buyed", value);
}
double SpecialOfferTableRecord::start_time() const {
    return getNumber("start_time");
}
void SpecialOfferTableRecord::setStart_time(double value) {
    setNumber("start_time", value);
}
double SpecialOfferTableRecord::end_time() const {
    return getNumber("end_time");
}
void SpecialOfferTableRecord::setEnd_time(double value) {
    setNumber("end_time", value);
}

}  // namespace game
