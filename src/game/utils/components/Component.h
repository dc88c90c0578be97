#pragma once

namespace game {

// A part of a container that lives as a singleton in the container's injector.
class Component {
public:
    virtual ~Component() = default;
    virtual void destroyComponent() = 0;
};

}  // namespace game
