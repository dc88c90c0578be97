/*
 * Keeps template variables that its bindings write and a view reads back as one text. A source
 * change arrives through setProperty, which stores the variable, renders the template and
 * announces the outcome.
 */
#include "game/model/binding/MultiBinding.h"

#include "game/model/assets/text/TextItemImpl.h"

namespace game {

using platform::core::Value;

MultiBinding::MultiBinding(const std::string& format) : _text(std::make_shared<TextItemImpl>(format)) {}

MultiBinding::~MultiBinding() {
    destroy();
}

std::string MultiBinding::result() const {
    return _text->renderEx(_variables);
}

MultiBinding& MultiBinding::bindValue(std::shared_ptr<IBindableObject> source,
                                      const std::string& propertyName, std::optional<std::string> asVarible,
                                      std::shared_ptr<const PropertyConverter> converter) {
    // The bindings belong to this object and go with it, so they do not own it.
    const std::shared_ptr<IPropertyObject> self(std::shared_ptr<void>(), this);
    // A new binding writes its value at once through setProperty, so the variable is filled
    // without waiting for a change, unless it already reads loosely equal.
    _bindings.push_back(std::make_shared<BindingValue>(
        self, asVarible.value_or(propertyName), std::move(source), propertyName, std::move(converter)));
    return *this;
}

void MultiBinding::destroy() {
    while (!_bindings.empty()) {
        // Taken off the list before it is disposed, so the list never holds a disposed binding.
        const auto binding = std::move(_bindings.back());
        _bindings.pop_back();
        binding->dispose();
    }
}

Value MultiBinding::property(const std::string& name) const {
    // This name is taken: a variable called result cannot be read back here.
    if (name == "result") return result();
    const Value* variable = _variables.find(name);
    return variable ? *variable : Value("");
}

void MultiBinding::setProperty(const std::string& name, const Value& value) {
    _variables.set(name, value);
    const Value text = result();
    _changed.dispatch(this, "result", text);
}

}  // namespace game
