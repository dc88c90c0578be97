#pragma once

#include <cstdint>
#include <memory>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/utils/extensions/actor/IActor.h"

namespace game {

class PowerUPAsset;
class Trigger;

// One power-up of the configuration: its record, whether its effect runs now, and the
// use. The number the player owns is the inventory's; `count` is no count at all.
class PowerUP : public IActor, public virtual INotifyPropertyChanged {
public:
    virtual const std::shared_ptr<PowerUPAsset>& asset() const = 0;
    // True while the power-up's effect runs.
    virtual const std::shared_ptr<Trigger>& activeTrigger() const = 0;
    // Always 0; writing it changes nothing.
    virtual int32_t count() const = 0;
    virtual void setCount(int32_t value) = 0;
    virtual void execute() = 0;
};

}  // namespace game
