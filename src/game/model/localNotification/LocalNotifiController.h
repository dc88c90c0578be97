#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::core {
class Random;
}

namespace game {

// A kind of notification: `name` keys its texts and its stored alarm, `chanel` is the id
// the device files it under (one for each kind).
struct LocalNotificationType {
    const char* name;
    int32_t chanel;
};

// The kinds of notifications the game shows.
struct LocalNotificationsTypes {
    static constexpr LocalNotificationType OFFLINE_HALF_DAY{"offline_12_h", 1};
    static constexpr LocalNotificationType OFFLINE_DAY{"offline_24_h", 2};
    static constexpr LocalNotificationType OFFLINE_ONE_AND_HALF{"offline_36_h", 3};
    static constexpr LocalNotificationType OFFLINE_SMALL{"offine_small", 4};
    static constexpr LocalNotificationType OFFLINE_WEEK{"offine_week", 5};
    static constexpr LocalNotificationType OFFLINE_TWO_WEEK{"offine_two_week", 6};
    static constexpr LocalNotificationType OFFLINE_MOUTH{"offine_mouth", 7};
    static constexpr LocalNotificationType FULL_ENERGY{"full_energy", 8};
    static constexpr LocalNotificationType CRAFT_DONE{"craft_done", 9};
    static constexpr LocalNotificationType HAVE_GIFT{"have_gift", 10};
    static constexpr LocalNotificationType FRIEND_HELP{"friend_help", 11};
    static constexpr LocalNotificationType ROOM_BUFF{"room_buff", 12};
    static constexpr LocalNotificationType REWARD_AFTER_COMPLETE{"reward_after_complete", 13};
    static constexpr LocalNotificationType DECOR_UPGRADE_COMPLETE{"decor_upgrade_complete", 14};

    static const std::vector<const LocalNotificationType*>& all();
    // The kind of that name, or none.
    static const LocalNotificationType* find(const std::string& name);
    // The name of the kind with that id, or none.
    static std::optional<std::string> selectionNotification(int32_t id);
};

// A notification the device shows: its kind's name and its time in ms since the epoch.
struct LocalNotification {
    // Texts by key; a missing one holds "no key found ".
    using Texts = std::function<std::string(const std::string& key)>;

    std::string type;
    double date = 0;

    // "notification/<name>/title" and "notification/<name>/text".
    std::string titleKey() const;
    std::string messageKey() const;
    // One title and text drawn with equal chances from the base pair and the numbered
    // variants 1, 2, ... that follow it up to the first with a text missing.
    std::pair<std::string, std::string> randomPushMessage(const Texts& texts,
                                                          platform::core::Random& random) const;
};

// Schedules the device's local notifications: at most one pending of each kind.
class LocalNotifiController {
public:
    virtual ~LocalNotifiController() = default;
    // Replaces the pending notification of the kind by this one.
    virtual void addNotifi(const LocalNotification& notification) = 0;
    // Cancels the pending notification of the kind.
    virtual void removeNotifi(const std::string& type) = 0;
};

}  // namespace game
