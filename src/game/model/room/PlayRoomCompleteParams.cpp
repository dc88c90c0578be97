/*
 * Captures the outcome of a finished play, copying level and points out of the profile so that
 * later changes there do not alter the result.
 */
#include "game/model/room/PlayRoomCompleteParams.h"

#include "game/model/data/StatisticsEventType.h"
#include "game/model/room/PlayRoomProfile.h"
#include "platform/core/Error.h"

namespace game {

const char* PlayRoomCompleteParams::caseType(bool success) {
    return success ? StatisticsEventType::ROOM_COMPLETE : StatisticsEventType::ROOM_FAIL;
}

PlayRoomCompleteParams::PlayRoomCompleteParams(std::shared_ptr<PlayRoomProfile> roomProfile, bool success,
                                               int32_t score, int32_t time, Items collectedSpecial,
                                               std::shared_ptr<PlayRoomScore> roomScore)
    : _roomProfile(std::move(roomProfile)),
      _success(success),
      _score(score),
      _time(time),
      _collectedSpecial(std::move(collectedSpecial)),
      _roomScore(std::move(roomScore)) {
    // Tests the member because the parameter has already been moved from; a null profile throws
    // before the reads below dereference it.
    if (!_roomProfile) throw platform::core::Error("PlayRoomCompleteParams: no room profile");
    // A pointer to the mode object, not a copy.
    _gameMode = &_roomProfile->gameMode();
    _skillLevel = _roomProfile->skillLevel();
    _skillPoints = _roomProfile->skillPoints();
}

}  // namespace game
