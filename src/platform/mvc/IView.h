#pragma once

namespace platform::mvc {

// What the mediator map mediates: display objects, and the few plain objects that are
// handed to it explicitly. It is the polymorphic root through which a mapping finds its
// views: a view matches a mapping of its own class, of a base class or of an interface
// it implements (found with dynamic_cast, so the view's dynamic class counts).
class IView {
public:
    virtual ~IView() = default;
};

}  // namespace platform::mvc
