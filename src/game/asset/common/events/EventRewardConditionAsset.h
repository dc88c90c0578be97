#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

// A reward threshold of a game event ("half" or "full"): the score it asks for and the
// item it gives, one piece.
class EventRewardConditionAsset : public AssetItem {
public:
    EventRewardConditionAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                              const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    int32_t condition() const { return _condition; }
    const std::optional<std::string>& rewardItem() const { return _rewardItem; }
    // A score equal to the condition meets it.
    bool isMetBy(int64_t score) const { return score >= _condition; }

private:
    int32_t _condition;
    std::optional<std::string> _rewardItem;
};

}  // namespace game
