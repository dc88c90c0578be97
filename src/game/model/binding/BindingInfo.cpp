#include "game/model/binding/BindingInfo.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "game/model/binding/IBindingTarget.h"
#include "platform/mvc/TypeName.h"

namespace game {

namespace {

// Keyed by the type itself, not its name: two classes of one name (in the anonymous
// namespaces of two files) are two classes with tables of their own.
const BindingDeclarations& declarationsOf(const IBindingTarget& target) {
    static std::unordered_map<std::type_index, std::unique_ptr<const BindingDeclarations>> cache;
    auto& cached = cache[std::type_index(typeid(target))];
    if (!cached) {
        auto table = std::make_unique<BindingDeclarations>();
        target.declareBindings(*table);
        cached = std::move(table);
    }
    return *cached;
}

}  // namespace

BindingInfo::BindingInfo(const IBindingTarget& target) : _className(platform::mvc::demangle(typeid(target))) {
    const BindingDeclarations& table = declarationsOf(target);
    _handlers = table.handlers();
    _members = table.members();
}

std::vector<std::string> BindingInfo::methods() const {
    std::vector<std::string> names;
    names.reserve(_handlers.size());
    for (const auto& handler : _handlers) names.push_back(handler.name);
    return names;
}

const BindingDeclarations::Member* BindingInfo::member(const std::string& name) const {
    for (const auto& m : _members)
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace game
