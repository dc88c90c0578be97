#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.h"
#include "platform/mvc/Signal.h"

namespace game {

// Makes the texture of a UI pack from the bytes of its texture member; the outcome is
// one of the two signals.
class ITextureLoader {
public:
    using CompleteSignal = platform::mvc::Signal<std::shared_ptr<platform::display::Texture>>;
    using ErrorSignal = platform::mvc::Signal<std::string>;

    virtual ~ITextureLoader() = default;
    virtual void load(std::vector<uint8_t> bytes) = 0;
    // Stops any work and removes every listener of both signals.
    virtual void clear() = 0;
    virtual CompleteSignal& completeSignal() = 0;
    virtual ErrorSignal& errorSignal() = 0;
};

}  // namespace game
