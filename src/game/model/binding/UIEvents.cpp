/*
 * Builds the event and callback lists of a UI item's class. The constructor fetches the class's
 * member table, which declarationsOf fills through declareUIMembers on first use and then shares
 * among items of that class. Every entry is wrapped in an info object that checks its access.
 */
#include "game/model/binding/UIEvents.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "game/model/binding/UIItem.h"
#include "game/model/text/Formatter.h"
#include "platform/core/Error.h"
#include "platform/mvc/TypeName.h"

namespace game {

namespace {

// Keyed by the type itself: two classes of one name are two classes.
const UIMemberTable& declarationsOf(const UIItem& item) {
    static std::unordered_map<std::type_index, std::unique_ptr<const UIMemberTable>> cache;
    auto& cached = cache[std::type_index(typeid(item))];
    if (!cached) {
        // The table is stored only once filled: if a declaration throws, the slot stays null and
        // the next item of the class tries again.
        auto table = std::make_unique<UIMemberTable>();
        item.declareUIMembers(*table);
        cached = std::move(table);
    }
    return *cached;
}

}  // namespace

UIEvenInfo::UIEvenInfo(const std::string& className, UIMemberTable::Event event) : _event(std::move(event)) {
    if (_event.access != UIMemberTable::Access::ReadOnly)
        throw platform::core::Error(
            Formatter::format("%s:%s access must be readonly", className, _event.name));
}

UICallbackInfo::UICallbackInfo(const std::string& className, UIMemberTable::Callback callback)
    : _callback(std::move(callback)) {
    if (_callback.access != UIMemberTable::Access::WriteOnly)
        throw platform::core::Error(
            Formatter::format("%s:%s access must be writeonly", className, _callback.name));
}

UIEvents::UIEvents(const UIItem& item) : _className(platform::mvc::demangle(typeid(item))) {
    const UIMemberTable& table = declarationsOf(item);
    // One entry with the wrong access throws out of the constructor, so a class binds with all its
    // members or not at all.
    for (const auto& event : table.events()) _events.emplace_back(_className, event);
    for (const auto& callback : table.callbacks()) _callbacks.emplace_back(_className, callback);
}

}  // namespace game
