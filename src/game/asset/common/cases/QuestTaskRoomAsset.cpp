/*
 * Reads which room and mode a task accepts and checks a played room against them. The constructor
 * puts at most one entry in each list, and isValidRoom takes an empty list as no restriction.
 */
#include "game/asset/common/cases/QuestTaskRoomAsset.h"

#include <algorithm>

#include "game/model/room/RoomGameModeType.h"

namespace game {

QuestTaskRoomAsset::QuestTaskRoomAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                       const Location& locationPrefix, const Arguments& customArgs)
    : QuestTaskAsset(std::move(env), std::move(source), locationPrefix, customArgs) {
    if (const auto room = getFirst("roomID")) _roomList.push_back(*room);
    if (const auto mode = getFirst("roomMode")) _modeList.push_back(&RoomGameModeType::parse(*mode));
    _minimalTime = getFirstInt("minimalTime", 0);
    _maxAttempts = getFirstInt("maxAttempts", 1);
    _blockDropMode = getFirstBool("blockDropMode", true);
    _animateItem = getFirst("animateItem");
}

bool QuestTaskRoomAsset::isValidRoom(const std::string& roomName, const RoomGameModeType& gameMode) const {
    // With room "a" listed and no mode, "a" passes in any mode and "b" fails here.
    if (!_roomList.empty() && std::find(_roomList.begin(), _roomList.end(), roomName) == _roomList.end())
        return false;
    // Modes are compared by address, so gameMode must be the very object that
    // RoomGameModeType::parse returned; an equal copy would not match.
    if (!_modeList.empty() && std::find(_modeList.begin(), _modeList.end(), &gameMode) == _modeList.end())
        return false;
    return true;
}

}  // namespace game
