#pragma once

#include <cstdint>
#include <memory>

#include "game/asset/common/sideQuests/SideQuestAsset.h"

namespace game {

// A daily quest; the day's quests are drawn by grade, 1 to 3, one of each in turn.
class DailyQuestAsset : public SideQuestAsset {
public:
    DailyQuestAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                    const Arguments& customArgs = Value());

    int32_t grade() const { return _grade; }

private:
    int32_t _grade;
};

}  // namespace game
