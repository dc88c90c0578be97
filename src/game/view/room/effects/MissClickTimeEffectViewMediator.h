#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class MissClickTimeEffectView;

// Moves the penalty label down a unit every 1000 / 34 ms, 50 times, then takes it off
// the effects layer.
class MissClickTimeEffectViewMediator : public UIControlMediator {
public:
    static constexpr double TICK_MS = 1000.0 / 34;
    static constexpr int TICKS = 50;

    ~MissClickTimeEffectViewMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;

private:
    void tick();

    std::shared_ptr<MissClickTimeEffectView> _effect;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    platform::runtime::EventLoop::Handle _timer = 0;
    int _ticks = 0;
};

}  // namespace game
