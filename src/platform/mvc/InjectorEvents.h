#pragma once

#include <memory>
#include <string>
#include <typeindex>

namespace platform::mvc {

class Injectable;

// After every injection pass into an object, whether the injector built it or was
// asked to inject into it.
struct InjectionEvent {
    void* object;                 // the object's own (most-derived) address
    std::shared_ptr<void> owner;  // shares ownership of the object; empty when injected by reference
    std::type_index type;         // the object's concrete class
    Injectable* injectable;       // the object seen as Injectable, or null when it is not one
};

// After a mapping has been removed.
struct MappingEvent {
    std::type_index type;  // the mapped type
    std::string name;      // the mapping's name ("" when unnamed)
};

}  // namespace platform::mvc
