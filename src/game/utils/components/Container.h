#pragma once

#include <memory>
#include <vector>

#include "game/utils/components/Component.h"
#include "game/utils/components/ComponentInfo.h"
#include "platform/mvc/Injector.h"

namespace game {

// A model made of components that are singletons of an injector, so that the rest of
// the game can inject each component directly (the player profile is one).
class Container {
public:
    virtual ~Container() = default;

    // Maps every component class as a lazy singleton, all before any is built, then
    // builds them in list order: a component may inject any other of the same list.
    void initContainer();
    // Unmaps the component classes, then calls `destroyComponent()` on each built
    // component, in list order.
    void destoryContainer();

    const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

protected:
    virtual void receiveComponentsList(std::vector<ComponentInfo>& list) = 0;
    virtual platform::mvc::Injector& containerInjector() = 0;

private:
    std::vector<std::shared_ptr<Component>> _components;
};

}  // namespace game
