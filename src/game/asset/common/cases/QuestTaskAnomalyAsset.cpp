/*
 * Reads a room task and then its anomaly name, which falls back to DEFAULT_ANOMALY ("garguly")
 * when the entry has no "anomaly".
 */
#include "game/asset/common/cases/QuestTaskAnomalyAsset.h"

namespace game {

QuestTaskAnomalyAsset::QuestTaskAnomalyAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                             const Location& locationPrefix, const Arguments& customArgs)
    : QuestTaskRoomAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _anomalyName(*getFirst("anomaly", DEFAULT_ANOMALY)) {}

}  // namespace game
