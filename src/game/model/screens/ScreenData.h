#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "platform/core/Value.h"
#include "platform/mvc/TypeName.h"

namespace game {

// What a location change carries to its screen: nothing, a plain value (a room's name, a
// friend's record with its "id"), or a model object (the town record, a map location, an
// interview, the map's placement clip). Two data are equal when both are none, when they
// hold the same object, or when their values are loosely equal.
class ScreenData {
public:
    ScreenData() = default;
    ScreenData(platform::core::Value value) : _value(std::move(value)) {}
    template <class T>
    ScreenData(std::shared_ptr<T> object)
        : _object(std::move(object)), _type(typeid(T)), _typeName(&platform::mvc::typeName<T>()) {
        if (!_object) _type = typeid(void);
    }

    bool isNone() const { return !_object && _value.isNullish(); }
    const platform::core::Value& value() const { return _value; }
    // The object when it was given as a T, else none.
    template <class T>
    std::shared_ptr<T> object() const {
        if (!_object || _type != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(std::const_pointer_cast<void>(_object));
    }
    bool hasObject() const { return static_cast<bool>(_object); }

    bool equals(const ScreenData& other) const;
    // "null" for none, the value's text, or the object's class name.
    std::string toString() const;

private:
    platform::core::Value _value;
    std::shared_ptr<const void> _object;
    std::type_index _type = typeid(void);
    const std::string* _typeName = nullptr;
};

}  // namespace game
