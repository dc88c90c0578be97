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
    void configure(int health, int byLevel, int periodSeconds) {
        const std::string from = R"("playerProfile": {"health": 60,)";
        const size_t at = project.find(from);
        ASSERT_NE(at, std::string::npos);
        project.replace(at, from.size(),
                        std::string(BUFFS) + R"("playerProfile": {"health": )" + std::to_string(health) +
                            R"(, "healthByLevel": )" + std::to_string(byLevel) +
                            R"(, "healthPointRecoveryTime": )" + std::to_string(periodSeconds) + ",");
    }
    void TearDown() override {
        game::ServerAPI::setPlayerReady(false);
        ProfileFixture::TearDown();
    }
    void ready() { game::ServerAPI::playerReadySignal().dispatch(); }
    // The profile as an earlier run left it, at level 1 unless the columns say otherwise.
    void storeProfile(const std::vector<std::pair<std::string, platform::core::Value>>& columns) {
        platform::core::Value me = platform::core::Value::object();
        me.set("level", 1);
        for (const auto& [column, value] : columns) me.set(column, value);
        platform::core::Value profile = platform::core::Value::object();
        profile.set("me", me);
        store()->set("profile", profile);
    }
    void setLevel(int level) { profileRecord()->setValueFromServer("level", platform::core::Value(level)); }
    double now() const { return static_cast<double>(clock.nowMs()); }
    // The types of the pending cases, in order.
    std::vector<std::string> caseTypes() {
        std::vector<std::string> types;
        for (const std::string& line : pendingCases()) types.push_back(line.substr(0, line.find(':')));
        return types;
    }
    std::shared_ptr<game::GameTimerEvent> pendingPeriod() {
        const auto timer = std::static_pointer_cast<game::GameTimerImp>(in.getInstance<game::GameTimer>());
        for (const auto& event : timer->pendingEvents())
            if (event->typeEvent() == game::GameTimerImp::HEALTH_EVENT) return event;
        return nullptr;
    }
};

}  // namespace profiletest
