/*
 * Copies the node's text attributes into own strings, so the node isn't needed afterwards; a
 * missing one reads as empty text.
 */
#include "game/model/room/PlayRoomItemInfoXMLData.h"

namespace game {

PlayRoomItemInfoXMLData::PlayRoomItemInfoXMLData(const pugi::xml_node& xml)
    : _clipName(xml.attribute("clipName").value()),
      _type(&PlayRoomItemType::parse(xml.attribute("itemType").value())),
      _name(xml.attribute("itemName").value()),
      _id(xml.attribute("itemID").value()) {}

}  // namespace game
