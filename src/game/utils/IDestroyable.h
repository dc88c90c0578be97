#pragma once

namespace game {

// An object that frees everything it holds when told.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void destroy() = 0;
};

}  // namespace game
