#include "game/model/room/PlayRoomProfile.h"

#include <algorithm>

#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"

namespace game {

PlayRoomProfile::PlayRoomProfile(std::shared_ptr<RoomAsset> roomAsset, int32_t skillLevel,
                                 int32_t skillPoints,
                                 std::shared_ptr<RoomSkillLevelAssetList> commonSkillLevels)
    : _roomAsset(std::move(roomAsset)),
      _skillLevel(std::clamp(skillLevel, 1, MAX_SKILL_LEVEL)),
      _skillPoints(std::max(skillPoints, 0)),
      _commonSkillLevels(std::move(commonSkillLevels)) {}

std::string PlayRoomProfile::roomName() const {
    return _roomAsset ? _roomAsset->id().value_or("") : std::string();
}

std::shared_ptr<RoomSkillLevelAssetList> PlayRoomProfile::skillLevels() const {
    if (_roomAsset && _roomAsset->roomSkillLevels() && !_roomAsset->roomSkillLevels()->empty())
        return _roomAsset->roomSkillLevels();
    return _commonSkillLevels;
}

std::shared_ptr<RoomSkillLevelAsset> PlayRoomProfile::skillLevelAsset() const {
    const auto levels = skillLevels();
    return levels ? levels->getSkillLevel(_skillLevel) : nullptr;
}

int32_t PlayRoomProfile::skillPointsMax() const {
    const auto row = skillLevelAsset();
    return row ? row->skillPointsMax() : 0;
}

std::shared_ptr<RoomGameModAssetList> PlayRoomProfile::skillLevelGameMods() const {
    const auto row = skillLevelAsset();
    return row ? row->gameMode() : nullptr;
}

}  // namespace game
