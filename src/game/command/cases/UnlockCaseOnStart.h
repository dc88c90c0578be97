#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class CommonAssets;

// Once the player's profile is prepared, every case never touched (its record at "")
// becomes "active", each in a case "unlock_case_on_stat" of its own; cases in any other
// state stay as they are. So all new cases open in the list's order.
class UnlockCaseOnStart {
public:
    void inject(platform::mvc::Injector& in);
    void execute();

private:
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<CommonAssets> _commonAssets;
};

}  // namespace game
