/*
 * Maps typed accessors to columns of a buff row. The texts must match the columns that
 * DataTableType::BUFF declares, where "buff_name" and "parent" are null by default.
 */
#include "game/model/dataStorage/table/BuffTableRecord.h"

namespace game {

std::string BuffTableRecord::parent() const {
    return getString("parent");
}
void BuffTableRecord::setParent(const std::string& value) {
    setString("parent", value);
}
std::string BuffTableRecord::buffName() const {
    return getString("buff_name");
}
void BuffTableRecord::setBuffName(const std::string& value) {
    setString("buff_name", value);
}
double BuffTableRecord::startTime() const {
    return getNumber("start_time");
}
void BuffTableRecord::setStartTime(double value) {
    setNumber("start_time", value);
}

}  // namespace game
