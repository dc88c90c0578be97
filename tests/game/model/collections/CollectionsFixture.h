/*
 * Declares the fixture for collection tests together with its project data, in which each
 * collection covers a different situation: activators, a shared item, a single id in place of a
 * list, an activator nobody can buy. A test gives items, hands a collection in, and then reads the
 * outcome from the inventory, the notices and the purchases. Notices and purchases pile up across
 * actions until they are taken or cleared, so a test empties them before the step it checks.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../profile/ProfileFixture.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/command/collections/ShowCollectionProgress.h"
#include "game/command/collections/TryCompleteCollection.h"
#include "game/model/collections/Collection.h"
#include "game/model/collections/Collections.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfCollectionCompleted.h"
#include "game/notify/NtfShowCollectionProgress.h"
#include "game/notify/NtfTryCompleteCollection.h"
#include "game/view/windows/collections/CollectionProgressView.h"

namespace collectionstest {

// The player state with three collections: "shells" (a story collection of five items
// with two activators and a power-up among its rewards), "coins" (shares "shell_3"), and
// "relics" of the case part of the list, whose own item is "relics", and "masks", whose
// activator has no configuration.
inline const char* const PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20,
                    "startItems": {"dropItem": [{"name": "lamp", "count": 1}]}},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "lamp", "image": "items/lamp.png", "limit": 5},
    {"name": "salt", "image": "items/salt.png", "limit": 10, "price": 50, "currency": "soft"},
    {"name": "tea", "image": "items/tea.png", "limit": 10, "price": 2, "currency": "hard"},
    {"name": "bomb", "image": "items/bomb.png", "limit": 99},
    {"name": "shell_1", "image": "items/shell_1.png", "limit": 10},
    {"name": "shell_2", "image": "items/shell_2.png", "limit": 10},
    {"name": "shell_3", "image": "items/shell_3.png", "limit": 10},
    {"name": "shell_4", "image": "items/shell_4.png", "limit": 10},
    {"name": "shell_5", "image": "items/shell_5.png", "limit": 10},
    {"name": "coin_1", "image": "items/coin_1.png", "limit": 10},
    {"name": "shells", "image": "items/shells.png", "limit": 99},
    {"name": "coins", "image": "items/coins.png", "limit": 99},
    {"name": "relics", "image": "items/relics.png", "limit": 99},
    {"name": "relic_1", "image": "items/relic_1.png", "limit": 10},
    {"name": "mask_1", "image": "items/mask_1.png", "limit": 10}
  ],
  "collection": [
    {"name": "shells", "itemID": ["shell_1", "shell_2", "shell_3", "shell_4", "shell_5"],
     "activator": [{"name": "salt", "count": 3}, {"name": "tea", "count": 2}],
     "rewardID": [{"name": "bomb", "count": 2}, {"name": "lamp"}], "collectionType": "story"},
    {"name": "coins", "itemID": ["coin_1", "shell_3"], "rewardSoftMoney": 40},
    {"name": "relics", "itemID": "relic_1"},
    {"name": "masks", "itemID": ["mask_1"], "activator": {"name": "phantom"}}
  ]
}})";

// A derived fixture may change the project data, but has to do so before it calls this SetUp,
// which reads projectText at its very start.
struct CollectionsFixture : profiletest::ProfileFixture {
    CollectionsFixture();
    ~CollectionsFixture() override;
    // Just a pointer, so the text it points to must stay alive and unmoved; a derived fixture that
    // builds its own text keeps the string as a member.
    const char* projectText = PROJECT;
    // Finds are stored as "collection item", such as "shells shell_3", and hand-ins as "completed
    // coins", in the order they were heard.
    std::vector<std::string> notices;
    // One inner list for each purchase request. An item appears once per missing unit, so three
    // missing units of one item make three equal pointers.
    std::vector<std::vector<std::shared_ptr<game::InventoryItemIml>>> purchases;

    void SetUp() override;

    std::shared_ptr<game::Collections> collections();
    // Null when the project has no collection with this id.
    std::shared_ptr<game::CollectionAsset> asset(const std::string& id);
    // Asks for a hand-in as the game does, through the notification. The command decides whether
    // anything is taken, so a refused hand-in shows in unchanged counts and not in a return value.
    void handIn(const std::string& id);
    // Adds one unit per entry, so naming an id twice gives two units. Finds are announced for
    // these items too, which is why tests call takeNotices afterwards.
    void give(const std::vector<std::string>& ids);
    // Returns the notices so far and leaves the list empty, so the next check sees just what came
    // after.
    std::vector<std::string> takeNotices();

    // The progress pop-ups on the stage, as "collection item".
    std::vector<std::string> popUps();
};

}  // namespace collectionstest
