#pragma once

#include <memory>
#include <string>

#include "game/model/localNotification/LocalNotifiController.h"
#include "platform/mvc/Injector.h"

namespace platform::core {
class Clock;
}
namespace platform::native {
class LocalNotificationsSdk;
}

namespace game {

// The local notifications through the device's SDK, filed under their type's number. A
// notification due before 08:00 local time is moved to the hour 9 of that day, so that
// none wakes the player. Where the run has no such SDK, nothing is scheduled.
class LocalNotifiControllerImp final : public LocalNotifiController {
public:
    static constexpr int EARLIEST_HOUR = 8;
    static constexpr int MOVED_TO_HOUR = 9;

    void inject(platform::mvc::Injector& in);

    void addNotifi(const LocalNotification& notification) override;
    void removeNotifi(const std::string& type) override;

    // The moment a notification due at `epochMs` is shown.
    int64_t shownAt(int64_t epochMs) const;

private:
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<platform::native::LocalNotificationsSdk> _sdk;
};

}  // namespace game
