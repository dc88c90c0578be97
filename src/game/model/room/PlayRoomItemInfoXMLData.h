#pragma once

#include <pugixml.hpp>
#include <string>

#include "game/model/room/IPlayRoomItemInfoData.h"

namespace game {

// A room item as an "item" element of a keyframe library description names it: the
// attributes "clipName", "itemType", "itemName" and "itemID". An "itemType" that is no
// room item type fails with "Value <type> not exists in PlayRoomItemType".
class PlayRoomItemInfoXMLData final : public IPlayRoomItemInfoData {
public:
    explicit PlayRoomItemInfoXMLData(const pugi::xml_node& xml);

    const std::string& clipName() const override { return _clipName; }
    const PlayRoomItemType& type() const override { return *_type; }
    const std::string& name() const override { return _name; }
    const std::string& id() const override { return _id; }

private:
    std::string _clipName;
    const PlayRoomItemType* _type;
    std::string _name;
    std::string _id;
};

}  // namespace game
