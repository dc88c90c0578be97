#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/model/binding/UIEventSignal.h"

namespace game {

class IBindingTarget;

// What a binding target class (a mediator) declares, filled once per class:
// - "UIBinding" handlers: a method named after a UI item and one of its events
//   (`btn_ok_onClick`), connected to that event when the binding is mapped;
// - members: methods named after a UI item and one of its callback slots
//   (`items_listbox_createListItem`), stored into that slot.
class BindingDeclarations {
public:
    struct Handler {
        std::string name;
        // False when the method takes other arguments than the signal gives.
        std::function<bool(IBindingTarget&, const UIEventSignal&, platform::mvc::Connection&)> connect;
    };
    struct Member {
        std::string name;
        // The method bound to the target, as a function.
        std::function<std::any(IBindingTarget&)> function;
    };

    template <class T, class... Args>
    void binding(std::string name, void (T::*method)(Args...)) {
        _handlers.push_back(
            {std::move(name),
             [method](IBindingTarget& target, const UIEventSignal& signal, platform::mvc::Connection& out) {
                 T* self = &dynamic_cast<T&>(target);
                 std::function<void(const std::decay_t<Args>&...)> call =
                     [self, method](const std::decay_t<Args>&... args) { (self->*method)(args...); };
                 return signal.template connect<Args...>(std::move(call), out);
             }});
    }

    template <class T, class R, class... Args>
    void member(std::string name, R (T::*method)(Args...)) {
        _members.push_back({std::move(name), [method](IBindingTarget& target) {
                                T* self = &dynamic_cast<T&>(target);
                                return std::any(std::function<R(std::decay_t<Args>...)>(
                                    [self, method](std::decay_t<Args>... args) -> R {
                                        return (self->*method)(std::move(args)...);
                                    }));
                            }});
    }

    const std::vector<Handler>& handlers() const { return _handlers; }
    const std::vector<Member>& members() const { return _members; }

private:
    std::vector<Handler> _handlers;
    std::vector<Member> _members;
};

}  // namespace game
