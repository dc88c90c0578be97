/*
 * Reads one subtitle line with its times as fractional seconds: a start of 12.5 and a stop of 15
 * give a duration of 2.5.
 */
#include "game/asset/common/interviews/SubtitlesItemAsset.h"

namespace game {

SubtitlesItemAsset::SubtitlesItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                       const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _startTime(getFirstNum("startTime")),
      _stopTime(getFirstNum("stopTime")),
      _message(getFirst("message")) {}

}  // namespace game
