#pragma once

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/model/buffs/Buff.h"
#include "game/model/time/GameTimerEvent.h"

namespace profiletest {

// Buff definitions for the energy and buff tests. "drink", "elixir" and "flask" are
// class limits (2, 3 and 2 buffs); the other classes have no definition of their name.
inline const char* const BUFFS = R"("buff": [
    {"name": "drink", "type": "vip", "maxCount": 2, "duration": 1, "class": "limits"},
    {"name": "elixir", "type": "vip", "maxCount": 3, "duration": 1, "class": "limits"},
    {"name": "flask", "type": "vip", "maxCount": 2, "duration": 1, "class": "limits"},
    {"name": "coin_a", "type": "soft_money_drop", "power": 10, "duration": 1, "class": "drink"},
    {"name": "coin_b", "type": "soft_money_drop", "power": 15, "duration": 1, "class": "drink"},
    {"name": "coin_c", "type": "soft_money_drop", "power": 20, "duration": 1, "class": "drink"},
    {"name": "lonely_a", "type": "vip", "duration": 1, "class": "lonely"},
    {"name": "lonely_b", "type": "vip", "duration": 1, "class": "lonely"},
    {"name": "elixir_5", "type": "vip", "power": 5, "duration": 1, "class": "elixir"},
    {"name": "elixir_8", "type": "vip", "power": 8, "duration": 1, "class": "elixir"},
    {"name": "elixir_12", "type": "vip", "power": 12, "duration": 1, "class": "elixir"},
    {"name": "elixir_10", "type": "vip", "power": 10, "duration": 1, "class": "elixir"},
    {"name": "flash", "type": "vip", "class": "flash"},
    {"name": "forever", "type": "vip", "endless": true, "duration": 0.0001, "class": "forever"},
    {"name": "short_a", "type": "vip", "duration": 0.001, "class": "short_a"},
    {"name": "short_b", "type": "vip", "duration": 0.001, "class": "short_b"},
    {"name": "timed_chest", "type": "reward_after_complete", "duration": 0.001, "completeReward": "lamp",
     "class": "timed_chest"},
    {"name": "timed_nothing", "type": "reward_after_complete", "duration": 0.001, "class": "timed_nothing"},
    {"name": "max_10", "type": "max_energy", "power": 10, "duration": 1, "class": "flask"},
    {"name": "max_15", "type": "max_energy", "power": 15, "duration": 1, "class": "flask"},
    {"name": "regen_60", "type": "energy_regen", "power": 60, "duration": 1, "class": "regen"},
    {"name": "regen_rush", "type": "energy_regen", "power": 1000, "duration": 1, "class": "rush"},
    {"name": "snack", "type": "energy_recover", "power": 7.9, "duration": 1, "class": "snack"},
    {"name": "full", "type": "full_energy_recovery", "duration": 1, "class": "full"}
  ],
)";

// The profile of ProfileFixture with energy settings of the test's choosing and the buffs
// above; `ready()` is the server's player-ready announcement, which loads the buffs.
struct EnergyFixture : ProfileFixture {
    EnergyFixture();
    ~EnergyFixture() override;
    void configure(int health, int byLevel, int periodSeconds);
    void TearDown() override;
    void ready();
    // The profile as an earlier run left it, at level 1 unless the columns say otherwise.
    void storeProfile(const std::vector<std::pair<std::string, platform::core::Value>>& columns);
    void setLevel(int level);
    double now() const;
    // The types of the pending cases, in order.
    std::vector<std::string> caseTypes();
    std::shared_ptr<game::GameTimerEvent> pendingPeriod();
};

}  // namespace profiletest
