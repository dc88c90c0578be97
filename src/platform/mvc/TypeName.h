#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace platform::mvc {

// The readable, namespace-qualified name of a type ("game::NtfTesting"), for diagnostics.
std::string demangle(std::type_index type);

template <class T>
const std::string& typeName() {
    static const std::string name = demangle(typeid(T));
    return name;
}

// The name without its namespaces ("NtfTesting").
std::string shortTypeName(std::type_index type);

}  // namespace platform::mvc
