#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class AudioPlayer;
class CollectionAsset;
class Collections;
class ItemsController;
class NtfBuyButtonClicked;
class NtfCollectionCompleted;
class UserSoftCurrencyValue;

// The hand-in of a collection. Nothing happens while one of its items is missing; missing
// activator units go to the purchase flow instead. Otherwise, inside the case
// "collection_collected", the collection is marked handed in, one of each item and the
// activators' counts are taken, and the soft money, the collection's own item and its
// rewards are given; then NtfCollectionCompleted.
class TryCompleteCollection {
public:
    static constexpr const char* SOUND = "app:/common/sounds/sounds/Collection.mp3";

    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<CollectionAsset>& collection);

private:
    // True when an activator is short: its missing units go to the purchase flow, one entry
    // each (an activator without configuration cannot be bought and is logged).
    bool activatorsShort(const CollectionAsset& collection);
    void payOut(const CollectionAsset& collection);

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<Collections> _collections;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<NtfBuyButtonClicked> _buy;
    std::shared_ptr<NtfCollectionCompleted> _completed;
};

}  // namespace game
