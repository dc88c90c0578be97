#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/mvc/Injector.h"

namespace game {

class AudioPlayer;
class CollectionAsset;
class Collections;
class ItemsController;
class NtfBuyButtonClicked;
class NtfCollectionCompleted;
class UserSoftCurrencyValue;

// The hand-in of a collection. The units needed are counted per id (one per listing as an
// item, plus an activator's count), so an id listed twice, or as item and activator, needs
// as many units. Nothing happens while an item is short; missing activator units go to the
// purchase flow instead. Otherwise, inside the case "collection_collected", every unit is
// taken, and only when every removal succeeds is the collection marked handed in and the
// soft money, the collection's own item and its rewards given; then NtfCollectionCompleted.
class TryCompleteCollection {
public:
    static constexpr const char* SOUND = "app:/common/sounds/sounds/Collection.mp3";

    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<CollectionAsset>& collection);

private:
    using Units = std::vector<std::pair<std::string, int64_t>>;

    // True when an activator is short: its missing units go to the purchase flow, one entry
    // each (an activator without configuration cannot be bought and is logged).
    bool activatorsShort(const CollectionAsset& collection, const Units& units);
    // False, with what was taken given back, when a removal fails.
    bool payOut(const CollectionAsset& collection, const Units& units);
    // Each id with the units a hand-in takes of it, in the order of first listing.
    static Units requiredUnits(const CollectionAsset& collection);
    static int64_t unitsOf(const Units& units, const std::string& id);

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<Collections> _collections;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<NtfBuyButtonClicked> _buy;
    std::shared_ptr<NtfCollectionCompleted> _completed;
};

}  // namespace game
