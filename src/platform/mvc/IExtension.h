#pragma once

namespace platform::mvc {

class Context;

// Something installed into a context (`context.install<E>()`): an extension adds a
// facility, a bundle installs several extensions and sets the context up.
class IExtension {
public:
    virtual ~IExtension() = default;
    virtual void extend(Context& context) = 0;
};

}  // namespace platform::mvc
