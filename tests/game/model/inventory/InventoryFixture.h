/*
 * Supplies one JSON project and a fixture that starts a profile on it, so inventory tests share
 * the same items and balances. The numbers depend on each other: the player has 500 soft, exactly
 * the price of one lamp, and 20 hard, less than the 100 a gem costs. One lamp is owned from the
 * start against a limit of 5, which leaves room for four more. Changing a price, limit or starting
 * amount can therefore shift what several tests expect.
 */
#pragma once

#include <memory>
#include <string>

#include "../profile/ProfileFixture.h"
#include "game/model/inventory/Inventory.h"
#include "game/model/inventory/InventoryItemIml.h"

namespace inventorytest {

// Items for the inventory and its drops: prices in each currency, items that never show
// in a drop list (hidden, without a picture, above the level, locked), chests of each kind
// and two categories that share "salt" (the second also lists an unknown id).
inline const char* const PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20,
                    "startItems": {"dropItem": [{"name": "lamp", "count": 1}]}},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "gem", "image": "items/gem.png", "limit": 100, "price": 100, "currency": "hard"},
    {"name": "lamp", "image": "items/lamp.png", "limit": 5, "price": 500, "currency": "soft"},
    {"name": "salt", "image": "items/salt.png", "limit": 10},
    {"name": "free", "image": "items/free.png", "price": 0},
    {"name": "token", "image": "items/token.png", "price": 5},
    {"name": "hidden", "image": "items/hidden.png", "hideInDrop": true},
    {"name": "bare"},
    {"name": "rare", "image": "items/rare.png", "unlockLevel": 3},
    {"name": "sealed", "image": "items/sealed.png", "locked": true},
    {"name": "chest_auto", "type": "chest", "image": "items/chest.png", "use": "auto", "limit": 100,
     "dropItem": [{"name": "salt", "count": 2, "chance": 100}, {"name": "lamp", "chance": 30, "weight": 2},
                  {"name": "gem", "count": 4, "weight": 1}]},
    {"name": "chest_shut", "type": "chest", "image": "items/shut.png",
     "dropItem": [{"name": "salt", "chance": 100}]},
    {"name": "chest_gold", "type": "chest", "image": "items/gold.png", "use": "auto", "guaranteed": true,
     "dropItem": [{"name": "soft", "count": 10, "chance": 100}]},
    {"name": "chest_lucky", "type": "chest", "use": "auto", "guaranteed": true,
     "dropItem": [{"name": "salt", "chance": 100}]},
    {"name": "chest_kept", "type": "chest", "guaranteed": true, "limit": 1,
     "dropItem": [{"name": "salt", "chance": 100}]},
    {"name": "chest_high", "type": "chest", "use": "auto", "guaranteed": true, "unlockLevel": 5,
     "dropItem": [{"name": "salt", "chance": 100}]}
  ],
  "category": [{"name": "tools", "item": ["salt", "gem"]}, {"name": "misc", "item": ["lamp", "salt", "ghost"]}]
}})";

struct InventoryFixture : profiletest::ProfileFixture {
    InventoryFixture();
    ~InventoryFixture() override;
    // A derived fixture that overrides this has to call it, as the project text is set and the
    // profile started here.
    void SetUp() override;
    // Asks the injector on each call and the fixture keeps no pointer of its own, so call it once
    // SetUp has run.
    std::shared_ptr<game::Inventory> inventory();
};

}  // namespace inventorytest
