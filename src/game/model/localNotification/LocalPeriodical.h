#pragma once

#include <vector>

#include "game/model/localNotification/LocalNotifiController.h"

namespace platform::core {
class Clock;
}

namespace game {

// The seven offline reminders, one of each offline kind in id order: half a day, a day,
// a day and a half, three days, a week, two weeks and thirty days after the moment the
// list is first used (local calendar, seconds dropped). The times stay for the list's
// life, so a later scheduling reuses them.
class LocalPeriodical {
public:
    const std::vector<LocalNotification>& periodicalNotification(const platform::core::Clock& clock);

private:
    std::vector<LocalNotification> _list;
};

}  // namespace game
