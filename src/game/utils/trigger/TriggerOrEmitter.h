#pragma once

#include <memory>
#include <vector>

#include "game/utils/trigger/TriggerEmitter.h"

namespace game {

// True when any connected trigger is true; false with none.
class TriggerOrEmitter : public TriggerEmitter {
public:
    explicit TriggerOrEmitter(const std::vector<std::shared_ptr<ITrigger>>& triggers = {});

protected:
    bool combine(const std::vector<std::shared_ptr<ITrigger>>& triggers) const override;
};

}  // namespace game
