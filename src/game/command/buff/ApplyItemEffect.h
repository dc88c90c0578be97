#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/mvc/Injector.h"

namespace platform::core {
class Clock;
class Random;
}  // namespace platform::core

namespace game {

class AudioPlayer;
class Buffs;
class ChestItemAsset;
class CraftBlueprintItemAsset;
class InventoryItemAsset;
class ItemsController;
class LocalNotifiController;
class NtfBuffRequest;
class NtfGenerateDropItem;
class PowerUPAsset;
class PowerUPs;
class Puzzles;

// What a used item does, run inside the use's dispatch: its buffs are requested and act
// by their type (food shows energy pickups, a puzzle buff gives a piece, a reward buff
// schedules its reminder), a power-up fires, a chest is opened, a blueprint's research
// starts. The puzzles are asked for when a piece is due; the power-up list and the local
// notifications are used when they are mapped, and without them that part is skipped
// with a log line.
class ApplyItemEffect {
public:
    static constexpr const char* EAT_SOUND = "app:/common/sounds/sounds/Eat.mp3";
    static constexpr const char* USE_ITEM_SOUND = "app:/common/sounds/sounds/UseItem.mp3";
    static constexpr const char* ENERGY_PICKUP = "energy";
    static constexpr const char* SOFT = "soft";

    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<InventoryItemAsset>& item);

    // The energy pickups that food of this power shows.
    static uint32_t energyPickups(double power);
    // What a requirement of `count` soft currency costs with the "research_coast" power:
    // the count less that many percent, the fraction cut, never below 0 nor above the count.
    static int32_t softCost(int32_t count, double power);

private:
    void applyBuff(const std::string& name);
    void firePowerUp(const std::shared_ptr<PowerUPAsset>& powerUp);
    void openChest(const std::shared_ptr<ChestItemAsset>& chest);
    void startResearch(const std::shared_ptr<CraftBlueprintItemAsset>& blueprint);

    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<NtfBuffRequest> _buffRequest;
    std::shared_ptr<NtfGenerateDropItem> _generateDrop;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<Puzzles> _puzzles;
    std::shared_ptr<PowerUPs> _powerUPs;
    // The researches are asked for only when a blueprint is used.
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<LocalNotifiController> _localNotifications;
};

}  // namespace game
