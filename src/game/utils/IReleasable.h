#pragma once

namespace game {

// An object that can drop its heavy content and bring it back, staying itself.
class IReleasable {
public:
    virtual ~IReleasable() = default;
    virtual void release() = 0;
    virtual void load() = 0;
};

}  // namespace game
