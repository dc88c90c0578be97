#pragma once

#include "game/model/binding/INotifyPropertyChanged.h"

namespace game {

// The time left until the daily quests reset, announced as the property "remainingTime"
// whenever it changes. The service that counts it registers itself under this contract.
class DailyQuestTimer : public INotifyPropertyChanged {
public:
    static constexpr const char* REMAINING_TIME = "remainingTime";

    // Milliseconds until the next daily reset; never below 0.
    virtual double remainingTime() const = 0;
};

}  // namespace game
