#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class ActorInjector;
class Buffs;
class CommonAssets;
class ComfortLevelAsset;
class CurrentScreen;
class Decor;
class DecorWindows;
class NtfDecorIndicatorChanged;
class NtfDecorNewUpgradeAvailable;
class NtfDecorUpgradeComplete;
class PlayerProfileAsset;
class UserLevel;

// Every decor piece of the apartment, one for each configured piece in the configuration's
// order, made at registration (which completes upgrades that ended while the game was
// closed). It answers whether an upgrade may start (one at a time), sums the comfort of
// the unlocked pieces' reached levels, grants the full-comfort buff with its window, and
// keeps the indicator that tells the map's corner button something waits in the
// apartment (in memory only; announced on each change).
class DecorController final : public IService {
public:
    static constexpr const char* MAX_COMFORT_BUFF = "buff_player_room_1";

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    const std::vector<std::shared_ptr<Decor>>& decors() const { return _decors; }
    // The unlocked pieces: those placed in the room and counted for comfort.
    std::vector<std::shared_ptr<Decor>> activeDecors() const;
    bool canStartNewUpgrade() const { return !decorInUpgradeProgress(); }
    // The first piece being upgraded, or none.
    std::shared_ptr<Decor> decorInUpgradeProgress() const;

    int32_t currentComfort() const;
    // From 1: the comfort level whose bound first reaches the comfort, held to the last
    // level when the comfort passes every bound.
    int32_t currentComfortLevel() const;
    // The last comfort level's bound.
    int32_t maxComfort() const;
    std::shared_ptr<ComfortLevelAsset> getComfortLevelAsset(int32_t level) const;

    bool indicator() const { return _indicator; }
    void setIndicator();
    void clearIndicator();

    // The room's opening level: the leading whole number of the profile's text ("1.2"
    // reads 1; no number reads 1).
    int32_t playerRoomOpenValue() const;

private:
    void onUpgradeComplete(const std::shared_ptr<Decor>& decor);
    void onNewUpgradeAvailable();

    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<ActorInjector> _actorInjector;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<PlayerProfileAsset> _playerProfile;
    std::shared_ptr<NtfDecorIndicatorChanged> _ntfIndicator;
    std::shared_ptr<NtfDecorUpgradeComplete> _ntfComplete;
    std::shared_ptr<NtfDecorNewUpgradeAvailable> _ntfNewUpgrade;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<DecorWindows> _windows;

    std::vector<std::shared_ptr<Decor>> _decors;
    std::vector<std::shared_ptr<Decor>> _completedWhileRegistering;
    bool _registering = false;
    bool _indicator = false;
    platform::mvc::ScopedConnection _onComplete;
    platform::mvc::ScopedConnection _onNewUpgrade;
};

}  // namespace game
