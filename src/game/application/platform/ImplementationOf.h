#pragma once

#include <string>

#include "platform/mvc/Injector.h"
#include "platform/mvc/TypeName.h"

namespace game {

// A class that a configuration names for a mapping of `Base`: its name, and how to map
// `Base` to a lazily created singleton of it.
template <class Base>
class ImplementationOf {
public:
    template <class Impl>
    static ImplementationOf of() {
        return ImplementationOf(platform::mvc::typeName<Impl>(), [](platform::mvc::Injector& in) {
            in.map<Base>().template toSingleton<Impl>();
        });
    }

    const std::string& name() const { return _name; }
    void mapSingleton(platform::mvc::Injector& in) const { _map(in); }

private:
    ImplementationOf(std::string name, void (*map)(platform::mvc::Injector&)) : _name(std::move(name)), _map(map) {}

    std::string _name;
    void (*_map)(platform::mvc::Injector&);
};

}  // namespace game
