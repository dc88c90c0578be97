#pragma once

#include <any>
#include <memory>

#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

// The base of the small controllers that bring a clip of a UI pack to life by finding
// its children by name. Each kind sends its own payload on the one signal.
class BaseController {
public:
    using PropertyChangedSignal = platform::mvc::Signal<const std::any&>;

    explicit BaseController(std::shared_ptr<platform::display::DisplayObjectContainer> clip);
    virtual ~BaseController() = default;
    BaseController(const BaseController&) = delete;
    BaseController& operator=(const BaseController&) = delete;

    virtual PropertyChangedSignal& propertyChangedSignal() { return _propertyChanged; }
    // Takes every listener off the signal; a kind also undoes its own listening.
    virtual void destroy();

protected:
    const std::shared_ptr<platform::display::DisplayObjectContainer>& clip() const { return _clip; }

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _clip;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
