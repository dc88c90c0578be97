#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace platform::core {
class Clock;
}
namespace platform::runtime {
class LocalStore;
}

namespace game {

class LocalNotifiController;

// A friend's help given to one of the player's rooms: what it raises ("money", "exp",
// "energy" or "found"), by how many percent, when it was given (milliseconds since the
// epoch; its local calendar time decides when it runs out) and the helping friend's
// social-network id.
struct SocialBuff {
    SocialBuff(std::string room, std::string kind, double percent, int64_t givenAt, std::string friendId)
        : target(std::move(room)),
          talent(std::move(kind)),
          power(percent),
          timeStamp(givenAt),
          sender(std::move(friendId)) {}

    const std::string target;
    const std::string talent;
    const double power;
    const int64_t timeStamp;
    const std::string sender;
};

// The friend-help buffs of the player's rooms. Each is used once, within a day to the
// minute: at the same minute of the next day it is gone. They live in the local store
// "rur3" under "socialBuffs", an object with one entry {target, talent, power, timeStamp,
// sender} per buff; an entry's key only keeps it apart from the others (its time's text and
// a number), loading reads the values alone, and the list form of earlier builds is read
// and rewritten. While any buff waits, the "room_buff" reminder stands five hours ahead.
class SocialBuffs : public IService {
public:
    static constexpr const char* STORE_KEY = "socialBuffs";

    void inject(platform::mvc::Injector& in);
    // The start: the stored entry made when missing, the buffs read, the expiry check.
    void register_() override;
    void remove() override {}

    // The buffs as they stand, without the expiry check.
    const std::vector<std::shared_ptr<SocialBuff>>& buffs();
    // After the expiry check, the first buff of that room and talent, or none.
    std::shared_ptr<SocialBuff> getBuffForTarget(const std::string& room, const std::string& talent);
    // That buff's power, 0 without one.
    double getPowerForTarget(const std::string& room, const std::string& talent);
    // Removes every buff given before the same minute of yesterday.
    void checkBuffsTime();
    // Stores a buff given now and moves the reminder to the top of the hour five hours ahead.
    std::shared_ptr<SocialBuff> addBuff(const std::string& room, const std::string& talent, double power,
                                        const std::string& sender);
    // Takes the buff out of the list and the store; the last one cancels the reminder.
    void removeBuff(const std::shared_ptr<SocialBuff>& buff);

private:
    void start();
    platform::runtime::LocalStore& store();
    // The stored object, made from the list form or anew when the store holds something else.
    platform::core::Value storedEntries();
    std::string newKey(const platform::core::Value& entries, int64_t timeStamp) const;
    static platform::core::Value entryOf(const SocialBuff& buff);
    static std::shared_ptr<SocialBuff> read(const platform::core::Value& entry);

    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<LocalNotifiController> _notifications;
    std::shared_ptr<platform::runtime::LocalStore> _store;
    std::vector<std::shared_ptr<SocialBuff>> _buffs;
    // The stored entry's key of each buff.
    std::unordered_map<const SocialBuff*, std::string> _keys;
    bool _started = false;
};

}  // namespace game
