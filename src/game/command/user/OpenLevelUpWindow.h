#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class WindowsList;

// Hands a new player level-up window to the windows list, which shows it over the city
// map (or a friend's map) as soon as no other window holds the screen.
class OpenLevelUpWindow {
public:
    void inject(platform::mvc::Injector& in);
    void execute();

private:
    std::shared_ptr<WindowsList> _windowsList;
};

}  // namespace game
