#pragma once

#include <string>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "platform/core/Value.h"

namespace game {

// An object whose properties can be read and written by name, as bindings do.
class IPropertyObject {
public:
    using Value = platform::core::Value;

    virtual ~IPropertyObject() = default;
    virtual bool hasProperty(const std::string& name) const = 0;
    // Absent for a property the object does not have.
    virtual Value property(const std::string& name) const = 0;
    virtual void setProperty(const std::string& name, const Value& value) = 0;
};

// A model that value bindings follow: it announces its changes and gives its properties
// by name.
class IBindableObject : public INotifyPropertyChanged, public virtual IPropertyObject {};

}  // namespace game
