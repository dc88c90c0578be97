#include "platform/mvc/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform::mvc {

std::string demangle(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    if (status != 0 || !name) return type.name();
    return name.get();
}

std::string shortTypeName(std::type_index type) {
    const std::string full = demangle(type);
    // The last "::" outside template arguments.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace platform::mvc
