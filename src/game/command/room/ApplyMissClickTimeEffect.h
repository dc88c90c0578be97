#pragma once

#include <memory>

#include "platform/display/Geometry.h"

namespace platform::mvc {
class Injector;
}

namespace game {

class EffectsLayer;

// A penalty for misses: the label with the seconds lost drifts down from the miss.
class ApplyMissClickTimeEffect {
public:
    void inject(platform::mvc::Injector& in);
    void execute(int seconds, platform::display::Point point);

private:
    std::shared_ptr<EffectsLayer> _effectsLayer;
};

}  // namespace game
