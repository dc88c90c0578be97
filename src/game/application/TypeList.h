#pragma once

#include <string>
#include <vector>

#include "platform/mvc/Injector.h"
#include "platform/mvc/TypeName.h"

namespace game {

// A list of classes that a configuration maps the same way, kept as one list so that
// its mapping, its removal on restart and its tests read the same names.
template <class... T>
struct TypeList {
    // Maps each class as a singleton created at its first request, in the list's order.
    static void mapSingletons(platform::mvc::Injector& in) { (in.map<T>().asSingleton(), ...); }

    // Removes the mapping of each class that still has one, in the list's order.
    static void removeMapped(platform::mvc::Injector& in) {
        ((in.hasMapping<T>() ? in.unmap<T>() : void()), ...);
    }

    // The qualified class names, in the list's order ("game::NtfTesting").
    static std::vector<std::string> names() { return {platform::mvc::typeName<T>()...}; }
};

}  // namespace game
