/*
 * Forwards one object's announcements through another's signal: name and value pass unchanged, the
 * target is given as the sender, and names it lacks are dropped.
 */
#include "game/model/binding/NotifyPropertyBridge.h"

namespace game {

NotifyPropertyBridge::NotifyPropertyBridge(INotifyPropertyChanged& source, IBindableObject& target)
    : _target(&target) {
    _connection = source.propertyChangedSignal().add(
        [this](INotifyPropertyChanged*, const std::string& name, const platform::core::Value& value) {
            if (_target && _target->hasProperty(name))
                _target->propertyChangedSignal().dispatch(_target, name, value);
        });
}

// The cleared target makes the handler do nothing even if it is still called.
void NotifyPropertyBridge::release() {
    _connection.reset();
    _target = nullptr;
}

}  // namespace game
