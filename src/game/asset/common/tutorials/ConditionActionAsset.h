#pragma once

#include <memory>

#include "game/asset/common/tutorials/ConditionAsset.h"

namespace game {

// The condition of the kinds "action", "dialog" and "click_screen".
class ConditionActionAsset : public ConditionAsset {
public:
    ConditionActionAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                         const Location& locationPrefix = {});
};

}  // namespace game
