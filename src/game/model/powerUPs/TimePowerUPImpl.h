#pragma once

#include "game/model/powerUPs/ItemPowerUpImpl.h"

namespace game {

class NtfOverTimePowerUPActivated;
class OpenedRoom;

// The overtime: adds the seconds of the record's first stat modifier to the countdown.
class TimePowerUPImpl : public ItemPowerUpImpl {
public:
    using ItemPowerUpImpl::ItemPowerUpImpl;

    void inject(platform::mvc::Injector& in) override;
    void execute() override;

    // Seconds; 0 for a record without a modifier.
    double bonusTime() const;

private:
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<NtfOverTimePowerUPActivated> _ntfActivated;
};

}  // namespace game
