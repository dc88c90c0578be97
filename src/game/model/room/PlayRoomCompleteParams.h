#pragma once

#include <cstdint>
#include <memory>

namespace game {

class PlayRoomProfile;
class RoomGameModeType;

// The record of one finished play: the room, its mode, level and points when the play
// ended, whether it was won, the skill points it earns and its time in milliseconds.
class PlayRoomCompleteParams {
public:
    PlayRoomCompleteParams(std::shared_ptr<PlayRoomProfile> roomProfile, bool success, int32_t score,
                           int32_t time);

    const std::shared_ptr<PlayRoomProfile>& roomProfile() const { return _roomProfile; }
    const RoomGameModeType& gameMode() const { return *_gameMode; }
    int32_t skillLevel() const { return _skillLevel; }
    int32_t skillPoints() const { return _skillPoints; }
    bool success() const { return _success; }
    int32_t score() const { return _score; }
    int32_t time() const { return _time; }

private:
    std::shared_ptr<PlayRoomProfile> _roomProfile;
    const RoomGameModeType* _gameMode;
    int32_t _skillLevel;
    int32_t _skillPoints;
    bool _success;
    int32_t _score;
    int32_t _time;
};

}  // namespace game
