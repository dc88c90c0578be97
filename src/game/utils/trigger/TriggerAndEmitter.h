#pragma once

#include <memory>
#include <vector>

#include "game/utils/trigger/TriggerEmitter.h"

namespace game {

// True when every connected trigger is true; false with none.
class TriggerAndEmitter : public TriggerEmitter {
public:
    explicit TriggerAndEmitter(const std::vector<std::shared_ptr<ITrigger>>& triggers = {});

protected:
    bool combine(const std::vector<std::shared_ptr<ITrigger>>& triggers) const override;
};

}  // namespace game
