#pragma once

#include <memory>

#include "game/asset/common/stat/StatModifierAsset.h"

namespace game {

// One modifier of a statistic, as a power-up's definition gives it.
class StatModifier {
public:
    // Fails with an Error when `asset` is null.
    explicit StatModifier(std::shared_ptr<StatModifierAsset> asset);

    // The definition's function on (base, current, the definition's value).
    double apply(double base, double current) const {
        return _asset->statFunc().apply(base, current, value());
    }

    const Stat& stat() const { return _asset->stat(); }
    double value() const { return _asset->value(); }
    const ModifierType& modifierType() const { return _asset->modifierType(); }
    const StatFunc& statFunc() const { return _asset->statFunc(); }

private:
    std::shared_ptr<StatModifierAsset> _asset;
};

}  // namespace game
