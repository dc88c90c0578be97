#pragma once

#include "game/asset/common/AssetItem.h"

namespace game {

// An item reference with a count (1 when the source gives none).
class AssetItemWithCount : public AssetItem {
public:
    AssetItemWithCount(std::shared_ptr<AssetEnvironment> env, Value source,
                       const Location& locationPrefix = {}, const Arguments& customArgs = Value())
        : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
          _count(getFirstInt("count", 1)) {}

    int32_t count() const { return _count; }

private:
    int32_t _count;
};

}  // namespace game
