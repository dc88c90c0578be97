#pragma once

#include <string>

#include "game/asset/common/cases/QuestTaskRoomAsset.h"

namespace game {

// A room task that asks the player to meet an anomaly.
class QuestTaskAnomalyAsset : public QuestTaskRoomAsset {
public:
    static inline const std::string DEFAULT_ANOMALY = "garguly";

    QuestTaskAnomalyAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                          const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::string& anomalyName() const { return _anomalyName; }

private:
    std::string _anomalyName;
};

}  // namespace game
