#include "game/command/room/openPowerUpsWindowComand.h"

#include "game/model/powerUPs/PowerUPs.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/windows/room/EnterHogWindowView.h"
#include "platform/core/Log.h"

namespace game {

void openPowerUpsWindowComand::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_windowsList);
}

void openPowerUpsWindowComand::execute(const std::shared_ptr<PlayRoomProfile>& profile) {
    if (!profile) return;
    if (!_injector->hasMapping<PowerUPs>())
        platform::core::Log::info("room: no power-up registry yet; the enter window of " +
                                  profile->roomName() + " opens without one");
    _windowsList->addWindow(std::make_shared<EnterHogWindowView>(profile));
}

}  // namespace game
