/*
 * Builds the reminder list from one reading of the clock and then hands out that same list, so
 * every entry is counted from the same minute.
 */
#include "game/model/localNotification/LocalPeriodical.h"

#include "platform/core/Clock.h"

namespace game {

const std::vector<LocalNotification>& LocalPeriodical::periodicalNotification(
    const platform::core::Clock& clock) {
    if (!_list.empty()) return _list;
    platform::core::LocalTime now = clock.toLocal(clock.nowMs());
    now.second = 0;
    now.millisecond = 0;
    struct Step {
        const LocalNotificationType& type;
        int days;
        int hours;
    };
    using T = LocalNotificationsTypes;
    const Step steps[] = {{T::OFFLINE_HALF_DAY, 0, 12},     {T::OFFLINE_DAY, 1, 0},
                          {T::OFFLINE_ONE_AND_HALF, 1, 12}, {T::OFFLINE_SMALL, 3, 0},
                          {T::OFFLINE_WEEK, 7, 0},          {T::OFFLINE_TWO_WEEK, 14, 0},
                          {T::OFFLINE_MOUTH, 30, 0}};
    for (const Step& step : steps) {
        platform::core::LocalTime at = now;
        // The sums are not carried over here: at 18:00 on the 28th, half a day gives hour 30 and
        // the week gives day 35, and fromLocal receives them like that.
        at.day += step.days;
        at.hour += step.hours;
        _list.push_back({step.type.name, static_cast<double>(clock.fromLocal(at))});
    }
    return _list;
}

}  // namespace game
