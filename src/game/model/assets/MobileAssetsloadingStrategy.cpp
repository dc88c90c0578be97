/*
 * Starts asset loading by dispatching one notification, which inject must have filled before load
 * is called.
 */
#include "game/model/assets/MobileAssetsloadingStrategy.h"

#include "game/notify/NtfResourceCheckStarted.h"

namespace game {

void MobileAssetsloadingStrategy::inject(platform::mvc::Injector& in) {
    in.fill(_ntfResourceCheckStarted);
}

void MobileAssetsloadingStrategy::load() {
    _ntfResourceCheckStarted->dispatch();
}

}  // namespace game
