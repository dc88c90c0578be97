#pragma once

#include "game/model/powerUPs/ItemPowerUpImpl.h"

namespace game {

class NtfFlashLightPowerUpActivated;
class OpenedRoom;

// The flashlight: lifts the night darkness for the record's time span.
class FlashPowerUPImpl : public ItemPowerUpImpl {
public:
    using ItemPowerUpImpl::ItemPowerUpImpl;

    void inject(platform::mvc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<NtfFlashLightPowerUpActivated> _ntfActivated;
};

}  // namespace game
