/*
 * Asks the subclass for its list at both set-up and teardown, so both answers must name the same
 * classes for every mapping to be removed.
 */
#include "game/utils/components/Container.h"

namespace game {

void Container::initContainer() {
    std::vector<ComponentInfo> list;
    receiveComponentsList(list);
    auto& in = containerInjector();
    for (const auto& info : list) info.map(in);
    for (const auto& info : list) _components.push_back(info.get(in));
}

void Container::destoryContainer() {
    std::vector<ComponentInfo> list;
    receiveComponentsList(list);
    auto& in = containerInjector();
    for (const auto& info : list) info.unmap(in);
    // Taken out first, so components() is already empty while each destroyComponent() runs.
    const auto built = std::move(_components);
    _components.clear();
    for (const auto& component : built) component->destroyComponent();
}

}  // namespace game
