#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/localNotification/LocalNotifiController.h"
#include "game/model/localNotification/LocalPeriodical.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Liveness.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Clock;
class Random;
}  // namespace platform::core
namespace platform::native {
class LocalNotificationsSdk;
class PushSdk;
}  // namespace platform::native
namespace platform::runtime {
class LocalStore;
}

namespace game {

class EventParams;
class NtfAddNotifyRequest;
class NtfApplyItemEffect;
class NtfInventoryItemAssetAdded;
class NtfQuestCompleted;
class NtfQuestStarted;

// The device's local notifications. Off a desktop, the device's notifications are
// prepared (with the channel "Lumbrix" on Android, and the push registration) once the
// player has enabled them, or at once on Android; until then nothing is scheduled. A
// notification is filed under its kind's id, its texts drawn from the localisation, and
// moved out of the night: one due before 08:00 local time comes at the hour 9 of that
// day. The alarm id of each kind's latest notification is kept in the local store under
// "localNotifi", with `allowed` once notifications are enabled.
//
// When the player is ready the seven offline reminders are set, or, before notifications
// are enabled, NtfAddNotifyRequest asks for the event that enables them. A start opened
// by a tap on a notification is recorded ("open_by_notify", with the kind's name) at the
// next moment the player is ready; a tap while the game runs cancels that notification.
class LocalNotifiControllerImp final : public LocalNotifiController, public IService {
public:
    static constexpr int EARLIEST_HOUR = 8;
    static constexpr int MOVED_TO_HOUR = 9;
    static constexpr const char* STORE_KEY = "localNotifi";
    static constexpr const char* ALLOWED = "allowed";
    static constexpr const char* CHANNEL_ID = "Lumbrix";
    static constexpr const char* CHANNEL_NAME = "Lumbrix Notifications";
    static constexpr const char* CHANNEL_DESCRIPTION = "Local notifications";
    static constexpr const char* OPEN_BY_NOTIFY = "open_by_notify";

    LocalNotifiControllerImp();
    ~LocalNotifiControllerImp() override;

    void inject(platform::mvc::Injector& in);
    // Prepares the device's notifications (see above); again on `requestPermission`.
    void register_() override;
    void remove() override {}

    void addNotifi(const LocalNotification& notification) override;
    void removeNotifi(const std::string& type) override;
    // Enables notifications for good and sets the offline reminders.
    void requestPermission();
    // The game's events that may enable notifications (those not mapped are none).
    struct PermissionEvents {
        std::shared_ptr<NtfInventoryItemAssetAdded> itemReceived;
        std::shared_ptr<NtfApplyItemEffect> itemUsed;
        std::shared_ptr<NtfQuestCompleted> questCompleted;
        std::shared_ptr<NtfQuestStarted> questStarted;
    };
    // Until the event of `trigger` happens (an item received or used, a quest completed or
    // started, its target first), then `requestPermission`. Any other kind of event, or
    // no target, enables nothing.
    void listenForPermission(const EventParams& trigger, const PermissionEvents& events);

    bool isAvailable() const { return _available; }
    bool allowed();
    // The moment a notification due at `epochMs` is shown.
    int64_t shownAt(int64_t epochMs) const;
    // The seven offline reminders, their times taken from the clock at the first use.
    const std::vector<LocalNotification>& periodicalNotification() {
        return _periodical.periodicalNotification(*_clock);
    }

private:
    platform::runtime::LocalStore& store();
    platform::core::Value settings();
    void onPlayerReady();
    void onTouched(int32_t id, bool active);
    void schedulePeriodical();
    void stopListeningForPermission();

    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<platform::native::LocalNotificationsSdk> _sdk;
    std::shared_ptr<platform::native::PushSdk> _push;
    std::shared_ptr<NtfAddNotifyRequest> _ntfAddNotifyRequest;
    std::shared_ptr<platform::runtime::LocalStore> _store;

    bool _available = false;
    LocalPeriodical _periodical;
    // The kind a tap opened the game with, recorded when the player is next ready; an
    // empty name for an id of no kind.
    std::optional<std::optional<std::string>> _openedBy;
    platform::mvc::ScopedConnection _playerReady;
    std::vector<platform::mvc::ScopedConnection> _permissionEvents;
    platform::core::Liveness _life;
};

}  // namespace game
