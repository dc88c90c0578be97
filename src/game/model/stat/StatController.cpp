/*
 * Computes one statistic from its base value and the modifiers grouped by source. Each source's
 * modifiers run as their own chain from the same base, and the differences are summed, so sources
 * never build on one another. A change to the modifiers recomputes the total and announces it.
 */
#include "game/model/stat/StatController.h"

#include <algorithm>

#include "game/asset/common/stat/StatAsset.h"
#include "game/model/stat/StatModifier.h"
#include "platform/core/Error.h"

namespace game {

namespace {

std::shared_ptr<StatAsset> checked(std::shared_ptr<StatAsset> statAsset) {
    if (!statAsset) throw platform::core::Error("StatController: no stat definition");
    return statAsset;
}

}  // namespace

// Members are initialised in the order the class declares them, so _statAsset has to stand before
// _base, and _base before _value.
StatController::StatController(std::shared_ptr<StatAsset> statAsset)
    : _statAsset(checked(std::move(statAsset))), _base(_statAsset->value()), _value(_base) {}

StatController::Modifiers* StatController::modifiersOf(Source source) {
    const auto it = std::find_if(_sources.begin(), _sources.end(),
                                 [source](const auto& entry) { return entry.first == source; });
    return it == _sources.end() ? nullptr : &it->second;
}

void StatController::addModifier(Source source, const std::shared_ptr<StatModifier>& modifier) {
    if (!modifier) return;
    Modifiers* modifiers = modifiersOf(source);
    if (!modifiers) modifiers = &_sources.emplace_back(source, Modifiers()).second;
    // The same modifier counts once per source, but may be added under several sources.
    if (std::find(modifiers->begin(), modifiers->end(), modifier) != modifiers->end()) return;
    modifiers->push_back(modifier);
    recompute();
}

void StatController::removeModifier(Source source, const std::shared_ptr<StatModifier>& modifier) {
    Modifiers* modifiers = modifiersOf(source);
    if (!modifiers) return;
    const auto it = std::find(modifiers->begin(), modifiers->end(), modifier);
    if (it == modifiers->end()) return;
    // A source left empty may stay listed: its chain returns the base and so adds 0.
    modifiers->erase(it);
    recompute();
}

void StatController::deleteSource(Source source) {
    const auto it = std::find_if(_sources.begin(), _sources.end(),
                                 [source](const auto& entry) { return entry.first == source; });
    if (it == _sources.end()) return;
    _sources.erase(it);
    recompute();
}

void StatController::removeAll() {
    if (_sources.empty()) return;
    _sources.clear();
    recompute();
}

double StatController::chainOf(const Modifiers& modifiers) const {
    Modifiers ordered = modifiers;
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a->modifierType().order() != b->modifierType().order())
            return a->modifierType().order() < b->modifierType().order();
        return a->statFunc().priority() < b->statFunc().priority();
    });
    double base = _base;
    double current = base;
    for (const auto& modifier : ordered) {
        current = modifier->apply(base, current);
        // Later modifiers see the raised base: a BASE result of 15 on a base of 10 passes 15 on as
        // both arguments. The test compares addresses, so modifierType() must return the shared
        // constant itself and not a copy.
        if (&modifier->modifierType() == &ModifierType::BASE) base = current;
    }
    return current;
}

void StatController::recompute() {
    double total = _base;
    // With base 10, chains ending at 12 and 15 add 2 and 5, giving 17.
    for (const auto& [source, modifiers] : _sources) total += chainOf(modifiers) - _base;
    _value = total;
    _propertyChanged.dispatch(this, "value", platform::core::Value(total));
}

}  // namespace game
