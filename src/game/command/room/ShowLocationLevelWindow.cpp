/*
 * Pays the level's energy at once and leaves the window to a loop timer; the two are independent,
 * so a room without a level asset, a reward or an energy service still gets its window.
 */
#include "game/command/room/ShowLocationLevelWindow.h"

#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/windows/levelup/LocationLevelUpWindowView.h"
#include "platform/runtime/EventLoop.h"

namespace game {

void ShowLocationLevelWindow::inject(platform::mvc::Injector& in) {
    in.fill(_loop, _windowsList);
    if (in.hasMapping<UserHealth>()) in.fill(_health);
}

void ShowLocationLevelWindow::execute(const std::shared_ptr<PlayRoomProfile>& profile) {
    if (!profile) return;
    const auto level = profile->skillLevelAsset();
    if (level && level->rewardEnergy() > 0 && _health) _health->appedToMaxFlask(level->rewardEnergy());
    // The list outlives the delay within a run; a restart in between ends the loop's timers.
    const std::weak_ptr<WindowsList> windows = _windowsList;
    // The timer owns the profile, so it is still there when the window is made; the command is not
    // captured and may be gone by then.
    _loop->setTimeout(
        [windows, profile] {
            if (const auto list = windows.lock())
                list->addWindow(std::make_shared<LocationLevelUpWindowView>(profile));
        },
        WINDOW_DELAY_MS);
}

}  // namespace game
