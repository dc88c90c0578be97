#pragma once

#include <tuple>
#include <utility>

namespace game {

// A callback with bound trailing arguments: Delegate(f, 7) called with (1, 2) calls
// f(1, 2, 7) and gives nothing back. Used to pass an argument to a timer or a
// completion callback.
template <class Func, class... AdditArgs>
class Delegate {
public:
    explicit Delegate(Func func, AdditArgs... additArgs)
        : _func(std::move(func)), _additArgs(std::move(additArgs)...) {}

    template <class... Args>
    void operator()(Args&&... args) const {
        std::apply([&](const AdditArgs&... addit) { _func(std::forward<Args>(args)..., addit...); },
                   _additArgs);
    }

private:
    Func _func;
    std::tuple<AdditArgs...> _additArgs;
};

template <class Func, class... AdditArgs>
Delegate(Func, AdditArgs...) -> Delegate<Func, AdditArgs...>;

}  // namespace game
