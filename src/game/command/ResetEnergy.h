#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class UserHealth;
class UserLevel;

// A level rise refills the energy to the new level's maximum when it is below it.
class ResetEnergy {
public:
    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<UserLevel>& level);

private:
    std::shared_ptr<UserHealth> _health;
};

}  // namespace game
