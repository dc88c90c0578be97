/*
 * Adds the return path to a one-way binding: the base carries source changes to the object, and
 * the subscription made here carries the object's changes to the source.
 */
#include "game/model/binding/BindingDirectionalValue.h"

namespace game {

using platform::core::Value;

BindingDirectionalValue::BindingDirectionalValue(std::shared_ptr<IBindableObject> object,
                                                 std::string uiProperty,
                                                 std::shared_ptr<IBindableObject> source,
                                                 std::string sourceProperty,
                                                 std::shared_ptr<const PropertyConverter> converter)
    : BindingValue(object, std::move(uiProperty), std::move(source), std::move(sourceProperty),
                   std::move(converter)) {
    // The base constructor has already refused a null object and made the first write, so that
    // write is not sent back.
    _objectConnection = object->propertyChangedSignal().add(
        [this](INotifyPropertyChanged*, const std::string& name, const Value& value) {
            if (name != this->uiProperty()) return;
            if (Value::looseEquals(this->source()->property(this->sourceProperty()), value)) return;
            this->source()->setProperty(this->sourceProperty(), value);
        });
}

void BindingDirectionalValue::dispose() {
    // Dropped first, because the base may destroy the source and nothing should be written to it
    // after that.
    _objectConnection.reset();
    BindingValue::dispose();
}

}  // namespace game
