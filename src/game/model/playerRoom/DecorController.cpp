/*
 * Creates the apartment's pieces from the configuration and reacts to what they announce. A
 * finished upgrade may bring the full-comfort reward and raises the indicator unless the player is
 * in the room; a newly available one raises it once the room's opening level is reached. Comfort
 * is summed afresh from the pieces on each request, so nothing has to be kept in step with their
 * levels. Registration must come before the queries, which otherwise see an empty list.
 */
#include "game/model/playerRoom/DecorController.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "game/asset/common/playerRoom/ComfortLevelAsset.h"
#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/playerRoom/DecorWindows.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/notify/NtfDecorIndicatorChanged.h"
#include "game/notify/NtfDecorNewUpgradeAvailable.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/extensions/actor/ActorInjector.h"

namespace game {

// The profile, buffs, screen and windows are optional: each is tested for null where it is used,
// and its part of the reaction is skipped or given a default.
void DecorController::inject(platform::mvc::Injector& in) {
    in.fill(_commonAssets, _actorInjector, _userLevel, _ntfIndicator, _ntfComplete, _ntfNewUpgrade);
    fillIfMapped(in, _playerProfile);
    fillIfMapped(in, _buffs);
    fillIfMapped(in, _currentScreen);
    fillIfMapped(in, _windows);
}

void DecorController::register_() {
    // Heard before any piece is made: a piece completes an upgrade that ended while the
    // game was closed as it registers.
    _onComplete =
        _ntfComplete->add([this](const std::shared_ptr<Decor>& decor) { onUpgradeComplete(decor); });
    _onNewUpgrade = _ntfNewUpgrade->add([this](const std::shared_ptr<Decor>&) { onNewUpgradeAvailable(); });
    const auto assets = _commonAssets->decorAssetList();
    if (!assets) return;
    _registering = true;
    for (const auto& record : assets->list()) {
        const auto asset = std::dynamic_pointer_cast<DecorAsset>(record);
        if (!asset) continue;
        const auto decor = std::make_shared<Decor>(asset);
        // Listed before it registers, so a piece that announces something during registration is
        // already part of the list.
        _decors.push_back(decor);
        _actorInjector->registerActor(decor);
    }
    _registering = false;
    // The flag is down by now, so these calls run the full reaction instead of queueing again. The
    // exchange empties the member and leaves the loop a list of its own.
    for (const auto& decor : std::exchange(_completedWhileRegistering, {})) onUpgradeComplete(decor);
}

// Listening ends first, so nothing announced while the pieces are taken down can reach this
// object.
void DecorController::remove() {
    _onComplete.reset();
    _onNewUpgrade.reset();
    for (const auto& decor : _decors) decor->remove();
    _decors.clear();
}

std::vector<std::shared_ptr<Decor>> DecorController::activeDecors() const {
    std::vector<std::shared_ptr<Decor>> active;
    std::copy_if(_decors.begin(), _decors.end(), std::back_inserter(active),
                 [](const auto& decor) { return decor->unlocked(); });
    return active;
}

std::shared_ptr<Decor> DecorController::decorInUpgradeProgress() const {
    const auto found = std::find_if(_decors.begin(), _decors.end(),
                                    [](const auto& decor) { return decor->isUpgradeInProgress(); });
    return found == _decors.end() ? nullptr : *found;
}

// Summed in 64 bits and clamped at the end, so large configured values cannot overflow on the way.
// A piece whose current level has no record adds nothing.
int32_t DecorController::currentComfort() const {
    int64_t comfort = 0;
    for (const auto& decor : _decors) {
        if (!decor->unlocked()) continue;
        if (const auto level = decor->getCurrentLevelAsset()) comfort += level->comfortCount();
    }
    return static_cast<int32_t>(std::clamp<int64_t>(comfort, INT32_MIN, INT32_MAX));
}

// Level 1 is the answer when no comfort levels are configured.
int32_t DecorController::currentComfortLevel() const {
    const auto levels = _commonAssets->comfortLevels();
    return levels ? levels->levelForComfort(currentComfort()) : 1;
}

int32_t DecorController::maxComfort() const {
    const auto levels = _commonAssets->comfortLevels();
    const auto last = levels ? levels->getMaxLevel() : nullptr;
    return last ? last->comfortCount() : 0;
}

std::shared_ptr<ComfortLevelAsset> DecorController::getComfortLevelAsset(int32_t level) const {
    const auto levels = _commonAssets->comfortLevels();
    return levels ? levels->getLevelAsset(level) : nullptr;
}

void DecorController::setIndicator() {
    // Repeated calls stay silent, so listeners hear only real changes; clearing works the same
    // way.
    if (_indicator) return;
    _indicator = true;
    _ntfIndicator->dispatch(true);
}

void DecorController::clearIndicator() {
    if (!_indicator) return;
    _indicator = false;
    _ntfIndicator->dispatch(false);
}

int32_t DecorController::playerRoomOpenValue() const {
    const std::string text = _playerProfile ? _playerProfile->playerRoomOpenValue() : std::string("1");
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // No character was consumed, so the text has no leading number: "abc" gives 1, while "7x"
    // gives 7.
    if (end == text.c_str()) return 1;
    return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

void DecorController::onNewUpgradeAvailable() {
    if (_userLevel->level() >= playerRoomOpenValue()) setIndicator();
}

void DecorController::onUpgradeComplete(const std::shared_ptr<Decor>& decor) {
    // A completion found while the pieces register waits for the full comfort test until
    // every piece is in.
    if (_registering) {
        _completedWhileRegistering.push_back(decor);
        return;
    }
    // The sum is compared only when the finished piece is at its own last level, and it must equal
    // the last bound exactly: with a bound of 500, a sum of 500 grants the buff and 480 does not.
    if (decor->isMaxLevel() && currentComfort() == maxComfort()) {
        if (_buffs) _buffs->addNewBuff(MAX_COMFORT_BUFF);
        if (_windows) _windows->openMaxComfort();
    }
    // Without a known screen the player counts as outside the room, so the indicator is raised.
    const bool inRoom = _currentScreen && _currentScreen->locationType() == LocationType::PLAYER_ROOM;
    if (!inRoom) setIndicator();
}

}  // namespace game
