#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class RoomAsset;
class RoomGameModAssetList;
class RoomSkillLevelAsset;
class RoomSkillLevelAssetList;

// A room as the player knows it: its configuration, the skill level reached there (1 to
// 5) and the skill points gathered at that level. The skill-level rows are the room's own,
// or the common list when the room has none.
class PlayRoomProfile {
public:
    static constexpr int32_t MAX_SKILL_LEVEL = 5;

    PlayRoomProfile(std::shared_ptr<RoomAsset> roomAsset, int32_t skillLevel, int32_t skillPoints,
                    std::shared_ptr<RoomSkillLevelAssetList> commonSkillLevels = nullptr);

    std::string roomName() const;
    const std::shared_ptr<RoomAsset>& roomAsset() const { return _roomAsset; }
    int32_t skillLevel() const { return _skillLevel; }
    int32_t skillPoints() const { return _skillPoints; }
    // The points the current skill level needs; 0 without its row.
    int32_t skillPointsMax() const;
    // The rows the room plays by: the n-th is skill level n. None without any list.
    std::shared_ptr<RoomSkillLevelAssetList> skillLevels() const;
    // The current skill level's row; none outside the list.
    std::shared_ptr<RoomSkillLevelAsset> skillLevelAsset() const;
    // The play modes of the current skill level; none without its row.
    std::shared_ptr<RoomGameModAssetList> skillLevelGameMods() const;

private:
    std::shared_ptr<RoomAsset> _roomAsset;
    int32_t _skillLevel;
    int32_t _skillPoints;
    std::shared_ptr<RoomSkillLevelAssetList> _commonSkillLevels;
};

}  // namespace game
