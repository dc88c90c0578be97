#pragma once

#include <string>

#include "platform/core/Value.h"
#include "platform/mvc/Signal.h"

namespace game {

// The one way a model announces its changes: after one of its properties has changed,
// it dispatches itself, the property's name and the new value. Listeners that care about
// one property compare the name.
class INotifyPropertyChanged {
public:
    using PropertyChangedSignal =
        platform::mvc::Signal<INotifyPropertyChanged*, const std::string&, const platform::core::Value&>;

    virtual ~INotifyPropertyChanged() = default;
    virtual PropertyChangedSignal& propertyChangedSignal() = 0;
};

}  // namespace game
