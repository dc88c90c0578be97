#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/binding/BindingValue.h"
#include "game/model/binding/IPropertyObject.h"
#include "game/utils/IDestroyable.h"

namespace game {

class TextItem;

// One text rendered from a template over several model values: each bound value is a
// variable of the template, and `result` is the template rendered with them. Any other
// name reads its variable (the empty text when unset); writing a name stores the
// variable and announces "result" with the new text.
class MultiBinding : public IBindableObject, public IDestroyable {
public:
    explicit MultiBinding(const std::string& format);
    ~MultiBinding() override;

    std::string result() const;
    // Follows `source`'s `propertyName` as the variable `asVarible` (the property's own
    // name when none is given). Gives the multi-binding, so calls chain.
    MultiBinding& bindValue(std::shared_ptr<IBindableObject> source, const std::string& propertyName,
                            std::optional<std::string> asVarible = std::nullopt,
                            std::shared_ptr<const PropertyConverter> converter = {});
    // Disposes its own bindings, last first.
    void destroy() override;

    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }
    bool hasProperty(const std::string&) const override { return true; }
    Value property(const std::string& name) const override;
    void setProperty(const std::string& name, const Value& value) override;

private:
    std::shared_ptr<TextItem> _text;
    Value _variables = Value::object();
    std::vector<std::shared_ptr<BindingValue>> _bindings;
    PropertyChangedSignal _changed;
};

}  // namespace game
