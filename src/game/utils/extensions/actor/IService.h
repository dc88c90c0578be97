#pragma once

#include "platform/mvc/Injectable.h"

namespace game {

// A context singleton with a life of its own. The actor extension calls `register_()`
// right after the injector has built the service or injected into it, and `remove()`
// when the mapping of the service's own class is removed (the context's end removes
// them all). A service mapped under an interface or a base class is remembered under its
// own class, so removing that other mapping does not remove it.
// (`register` is a C++ keyword, hence the underscore.)
class IService : public virtual platform::mvc::Injectable {
public:
    virtual void register_() = 0;
    virtual void remove() = 0;
};

}  // namespace game
