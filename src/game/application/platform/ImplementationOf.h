#pragma once

#include "platform/mvc/Injector.h"

namespace game {

// A class that a configuration names for a mapping of `Base`: how to map `Base` to a
// lazily created singleton of it.
template <class Base>
class ImplementationOf {
public:
    template <class Impl>
    static ImplementationOf of() {
        return ImplementationOf(
            [](platform::mvc::Injector& in) { in.map<Base>().template toSingleton<Impl>(); });
    }

    void mapSingleton(platform::mvc::Injector& in) const { _map(in); }

private:
    explicit ImplementationOf(void (*map)(platform::mvc::Injector&)) : _map(map) {}

    void (*_map)(platform::mvc::Injector&);
};

}  // namespace game
