#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/binding/IPropertyObject.h"
#include "game/utils/IDestroyable.h"

namespace bindingtest {

using platform::core::Value;

// A model with named properties that announces each write, and counts the writes it
// receives from outside.
class Model : public game::IBindableObject {
public:
    Model(std::map<std::string, Value> values = {}) : _values(std::move(values)) {}

    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }
    bool hasProperty(const std::string& name) const override { return _values.count(name) > 0; }
    Value property(const std::string& name) const override {
        const auto it = _values.find(name);
        return it == _values.end() ? Value() : it->second;
    }
    void setProperty(const std::string& name, const Value& value) override {
        ++writes[name];
        set(name, value);
    }

    // The model's own change: stores and announces.
    void set(const std::string& name, const Value& value) {
        _values[name] = value;
        _changed.dispatch(this, name, value);
    }
    // Announces without changing anything.
    void announce(const std::string& name) { _changed.dispatch(this, name, property(name)); }

    std::map<std::string, int> writes;

private:
    std::map<std::string, Value> _values;
    PropertyChangedSignal _changed;
};

// A model that is also destroyable, to see who destroys it.
class DestroyableModel : public Model, public game::IDestroyable {
public:
    using Model::Model;
    void destroy() override { ++destroyed; }
    int destroyed = 0;
};

}  // namespace bindingtest
