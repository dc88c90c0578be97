#pragma once

namespace platform::mvc {

// An optional, virtual base that lets the listeners of the injector's events see an
// injected object through its own interfaces (with dynamic_cast). C++ cannot cast a
// type-erased object to an interface the injector never heard of; a common root can.
// Interfaces that extensions look for (the game's services) derive from it virtually.
class Injectable {
public:
    virtual ~Injectable() = default;
};

}  // namespace platform::mvc
