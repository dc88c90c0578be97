#pragma once

#include <string>
#include <typeinfo>

namespace platform::mvc {

// The readable, namespace-qualified name of a type ("game::NtfTesting"), for diagnostics.
std::string demangle(const std::type_info& type);

template <class T>
const std::string& typeName() {
    static const std::string name = demangle(typeid(T));
    return name;
}

// The name without its namespaces ("NtfTesting").
std::string shortTypeName(const std::type_info& type);

}  // namespace platform::mvc
