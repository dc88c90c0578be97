#pragma once

#include <any>
#include <functional>
#include <tuple>
#include <type_traits>
#include <typeindex>

#include "platform/mvc/Signal.h"

namespace game {

// An event signal of a UI item with its payload types erased, so that a handler declared
// by name can be connected to it. A handler connects when it takes exactly the signal's
// payload (by value or by reference), or nothing.
class UIEventSignal {
public:
    template <class... Args>
    explicit UIEventSignal(platform::mvc::Signal<Args...>& signal)
        : _payload(typeid(std::tuple<std::decay_t<Args>...>)),
          _connect([&signal](const std::any& listener) {
              const auto& call =
                  std::any_cast<const std::function<void(const std::decay_t<Args>&...)>&>(listener);
              return signal.add([call](const Args&... args) { call(args...); });
          }),
          _connectPlain([&signal](std::function<void()> call) {
              return signal.add([call](const Args&...) { call(); });
          }) {}

    // False (and nothing connected) when the listener takes other payload types.
    template <class... Args>
    bool connect(std::function<void(const std::decay_t<Args>&...)> listener,
                 platform::mvc::Connection& out) const {
        if constexpr (sizeof...(Args) == 0) {
            out = _connectPlain([listener] { listener(); });
            return true;
        } else {
            if (_payload != std::type_index(typeid(std::tuple<std::decay_t<Args>...>))) return false;
            out = _connect(std::any(std::move(listener)));
            return true;
        }
    }

private:
    std::type_index _payload;
    std::function<platform::mvc::Connection(const std::any&)> _connect;
    std::function<platform::mvc::Connection(std::function<void()>)> _connectPlain;
};

}  // namespace game
