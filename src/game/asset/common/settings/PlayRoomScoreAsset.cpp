/*
 * Reads the miss-click limits and the list of time penalties, and picks the penalty for a given
 * count.
 */
#include "game/asset/common/settings/PlayRoomScoreAsset.h"

#include <algorithm>

namespace game {

PlayRoomScoreAsset::PlayRoomScoreAsset(std::shared_ptr<AssetEnvironment> env, Value section)
    : AssetItem(std::move(env), section),
      _missTime(getFirstInt("missTime")),
      _missclickCount(getFirstInt("missclickCount")) {
    const Value times = section.get("missclick").get("time");
    // A single number becomes a list of one, so it serves every penalty.
    if (times.isList()) {
        for (const Value& time : times.asList()) _missClickTimePunishment.push_back(time.toInt32());
    } else if (times.isNumber()) {
        _missClickTimePunishment.push_back(times.toInt32());
    }
}

int32_t PlayRoomScoreAsset::timePunishment(int32_t penalty) const {
    if (_missClickTimePunishment.empty() || penalty < 1) return 0;
    // With times 10, 20, 30, penalty 2 takes 20 and penalty 5 takes 30. The guard above keeps the
    // subtraction from wrapping below zero.
    const size_t index = std::min(static_cast<size_t>(penalty), _missClickTimePunishment.size()) - 1;
    return _missClickTimePunishment[index];
}

}  // namespace game
