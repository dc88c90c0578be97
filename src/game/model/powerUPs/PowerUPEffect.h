#pragma once

#include <memory>
#include <vector>

#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

class PowerUPAsset;
class StatList;
class StatModifier;

// The stat modifiers of a power-up record, on their stats while the effect is registered.
class PowerUPEffect : public IActor {
public:
    explicit PowerUPEffect(std::shared_ptr<PowerUPAsset> asset);
    ~PowerUPEffect() override;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

private:
    std::shared_ptr<PowerUPAsset> _asset;
    std::shared_ptr<StatList> _statList;
    std::vector<std::shared_ptr<StatModifier>> _modifiers;
};

}  // namespace game
