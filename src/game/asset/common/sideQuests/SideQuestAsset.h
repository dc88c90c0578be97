#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/cases/QuestAsset.h"

namespace game {

// A quest outside the cases. `unlockAfterType` says what `unlockAfterId` names: a side
// quest ("side"), a story quest ("story"), a game event ("event") or a daily quest
// ("daily_quest").
class SideQuestAsset : public QuestAsset {
public:
    SideQuestAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                   const Arguments& customArgs = Value());

    const std::optional<std::string>& unlockAfterType() const { return _unlockAfterType; }

private:
    std::optional<std::string> _unlockAfterType;
};

}  // namespace game
