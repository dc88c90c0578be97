/*
 * Reads the game-wide constants once, in the initializer list, and holds them as members behind
 * plain getters. Every key except the event has its default written beside it, so a section that
 * leaves one out still gives a value. The periods of the rewarded videos become milliseconds here,
 * so callers need no unit conversion.
 */
#include "game/asset/common/settings/ProjectSettingsAsset.h"

#include "game/asset/common/AssetValues.h"
#include "game/asset/common/DurationUnits.h"
#include "game/asset/common/cases/EventParamsReader.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"

namespace game {

// The timers differ in unit: craftAdTimer counts minutes, so its default 60 becomes 3,600,000 ms,
// while adRewardTimer and decorAdTimer count hours, so 6 becomes 21,600,000 ms and 4 becomes
// 14,400,000.
ProjectSettingsAsset::ProjectSettingsAsset(std::shared_ptr<AssetEnvironment> env, Value section)
    : AssetItem(std::move(env), std::move(section)),
      _enableIntroVideo(getFirstBool("enableIntroVideo", true)),
      _showBenPackageAfter(getFirst("showBenPackageAfter", "2").value_or("2")),
      _showRateUsAfter(getFirst("showRateUsAfter", "1").value_or("1")),
      _notifyEventParams(EventParamsReader::read(*this, EventType::QUEST, EventStatus::COMPLETED, "3",
                                                 "notifyRequestonEvent")),
      _craftAdTimer(
          DurationUnits::wholeMilliseconds(getFirstNum("craftAdTimer", 60), AssetValues::MINUTE_MS)),
      _craftAdCount(getFirstInt("craftAdCount", 3)),
      _craftAdSpeedUp(getFirstInt("craftAdSpeedUp", 5)),
      _adRewardTimer(DurationUnits::wholeMilliseconds(getFirstNum("adRewardTimer", 6), AssetValues::HOUR_MS)),
      _adRewardEnergy(getFirstInt("adRewardEnergy", 30)),
      _decorAdTimer(DurationUnits::wholeMilliseconds(getFirstNum("decorAdTimer", 4), AssetValues::HOUR_MS)),
      _phoneHeroine(getFirst("phoneHeroine", "assistant_hopeful").value_or("assistant_hopeful")),
      _phoneNoticeMessage(getFirst("phoneNoticeMessage", "notice").value_or("notice")) {}

}  // namespace game
