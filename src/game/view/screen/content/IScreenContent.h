#pragma once

#include "platform/mvc/Signal.h"

namespace game {

class ScaleType;

// A location's large picture: how it is scaled to its container, and the signal the
// concrete content sends once its artwork is built.
class IScreenContent {
public:
    using ContentReadySignal = platform::mvc::Signal<IScreenContent*>;

    virtual ~IScreenContent() = default;
    virtual const ScaleType& scaleType() const = 0;
    virtual void setScaleType(const ScaleType& type) = 0;
    virtual ContentReadySignal& contentReady() = 0;
};

}  // namespace game
