/*
 * Reads research rows defensively: the type of a stored value is checked before it is used, while
 * the setters write through the ordinary helpers.
 */
#include "game/model/dataStorage/table/ResearchTableRecord.h"

namespace game {

bool ResearchTableRecord::completed() const {
    const Value value = getValue("completed");
    // The type test comes first, so a stored number 1 reads as false instead of being converted.
    return value.isBoolean() && value.asBoolean();
}
void ResearchTableRecord::setCompleted(bool value) {
    setBool("completed", value);
}
int32_t ResearchTableRecord::startTime() const {
    return getWholeInt("start_time");
}
void ResearchTableRecord::setStartTime(int32_t value) {
    setInt("start_time", value);
}
int32_t ResearchTableRecord::updateTime() const {
    return getWholeInt("update_time");
}
void ResearchTableRecord::setUpdateTime(int32_t value) {
    setInt("update_time", value);
}
std::string ResearchTableRecord::itemName() const {
    const Value value = getValue("item_name");
    // A stored number such as 5 gives the empty text, not "5".
    return value.isText() ? value.toText() : std::string();
}
void ResearchTableRecord::setItemName(const std::string& value) {
    setString("item_name", value);
}

}  // namespace game
