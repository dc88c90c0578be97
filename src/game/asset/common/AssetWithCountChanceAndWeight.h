#pragma once

#include "game/asset/common/AssetItemWithCountAndChance.h"
#include "game/asset/common/IWeight.h"

namespace game {

// A drop entry: `chance` is a percentage for dropping on its own, `weight` a share in
// picking exactly one entry; one entry may have both.
class AssetWithCountChanceAndWeight : public AssetItemWithCountAndChance, public IWeight {
public:
    AssetWithCountChanceAndWeight(std::shared_ptr<AssetEnvironment> env, Value source,
                                  const Location& locationPrefix = {}, const Arguments& customArgs = Value())
        : AssetItemWithCountAndChance(std::move(env), std::move(source), locationPrefix, customArgs),
          _weight(getFirstNum("weight", 0)) {}

    double weight() const override { return _weight; }

private:
    double _weight;
};

}  // namespace game
