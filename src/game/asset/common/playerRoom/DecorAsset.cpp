/*
 * Builds the decor pieces with their upgrade levels and answers questions about those levels.
 * Before the storage reads the payload, the entries are filtered so that pieces without levels
 * never become records. The filter and the DecorAsset constructor share levelsOf, so they agree on
 * what counts as having levels. Level numbers are turned into positions in the upgrade vector, and
 * the id of its first entry decides whether counting starts at 0 or 1.
 */
#include "game/asset/common/playerRoom/DecorAsset.h"

#include "game/asset/common/AssetValues.h"
#include "platform/core/Log.h"

namespace game {

using platform::core::Value;

// Times are given in minutes and kept as a double, so fractions survive; a missing "upgradeTime"
// becomes five minutes in milliseconds.
DecorUpgaradeAsset::DecorUpgaradeAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                       const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _unlockLevel(getFirstInt("unlockLevel", 1)),
      _price(getFirstInt("price")),
      _comfortCount(getFirstInt("comfortCount")),
      _image(getFirst("image")),
      _upgradeTime(getFirstNum("upgradeTime", 5) * AssetValues::MINUTE_MS),
      _isDummy(getFirstBool("isDummy", false)) {}

const std::vector<Value>* DecorAsset::levelsOf(const Value& entry) {
    const Value levels = entry.get("upgrades").get("upgradelevel");
    // A single object, a missing key and an empty array all give null, so callers need no separate
    // empty check.
    if (!levels.isList() || levels.asList().empty()) return nullptr;
    return &levels.asList();
}

// The base gets copies of env and source rather than moves, because the body still reads both.
DecorAsset::DecorAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix,
                       const Arguments& customArgs)
    : AssetItem(env, source, locationPrefix, customArgs) {
    if (const auto* levels = levelsOf(source))
        for (const Value& level : *levels)
            _upgrades.push_back(std::make_shared<DecorUpgaradeAsset>(env, level));
}

int32_t DecorAsset::firstUpgradeUnlock() const {
    // A piece without levels counts as available from player level 1.
    return _upgrades.empty() ? 1 : _upgrades.front()->unlockLevel();
}

bool DecorAsset::hasZeroLevel() const {
    return !_upgrades.empty() && _upgrades.front()->id() == "0";
}

std::shared_ptr<DecorUpgaradeAsset> DecorAsset::getUpgradeLevel(int32_t level) const {
    // With ids "0", "1", "2", level 2 is position 2; with "1", "2", "3" it is position 1, and
    // level 0 gives -1, hence null. The 64-bit type keeps the subtraction from overflowing for the
    // smallest int32_t.
    const int64_t position = hasZeroLevel() ? level : static_cast<int64_t>(level) - 1;
    if (position < 0 || position >= static_cast<int64_t>(_upgrades.size())) return nullptr;
    return _upgrades[static_cast<size_t>(position)];
}

int32_t DecorAsset::getMaxUpgradeLevel() const {
    const auto count = static_cast<int32_t>(_upgrades.size());
    // Three entries starting at id "0" end at level 2; three starting at "1" end at level 3. No
    // entries give 0.
    return hasZeroLevel() ? count - 1 : count;
}

std::shared_ptr<DecorUpgaradeAsset> DecorAsset::getLastUpgrade() const {
    return _upgrades.empty() ? nullptr : _upgrades.back();
}

namespace {

// The source with only the pieces that have upgrade levels under "decorItem".
Value withUpgradeLevels(const Value& source) {
    const Value entries = source.get("decorItem");
    if (AssetItem::isFalseLike(entries)) return source;
    // A lone entry is wrapped in a list so that it passes through the same filter as an array.
    const Value::List all = entries.isList() ? entries.asList() : Value::List{entries};
    Value kept = Value::list();
    for (const Value& entry : all) {
        if (DecorAsset::levelsOf(entry)) {
            kept.push(entry);
            continue;
        }
        // The name for the log falls back to the id, and to a fixed text when both are missing.
        const Value name = entry.get("name").isNullish() ? entry.get("id") : entry.get("name");
        platform::core::Log::warning("decor " +
                                     (name.isNullish() ? std::string("without a name") : name.toText()) +
                                     " has no upgrade levels under upgrades.upgradelevel and is left out");
    }
    // The new object carries "decorItem" alone; any other key of the source is not passed on to
    // the storage.
    Value filtered = Value::object();
    filtered.set("decorItem", kept);
    return filtered;
}

}  // namespace

DecorAssetList::DecorAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(env, withUpgradeLevels(source), "decorItem", kind<DecorAsset>()) {}

}  // namespace game
