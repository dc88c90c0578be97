#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class CaseProfile;
class CurrentScreen;
class PlayerProfileAsset;
class UserLevel;

// Each loaded case shows its first screen: the player's room when the profile's rule
// "level" is met (the player's level at least its value; a value that is no number
// counts 0), else the city map. The tutorial controller is asked for first, so that the
// tutorials are built and started while the preload screen is still current.
class ShowCase {
public:
    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<CaseProfile>& caseProfile);

private:
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<PlayerProfileAsset> _playerProfile;
    platform::mvc::Injector* _injector = nullptr;
};

}  // namespace game
