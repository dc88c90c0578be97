/*
 * Listens to a source's change signal and passes on announcements of one property until dispose
 * ends the subscription.
 */
#include "game/model/binding/AbstractBindingValue.h"

#include "game/utils/IDestroyable.h"
#include "game/utils/error/NotImplementsError.h"
#include "platform/core/Error.h"

namespace game {

AbstractBindingValue::AbstractBindingValue(std::shared_ptr<IBindableObject> source,
                                           std::string sourceProperty)
    : _source(std::move(source)), _sourceProperty(std::move(sourceProperty)) {
    // Checked before the source is used for subscribing below.
    if (!_source) throw platform::core::Error("A binding of " + _sourceProperty + " needs a source");
    _connection = _source->propertyChangedSignal().add(
        [this](INotifyPropertyChanged*, const std::string& name, const platform::core::Value&) {
            if (name == _sourceProperty) sourceChanged();
        });
}

void AbstractBindingValue::dispose() {
    if (_disposed) return;
    // Set before destroy runs, so a nested dispose returns at once. The connection is still open
    // during destroy and is dropped after it.
    _disposed = true;
    if (auto* destroyable = dynamic_cast<IDestroyable*>(_source.get())) destroyable->destroy();
    _connection.reset();
}

void AbstractBindingValue::sourceChanged() {
    throw NotImplementsError();
}

}  // namespace game
