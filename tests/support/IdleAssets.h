#pragma once

#include "game/model/assets/download/Assets.h"
#include "game/utils/trigger/Trigger.h"

namespace testsupport {

// An asset loader stand-in that never works in the background: no progress, the trigger
// never set. Test loaders derive from it and say what becomes of refers and requests.
class IdleAssets : public game::Assets {
public:
    bool isWorking() const override { return false; }
    bool isBackgroundWorking() const override { return false; }
    double currentProgressTotal() const override { return 0; }
    double currentProgress() override { return 0; }
    game::Trigger& trigger() override { return _trigger; }
    bool triggerValue() const override { return false; }
    TriggerSignal& triggerSignal() override { return _trigger.triggerSignal(); }

private:
    game::Trigger _trigger;
};

}  // namespace testsupport
