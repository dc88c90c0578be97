#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

// An item given when a location is unlocked; without `count` it gives 0.
class UnlockRewardItemAsset : public AssetItem {
public:
    UnlockRewardItemAsset(std::shared_ptr<AssetEnvironment> env, Value source);

    const std::optional<std::string>& itemId() const { return _itemId; }
    int32_t count() const { return _count; }

private:
    std::optional<std::string> _itemId;
    int32_t _count;
};

}  // namespace game
