#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class PlayRoomItemInfo;
class PlayRoomProfile;
class PlayRoomScore;
class RoomGameModeType;

// The record of one finished play: the room, its mode, level and points when the play
// ended, whether it was won, the skill points it earns and its time in milliseconds; the
// special items found and the play's score object (none for a lost play), and the quest
// items that quest tasks grant while they handle the completion.
class PlayRoomCompleteParams {
public:
    using Items = std::vector<std::shared_ptr<PlayRoomItemInfo>>;

    // The change-log case a play's result opens ("room_complete" or "room_fail"), which
    // the result window closes.
    static const char* caseType(bool success);

    PlayRoomCompleteParams(std::shared_ptr<PlayRoomProfile> roomProfile, bool success, int32_t score,
                           int32_t time, Items collectedSpecial = {},
                           std::shared_ptr<PlayRoomScore> roomScore = nullptr);

    const std::shared_ptr<PlayRoomProfile>& roomProfile() const { return _roomProfile; }
    const RoomGameModeType& gameMode() const { return *_gameMode; }
    int32_t skillLevel() const { return _skillLevel; }
    int32_t skillPoints() const { return _skillPoints; }
    bool success() const { return _success; }
    int32_t score() const { return _score; }
    int32_t time() const { return _time; }
    const Items& collectedSpecial() const { return _collectedSpecial; }
    const std::shared_ptr<PlayRoomScore>& roomScore() const { return _roomScore; }
    const std::vector<std::string>& questDroppedItems() const { return _questDroppedItems; }
    void addQuestItemDrop(const std::string& id) { _questDroppedItems.push_back(id); }

private:
    std::shared_ptr<PlayRoomProfile> _roomProfile;
    const RoomGameModeType* _gameMode;
    int32_t _skillLevel;
    int32_t _skillPoints;
    bool _success;
    int32_t _score;
    int32_t _time;
    Items _collectedSpecial;
    std::shared_ptr<PlayRoomScore> _roomScore;
    std::vector<std::string> _questDroppedItems;
};

}  // namespace game
