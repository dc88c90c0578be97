#include "game/model/dataStorage/table/ResearchTableRecord.h"

namespace game {

bool ResearchTableRecord::completed() const {
    return getBool("completed");
}
void ResearchTableRecord::setCompleted(bool value) {
    setBool("completed", value);
}
int32_t ResearchTableRecord::startTime() const {
    return getInt("start_time");
}
void ResearchTableRecord::setStartTime(int32_t value) {
    setInt("start_time", value);
}
int32_t ResearchTableRecord::updateTime() const {
    return getInt("update_time");
}
void ResearchTableRecord::setUpdateTime(int32_t value) {
    setInt("update_time", value);
}
std::string ResearchTableRecord::itemName() const {
    return getString("item_name");
}
void ResearchTableRecord::setItemName(const std::string& value) {
    setString("item_name", value);
}

}  // namespace game
