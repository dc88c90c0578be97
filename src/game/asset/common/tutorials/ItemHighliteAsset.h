#pragma once

#include <memory>

#include "game/asset/common/tutorials/HighliteAsset.h"

namespace game {

// The highlight of the kind "item".
class ItemHighliteAsset : public HighliteAsset {
public:
    ItemHighliteAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                      const Location& locationPrefix = {});
};

}  // namespace game
