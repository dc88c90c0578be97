#pragma once

namespace game {

// A binding that can be let go of.
class IBindingValue {
public:
    virtual ~IBindingValue() = default;
    virtual void dispose() = 0;
};

}  // namespace game
