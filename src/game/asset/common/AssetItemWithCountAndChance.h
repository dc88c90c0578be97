/*
 * Adds a chance to an item reference with a count, so that the record can also be passed where an
 * IChance is wanted.
 */
#pragma once

#include "game/asset/common/AssetItemWithCount.h"
#include "game/asset/common/IChance.h"

namespace game {

class AssetItemWithCountAndChance : public AssetItemWithCount, public IChance {
public:
    // The base is built first, so the source is in place when `chance` is read. The number is kept
    // as read, with no range check.
    AssetItemWithCountAndChance(std::shared_ptr<AssetEnvironment> env, Value source,
                                const Location& locationPrefix = {}, const Arguments& customArgs = Value())
        : AssetItemWithCount(std::move(env), std::move(source), locationPrefix, customArgs),
          _chance(getFirstNum("chance", 0)) {}

    double chance() const override { return _chance; }

private:
    double _chance;
};

}  // namespace game
