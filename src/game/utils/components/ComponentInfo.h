/*
 * Reduces a component class to a type index and three stored functions, so that one list can hold
 * entries for unrelated classes. The constructor is private, so an entry begins with of(), and the
 * container later runs the functions against its own injector.
 */
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "game/utils/components/Component.h"
#include "platform/mvc/Injector.h"

namespace game {

// One entry of a container's component list: the component's class, with what the
// container needs to map it, build it and unmap it in an injector.
class ComponentInfo {
public:
    template <class C>
    static ComponentInfo of() {
        static_assert(std::is_base_of_v<Component, C>, "a component derives from Component");
        // The lambdas capture nothing: C is fixed in their bodies, so their signatures need to
        // name only the injector and Component.
        return ComponentInfo(
            typeid(C), [](platform::mvc::Injector& in) { in.map<C>().asSingleton(); },
            [](platform::mvc::Injector& in) -> std::shared_ptr<Component> { return in.getInstance<C>(); },
            [](platform::mvc::Injector& in) {
                // The check makes unmapping a class that has no mapping do nothing.
                if (in.hasMapping<C>()) in.unmap<C>();
            });
    }

    std::type_index componentClass() const { return _componentClass; }
    void map(platform::mvc::Injector& in) const { _map(in); }
    std::shared_ptr<Component> get(platform::mvc::Injector& in) const { return _get(in); }
    void unmap(platform::mvc::Injector& in) const { _unmap(in); }

private:
    using Step = std::function<void(platform::mvc::Injector&)>;
    ComponentInfo(std::type_index type, Step map,
                  std::function<std::shared_ptr<Component>(platform::mvc::Injector&)> get, Step unmap)
        : _componentClass(type), _map(std::move(map)), _get(std::move(get)), _unmap(std::move(unmap)) {}

    std::type_index _componentClass;
    Step _map;
    std::function<std::shared_ptr<Component>(platform::mvc::Injector&)> _get;
    Step _unmap;
};

}  // namespace game
