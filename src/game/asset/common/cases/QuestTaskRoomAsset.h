#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/cases/QuestTaskAsset.h"

namespace game {

class RoomGameModeType;

// A task played in a room ("room", "anyroom", "mode"): which room and mode count, and
// how the task steers the room's choice of mode.
class QuestTaskRoomAsset : public QuestTaskAsset {
public:
    QuestTaskRoomAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                       const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    // False when the task names a room other than `roomName` or a mode other than
    // `gameMode`; a task that names none takes any.
    bool isValidRoom(const std::string& roomName, const RoomGameModeType& gameMode) const;

    std::vector<std::string> roomList() const { return _roomList; }
    std::vector<const RoomGameModeType*> modeList() const { return _modeList; }
    // Seconds of play that the task gives the room while its mode is required.
    int32_t minimalTime() const { return _minimalTime; }
    // Finished plays of the room after which the task's mode becomes required.
    int32_t maxAttempts() const { return _maxAttempts; }
    // While true, the room's random choice of its next mode leaves the task's mode out.
    bool blockDropMode() const { return _blockDropMode; }
    const std::optional<std::string>& animateItem() const { return _animateItem; }

private:
    std::vector<std::string> _roomList;
    std::vector<const RoomGameModeType*> _modeList;
    int32_t _minimalTime;
    int32_t _maxAttempts;
    bool _blockDropMode;
    std::optional<std::string> _animateItem;
};

}  // namespace game
