#pragma once

#include <cstdint>
#include <string>

namespace game {

// A notification the device shows at a given time: its type and its time in ms since
// the epoch.
struct LocalNotification {
    std::string type;
    double date = 0;
};

// The types of local notifications, each with the number the device files it under.
struct LocalNotificationsTypes {
    struct Type {
        const char* name;
        int32_t id;
    };
    static constexpr Type REWARD_AFTER_COMPLETE{"reward_after_complete", 13};
};

// Schedules the device's local notifications.
class LocalNotifiController {
public:
    virtual ~LocalNotifiController() = default;
    virtual void addNotifi(const LocalNotification& notification) = 0;
};

}  // namespace game
