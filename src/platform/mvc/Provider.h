#pragma once

#include <memory>

namespace platform::mvc {

class Injector;

// An object the injector asks for the value of a mapping each time that mapping is
// requested (`injector.map<T>(name).toProvider(p)`).
template <class T>
class Provider {
public:
    virtual ~Provider() = default;
    // The object for one request; `activeInjector` is the injector that was asked.
    virtual std::shared_ptr<T> apply(Injector& activeInjector) = 0;
    // Called when the mapping is removed.
    virtual void destroy() {}
};

}  // namespace platform::mvc
