#pragma once

namespace platform::mvc {

class Context;

// Something installed into a context (`context.install<E>()`): an extension adds a
// facility, a bundle installs several extensions and sets the context up.
class IExtension {
public:
    virtual ~IExtension() = default;
    virtual void extend(Context& context) = 0;
    // The context's end, right after its injector has been torn down.
    virtual void contextDestroyed() {}
};

}  // namespace platform::mvc
