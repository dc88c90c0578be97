#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

class ItemsController;
class PowerUP;
class PowerUPAsset;
class TriggerOrEmitter;

// The power-ups of the configuration, one per power-up item, built, injected and
// registered when the registry is registered. Each locking group has a trigger that is
// true while any of its members is active. The registry is mapped while a room's enter
// window, its play or the store wants it; without one a used power-up item does nothing.
class PowerUPs : public IActor {
public:
    using Map = std::map<std::shared_ptr<PowerUPAsset>, std::shared_ptr<PowerUP>>;

    static constexpr const char* POWER_UP_TYPE = "powerUP";

    PowerUPs();
    ~PowerUPs() override;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override {}

    // None for a record that is no power-up of the configuration.
    std::shared_ptr<PowerUP> getPowerUP(const std::shared_ptr<PowerUPAsset>& asset) const;
    // The power-up whose record's name is the item name, or none.
    std::shared_ptr<PowerUP> getPowerUpByItem(const std::string& name) const;
    // Made, false, on the first request.
    const std::shared_ptr<TriggerOrEmitter>& getGroupTrigger(const std::string& id);
    const Map& powerUPs() const { return _powerUPs; }

private:
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<ItemsController> _items;
    Map _powerUPs;
    std::map<std::string, std::shared_ptr<TriggerOrEmitter>> _groups;
};

}  // namespace game
