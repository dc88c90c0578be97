#pragma once

#include <memory>

#include "game/asset/common/tutorials/HighliteAsset.h"

namespace game {

// The highlight of the kind "ui": it targets the control named by the record id.
class UIHighlightAsset : public HighliteAsset {
public:
    UIHighlightAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                     const Location& locationPrefix = {});
};

}  // namespace game
