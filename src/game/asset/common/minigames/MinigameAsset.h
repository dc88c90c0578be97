#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

// The settings of one mini-game, an element of the list "minigame", keyed by its
// `name` alone ("none" without one; the `id` key does not take its place).
class MinigameAsset : public AssetItem {
public:
    static inline const std::string DEFAULT_NAME = "none";

    MinigameAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                  const Arguments& customArgs = Value());
};

}  // namespace game
