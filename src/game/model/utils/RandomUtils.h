#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/asset/common/DropAssetList.h"
#include "platform/core/Random.h"

namespace game {

// Rolls drop lists. Holds no state of its own: every number comes from the injected
// uniform generator, so a seeded run repeats exactly.
class RandomUtils {
public:
    using Entry = DropAssetList::Entry;
    using Filter = DropAssetList::Filter;

    explicit RandomUtils(platform::core::Random& random) : _random(random) {}

    // Passes when r in [0, 100) is below chance + chance × buffPower / 100.
    bool randomizeDrop(double chance, double buffPower) const {
        return _random.next() * 100 < chance + chance * buffPower / 100;
    }

    // The entries with a chance that pass their own roll, in list order, then exactly one
    // of the entries with a weight (when there is any). An entry with both can come twice.
    // The buff power raises chances only.
    std::vector<Entry> getDrop(const DropAssetList& list, double buffPower,
                               const Filter& filter = nullptr) const {
        // One pass over the list: the chance rolls come in list order, the weighted pick after.
        std::vector<Entry> picks;
        std::vector<Entry> weighted;
        picks.reserve(list.size() + 1);
        weighted.reserve(list.size());
        list.enumerate([&](const IAssetStorage::Record& record, size_t) {
            auto entry = std::dynamic_pointer_cast<AssetWithCountChanceAndWeight>(record);
            if (!entry || (entry->chance() <= 0 && entry->weight() <= 0) || (filter && !filter(entry)))
                return;
            if (entry->chance() > 0 && randomizeDrop(entry->chance(), buffPower)) picks.push_back(entry);
            if (entry->weight() > 0) weighted.push_back(std::move(entry));
        });
        if (!weighted.empty()) picks.push_back(getRandomItemWithWeight(std::move(weighted)));
        return picks;
    }

    // The entries whose chance roll passes, in input order.
    template <class T>
    std::vector<std::shared_ptr<T>> getRandomItems(const std::vector<std::shared_ptr<T>>& entries,
                                                   double buffPower = 0) const {
        std::vector<std::shared_ptr<T>> picked;
        for (const auto& entry : entries)
            if (randomizeDrop(entry->chance(), buffPower)) picked.push_back(entry);
        return picked;
    }

    // One entry, in proportion to the weights counted in steps of 0.01; none for no entries.
    template <class T>
    std::shared_ptr<T> getRandomItemWithWeight(std::vector<std::shared_ptr<T>> entries) const {
        if (entries.size() <= 1) return entries.empty() ? nullptr : entries.front();
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a->weight() < b->weight(); });
        double total = 0;
        for (const auto& entry : entries) total += 100 * entry->weight();
        const double r = std::floor(_random.next() * total + 1);
        double sum = 0;
        for (const auto& entry : entries) {
            sum += 100 * entry->weight();
            if (sum >= r) return entry;
        }
        // Only a total with a fraction leaves r above every sum.
        return entries.front();
    }

private:
    platform::core::Random& _random;
};

}  // namespace game
