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
    static constexpr Type CRAFT_DONE{"craft_done", 9};

    // The type of that name, or none.
    static const Type* find(const std::string& name);
};

// Schedules the device's local notifications: at most one pending of each type.
class LocalNotifiController {
public:
    virtual ~LocalNotifiController() = default;
    // Replaces the pending notification of the type by this one.
    virtual void addNotifi(const LocalNotification& notification) = 0;
    // Cancels the pending notification of the type.
    virtual void removeNotifi(const std::string& type) = 0;
};

}  // namespace game
