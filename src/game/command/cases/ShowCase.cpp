/*
 * Builds the tutorial controller if it is mapped, then compares the player's level with the
 * profile's opening rule to choose the first location.
 */
#include "game/command/cases/ShowCase.h"

#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/tutorials/TutorialController.h"

namespace game {

void ShowCase::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_currentScreen, _userLevel);
    // Optional: without a profile the pointer stays null and the map is chosen.
    if (in.hasMapping<PlayerProfileAsset>()) in.fill(_playerProfile);
}

void ShowCase::execute(const std::shared_ptr<CaseProfile>&) {
    // The tutorials are built, and the first starts checked, before the first screen.
    if (_injector->hasMapping<TutorialController>()) _injector->getInstance<TutorialController>();
    // The null check comes first, since the rule is read through the profile. With an opening
    // value of 5, level 5 already enters the room.
    const bool playerRoom =
        _playerProfile && _playerProfile->playerRoomOpenType() == "level" &&
        _userLevel->level() >= platform::core::Value(_playerProfile->playerRoomOpenValue()).toInt32();
    _currentScreen->changeLocation(playerRoom ? LocationType::PLAYER_ROOM : LocationType::MAP);
}

}  // namespace game
