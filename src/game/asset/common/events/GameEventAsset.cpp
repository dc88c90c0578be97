#include "game/asset/common/events/GameEventAsset.h"

#include <cmath>

#include "game/asset/common/AssetValues.h"

namespace game {

namespace {

// The range of valid dates, in milliseconds either side of the epoch.
constexpr double DATE_RANGE_MS = 8.64e15;

}  // namespace

GameEventAsset::GameEventAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                               const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _startTime(getFirstNum("startTime")),
      _duration(getFirstNum("duration")),
      _maxScore(getFirstInt("maxScore")),
      _minLevel(getFirstInt("minLevel", 2)),
      _eventItems(std::make_shared<EventItemAssetList>(this->env(), this->source())),
      _rewardConditions(
          std::make_shared<EventRewardAssetList>(this->env(), this->source().get("rewardConditions"))) {}

double GameEventAsset::endTime(const platform::core::Clock& clock) const {
    // A start that is no date stays as it is: such an event never runs.
    if (!std::isfinite(_startTime) || std::abs(_startTime) > DATE_RANGE_MS) return _startTime;
    return static_cast<double>(AssetValues::addLocalDays(clock, static_cast<int64_t>(_startTime), _duration));
}

}  // namespace game
