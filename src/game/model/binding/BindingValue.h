#pragma once

#include <memory>
#include <string>

#include "game/model/binding/AbstractBindingValue.h"
#include "game/model/binding/PropertyConverter.h"

namespace game {

// The one-way binding: at once and at every announced change of the source property, the
// source's current value (read from the source, through the converter) is written into
// the object's property, unless the object already holds a loosely equal value.
class BindingValue : public AbstractBindingValue {
public:
    BindingValue(std::shared_ptr<IPropertyObject> object, std::string uiProperty,
                 std::shared_ptr<IBindableObject> source, std::string sourceProperty,
                 std::shared_ptr<const PropertyConverter> converter = {});

    const std::shared_ptr<IPropertyObject>& object() const { return _object; }
    const std::string& uiProperty() const { return _uiProperty; }

protected:
    void sourceChanged() override;

private:
    std::shared_ptr<IPropertyObject> _object;
    std::string _uiProperty;
    std::shared_ptr<const PropertyConverter> _converter;
};

}  // namespace game
