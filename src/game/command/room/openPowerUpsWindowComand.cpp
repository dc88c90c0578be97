/*
 * Makes sure a power-up registry is mapped and registered before queuing the enter window for the
 * chosen room; a null profile does neither.
 */
#include "game/command/room/openPowerUpsWindowComand.h"

#include "game/model/powerUPs/PowerUPs.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/windows/WindowsList.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/windows/room/EnterHogWindowView.h"

namespace game {

void openPowerUpsWindowComand::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_windowsList, _actorInjector);
}

void openPowerUpsWindowComand::execute(const std::shared_ptr<PlayRoomProfile>& profile) {
    if (!profile) return;
    // Later openings reuse the registry for as long as its mapping stands, so it is not replaced
    // with each window.
    if (!_injector->hasMapping<PowerUPs>()) {
        auto registry = std::make_shared<PowerUPs>();
        _injector->map<PowerUPs>().toValue(registry);
        _actorInjector->registerActor(registry);
    }
    _windowsList->addWindow(std::make_shared<EnterHogWindowView>(profile));
}

}  // namespace game
