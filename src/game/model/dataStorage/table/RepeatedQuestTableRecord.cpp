/*
 * Stores the room and the collection item of a repeated quest as plain text columns; neither name
 * is checked here against existing rooms or items.
 */
#include "game/model/dataStorage/table/RepeatedQuestTableRecord.h"

namespace game {

std::string RepeatedQuestTableRecord::roomId() const {
    return getString("room_id");
}
void RepeatedQuestTableRecord::setRoomId(const std::string& value) {
    setString("room_id", value);
}
std::string RepeatedQuestTableRecord::collectionItem() const {
    return getString("collection_item");
}
void RepeatedQuestTableRecord::setCollectionItem(const std::string& value) {
    setString("collection_item", value);
}

}  // namespace game
