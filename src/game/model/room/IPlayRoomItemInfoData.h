#pragma once

#include <string>

#include "game/model/room/PlayRoomItemType.h"

namespace game {

// Where a room item's record takes its four values from.
class IPlayRoomItemInfoData {
public:
    virtual ~IPlayRoomItemInfoData() = default;
    virtual const std::string& clipName() const = 0;
    virtual const PlayRoomItemType& type() const = 0;
    virtual const std::string& name() const = 0;
    virtual const std::string& id() const = 0;
};

}  // namespace game
