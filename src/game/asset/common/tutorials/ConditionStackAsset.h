#pragma once

#include <cstdint>
#include <memory>

#include "game/asset/common/tutorials/ConditionAsset.h"

namespace game {

// The condition of the kind "stack": it points at a room item, the one at `index` in
// the room's list of items still to find.
class ConditionStackAsset : public ConditionAsset {
public:
    ConditionStackAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                        const Location& locationPrefix = {});

    int32_t index() const { return _index; }

private:
    int32_t _index;
};

}  // namespace game
