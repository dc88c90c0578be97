#pragma once

#include "game/model/binding/IPropertyObject.h"
#include "platform/mvc/Signal.h"

namespace game {

// Announces a source's changes as the target's own, for the properties that the target
// has too (an inventory item re-announces its table record's changes). Both must outlive
// the bridge or its `release`.
class NotifyPropertyBridge {
public:
    NotifyPropertyBridge(INotifyPropertyChanged& source, IBindableObject& target);
    NotifyPropertyBridge(const NotifyPropertyBridge&) = delete;
    NotifyPropertyBridge& operator=(const NotifyPropertyBridge&) = delete;

    void release();

private:
    IBindableObject* _target;
    platform::mvc::ScopedConnection _connection;
};

}  // namespace game
