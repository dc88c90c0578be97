/*
 * Builds the drop entries found under `dropItem` and answers two queries over them. Both run the
 * same selection over list() and differ only in the number they test, so an entry with chance 25
 * and weight 3 turns up in both results.
 */
#include "game/asset/common/DropAssetList.h"

namespace game {

DropAssetList::DropAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                             const Location&)
    : AssetStorage(env, source, "dropItem", kind<AssetWithCountChanceAndWeight>(), {}, nullptr, Value(),
                   false) {}

namespace {

// Records of another kind fail the cast and are skipped. The number test runs before the caller's
// filter, so a filter is handed neither null nor an entry that fails the test.
template <class Test>
std::vector<DropAssetList::Entry> select(const std::vector<IAssetStorage::Record>& records,
                                         const DropAssetList::Filter& filter, Test test) {
    std::vector<DropAssetList::Entry> out;
    for (const auto& record : records) {
        auto entry = std::dynamic_pointer_cast<AssetWithCountChanceAndWeight>(record);
        if (entry && test(*entry) && (!filter || filter(entry))) out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace

std::vector<DropAssetList::Entry> DropAssetList::getAllItemWithChance(const Filter& filter) const {
    return select(list(), filter, [](const AssetWithCountChanceAndWeight& e) { return e.chance() > 0; });
}

std::vector<DropAssetList::Entry> DropAssetList::getAllItemWithWeight(const Filter& filter) const {
    return select(list(), filter, [](const AssetWithCountChanceAndWeight& e) { return e.weight() > 0; });
}

}  // namespace game
