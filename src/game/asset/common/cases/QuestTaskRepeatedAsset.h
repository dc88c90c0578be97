#pragma once

#include <cstdint>
#include <memory>

#include "game/asset/common/cases/QuestTaskAsset.h"

namespace game {

// A task done a number of times.
class QuestTaskRepeatedAsset : public QuestTaskAsset {
public:
    QuestTaskRepeatedAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                           const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    // Repetitions that the task asks for.
    int32_t count() const { return _count; }

private:
    int32_t _count;
};

}  // namespace game
