#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/model/binding/UIEventSignal.h"

namespace game {

class UIItem;

// What a UI item class declares for name-based binding, filled once per class:
// - "UIEvent": an event the item dispatches, read through a signal (`onClick` of buttons);
// - "UICallback": a slot the item calls, written with a function (`createListItem` of list
//   boxes).
// An event must be read-only and a slot write-only; a member that the class also lets
// callers replace, or read back, is declared with ReadWrite and refused when bound.
class UIMemberTable {
public:
    enum class Access { ReadOnly, WriteOnly, ReadWrite };

    struct Event {
        std::string name;
        Access access;
        std::function<UIEventSignal(UIItem&)> signal;
    };
    struct Callback {
        std::string name;
        Access access;
        // Stores a function made by a binding target (see BindingDeclarations::member);
        // false when it is not a function of the slot's type.
        std::function<bool(UIItem&, const std::any&)> store;
    };

    template <class Item, class... Args>
    void uiEvent(std::string name, platform::mvc::Signal<Args...>& (Item::*getter)(),
                 Access access = Access::ReadOnly) {
        _events.push_back({std::move(name), access, [getter](UIItem& item) {
                               return UIEventSignal((dynamic_cast<Item&>(item).*getter)());
                           }});
    }

    template <class Item, class R, class... Args>
    void uiCallback(std::string name, void (Item::*setter)(std::function<R(Args...)>),
                    Access access = Access::WriteOnly) {
        _callbacks.push_back({std::move(name), access, [setter](UIItem& item, const std::any& function) {
                                  using Stored = std::function<R(std::decay_t<Args>...)>;
                                  const auto* call = std::any_cast<Stored>(&function);
                                  if (!call) return false;
                                  (dynamic_cast<Item&>(item).*
                                   setter)([f = *call](Args... args) -> R { return f(args...); });
                                  return true;
                              }});
    }

    const std::vector<Event>& events() const { return _events; }
    const std::vector<Callback>& callbacks() const { return _callbacks; }

private:
    std::vector<Event> _events;
    std::vector<Callback> _callbacks;
};

}  // namespace game
