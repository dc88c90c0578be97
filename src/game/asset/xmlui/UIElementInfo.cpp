#include "game/asset/xmlui/UIElementInfo.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "game/model/binding/UIItem.h"
#include "platform/display/DisplayObject.h"

namespace game {

namespace {

// The post-construct methods of each class, read at its first object. Class declarations
// never change during a run, so the table only grows. Keyed by the type itself: two
// classes of one name are two classes.
const UIPostConstructTable& methodsOf(const platform::display::DisplayObject& object) {
    static std::unordered_map<std::type_index, UIPostConstructTable> cache;
    const std::type_index type(typeid(object));
    auto found = cache.find(type);
    if (found == cache.end()) {
        UIPostConstructTable table;
        if (const auto* declaring = dynamic_cast<const UIPostConstructDeclaring*>(&object))
            declaring->declareUIPostConstruct(table);
        found = cache.emplace(type, std::move(table)).first;
    }
    return found->second;
}

}  // namespace

void UIPostConstructTable::add(const std::string& name,
                               std::function<void(platform::display::DisplayObject&, const Element&)> call) {
    for (Method& method : _methods)
        if (method.name == name) {
            method.call = std::move(call);
            return;
        }
    _methods.push_back({name, std::move(call)});
}

UIElementInfo::UIElementInfo(std::shared_ptr<platform::display::DisplayObject> object)
    : _object(std::move(object)), _uiItem(std::dynamic_pointer_cast<UIItem>(_object)) {}

void UIElementInfo::runUIPostConstruct(const std::shared_ptr<UILibraryElementAsset>& element) const {
    for (const auto& method : methodsOf(*_object).methods()) method.call(*_object, element);
}

}  // namespace game
