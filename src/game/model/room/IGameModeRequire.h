#pragma once

#include <memory>

namespace game {

class ITrigger;
class QuestTaskRoomAsset;
class RoomAsset;
class RoomGameModeType;

// Something that may force a play mode on a room (every room quest task): it counts only
// while its trigger is true, for its room (none: any room), with its mode (none: no mode
// asked for yet).
class IGameModeRequire {
public:
    virtual ~IGameModeRequire() = default;
    virtual ITrigger& gameModeRequireTrigger() = 0;
    virtual std::shared_ptr<RoomAsset> gameModeRequireRoom() const = 0;
    virtual const RoomGameModeType* gameModeRequireMode() const = 0;
    // The task record of a room mode quest task, whose mode a room adopts as its required
    // mode; none for every other requirement.
    virtual std::shared_ptr<QuestTaskRoomAsset> roomModeTaskAsset() const { return nullptr; }
};

}  // namespace game
