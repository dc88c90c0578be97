#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/model/binding/IPropertyObject.h"

namespace game {

// A model's values by name, for value bindings: each property is read through its
// getter, and the model's announcements of those properties are passed on as this
// object's own. It keeps the model alive while a binding holds it.
class ModelPropertySource final : public IBindableObject {
public:
    using Getter = std::function<Value()>;

    ModelPropertySource(std::shared_ptr<INotifyPropertyChanged> model, std::map<std::string, Getter> getters);

    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }
    bool hasProperty(const std::string& name) const override { return _getters.count(name) != 0; }
    Value property(const std::string& name) const override;
    // The model's values are its own to change.
    void setProperty(const std::string&, const Value&) override {}

private:
    std::shared_ptr<INotifyPropertyChanged> _model;
    std::map<std::string, Getter> _getters;
    PropertyChangedSignal _changed;
    platform::mvc::ScopedConnection _connection;
};

}  // namespace game
