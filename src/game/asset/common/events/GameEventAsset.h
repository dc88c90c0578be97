#pragma once

#include <cstdint>
#include <memory>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/events/EventItemAssetList.h"
#include "game/asset/common/events/EventRewardAssetList.h"

namespace platform::core {
class Clock;
}

namespace game {

// A timed game event: from `startTime` (milliseconds of Unix time) for `duration`
// calendar days, players from `minLevel` on collect its items for points; the final
// score earns the full reward, the half reward or none.
class GameEventAsset : public AssetItem {
public:
    GameEventAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                   const Arguments& customArgs = Value());

    double startTime() const { return _startTime; }
    double duration() const { return _duration; }
    // The start moved forward by `duration` calendar days in the clock's local time: the
    // date moves, the clock time stays.
    double endTime(const platform::core::Clock& clock) const;
    int32_t maxScore() const { return _maxScore; }
    int32_t minLevel() const { return _minLevel; }
    const std::shared_ptr<EventItemAssetList>& eventItems() const { return _eventItems; }
    const std::shared_ptr<EventRewardAssetList>& rewardConditions() const { return _rewardConditions; }
    std::shared_ptr<EventRewardConditionAsset> halfRewardAsset() const { return _rewardConditions->half(); }
    std::shared_ptr<EventRewardConditionAsset> fullRewardAsset() const { return _rewardConditions->full(); }

private:
    double _startTime;
    double _duration;
    int32_t _maxScore;
    int32_t _minLevel;
    std::shared_ptr<EventItemAssetList> _eventItems;
    std::shared_ptr<EventRewardAssetList> _rewardConditions;
};

}  // namespace game
