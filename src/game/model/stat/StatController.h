#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/model/binding/INotifyPropertyChanged.h"

namespace game {

class StatAsset;
class StatModifier;

// One statistic and the modifiers that change it, grouped by their source (a power-up
// effect while it is registered). Every change of the modifier set recomputes the value
// at once and announces it as "value".
//
// Each source runs its own chain: from the statistic's base, its modifiers in ascending
// order of their type and then their function's priority (equal ones keep the order in
// which they came), each setting the current value; after a "base" modifier the base
// takes the new value. The statistic is its base plus what every chain changed, the
// chain's end minus the base: with no modifier it is the base.
class StatController : public INotifyPropertyChanged {
public:
    // Whoever adds modifiers, known by address.
    using Source = const void*;

    // Fails with an Error when `statAsset` is null.
    explicit StatController(std::shared_ptr<StatAsset> statAsset);

    // Appends `modifier` to the source's list unless that very modifier is there.
    void addModifier(Source source, const std::shared_ptr<StatModifier>& modifier);
    // Takes `modifier` out of the source's list; nothing when the source lacks it.
    void removeModifier(Source source, const std::shared_ptr<StatModifier>& modifier);
    // Forgets the source with its modifiers.
    void deleteSource(Source source);
    // Forgets every source.
    void removeAll();

    // The value last computed; the base until a modifier comes.
    double value() const { return _value; }
    double baseValue() const { return _base; }
    const std::shared_ptr<StatAsset>& statAsset() const { return _statAsset; }

    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

private:
    using Modifiers = std::vector<std::shared_ptr<StatModifier>>;

    Modifiers* modifiersOf(Source source);
    double chainOf(const Modifiers& modifiers) const;
    void recompute();

    std::shared_ptr<StatAsset> _statAsset;
    double _base;
    double _value;
    // In the order the sources came, so that the sum adds in a fixed order.
    std::vector<std::pair<Source, Modifiers>> _sources;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
