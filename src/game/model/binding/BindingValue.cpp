/*
 * Copies a source property to an object through a converter, once at construction and again at
 * each announced change.
 */
#include "game/model/binding/BindingValue.h"

#include "game/model/binding/ObjectPropertyConverter.h"
#include "platform/core/Error.h"

namespace game {

using platform::core::Value;

BindingValue::BindingValue(std::shared_ptr<IPropertyObject> object, std::string uiProperty,
                           std::shared_ptr<IBindableObject> source, std::string sourceProperty,
                           std::shared_ptr<const PropertyConverter> converter)
    : AbstractBindingValue(std::move(source), std::move(sourceProperty)),
      _object(std::move(object)),
      _uiProperty(std::move(uiProperty)),
      _converter(converter ? std::move(converter) : std::make_shared<ObjectPropertyConverter>()) {
    if (!_object) throw platform::core::Error("A binding to " + _uiProperty + " needs an object to write");
    // During construction a derived override would not be reached, and the qualified name makes
    // that plain.
    BindingValue::sourceChanged();
}

void BindingValue::sourceChanged() {
    const Value value = _converter->convert(source()->property(sourceProperty()));
    // Leaving an equal value unwritten spares the object a needless change and helps a two-way
    // binding come to rest.
    if (Value::looseEquals(_object->property(_uiProperty), value)) return;
    _object->setProperty(_uiProperty, value);
}

}  // namespace game
