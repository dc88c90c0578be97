#pragma once

#include "game/model/binding/BindingDeclarations.h"

namespace game {

// An object whose declared handlers and members a UIBinding connects to a clip's items.
// `declareBindings` is called once per class; a subclass calls its base's first.
class IBindingTarget {
public:
    virtual ~IBindingTarget() = default;
    virtual void declareBindings(BindingDeclarations& table) const = 0;
};

}  // namespace game
