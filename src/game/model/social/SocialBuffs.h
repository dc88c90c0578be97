#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/mvc/Injector.h"

namespace platform::core {
class Clock;
}
namespace platform::runtime {
class LocalStore;
}

namespace game {

// A friend's help given to one room: its talent ("money", "exp", "energy", "found"), its
// strength in percent and when it was given (milliseconds since the epoch).
struct SocialBuff {
    std::string target;
    std::string talent;
    double power = 0;
    int64_t time = 0;
};

// The friend-help buffs of the player's rooms, kept in the local store "rur3" under
// "socialBuffs" (a list of {target, talent, power, time}); a buff lasts one day.
class SocialBuffs {
public:
    static constexpr const char* STORE_KEY = "socialBuffs";
    static constexpr int64_t LIFETIME_MS = 24LL * 60 * 60 * 1000;

    void inject(platform::mvc::Injector& in);

    // Drops every buff older than a day, then answers the first buff of the room and
    // talent, or none.
    std::shared_ptr<SocialBuff> getBuffForTarget(const std::string& room, const std::string& talent);
    // Takes the buff out of the list and the store, and flushes the store.
    void removeBuff(const std::shared_ptr<SocialBuff>& buff);
    const std::vector<std::shared_ptr<SocialBuff>>& buffs();

private:
    void load();
    void save();
    platform::runtime::LocalStore& store();

    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<platform::runtime::LocalStore> _store;
    std::vector<std::shared_ptr<SocialBuff>> _buffs;
    bool _loaded = false;
};

}  // namespace game
