#pragma once

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/IWeight.h"

namespace game {

// A name with a weight, which the data writes under the key `chance` (40 when absent).
class AssetWithWeight : public AssetItem, public IWeight {
public:
    AssetWithWeight(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                    const Arguments& customArgs = Value())
        : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
          _weight(getFirstNum("chance", 40)) {}

    double weight() const override { return _weight; }

private:
    double _weight;
};

}  // namespace game
