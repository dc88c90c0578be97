#include "game/utils/extensions/actor/ActorExtension.h"

#include "game/utils/extensions/actor/ActorInjector.h"

namespace game {

void ActorExtension::extend(platform::mvc::Context& context) {
    platform::mvc::Injector& injector = context.injector();
    injector.map<ActorInjector>().asSingleton();
    injector.postInjection().add(this, &ActorExtension::onPostInjection);
    injector.mappingRemoved().add(this, &ActorExtension::onMappingRemoved);
}

void ActorExtension::onPostInjection(const platform::mvc::InjectionEvent& event) {
    IService* service = dynamic_cast<IService*>(event.injectable);
    if (!service) return;
    // A failing registration fails the injection that built the service; it is not remembered.
    service->register_();
    // Shares the object's ownership when the injector knows it (built or given as shared).
    _services[event.type] = std::shared_ptr<IService>(event.owner, service);
}

void ActorExtension::onMappingRemoved(const platform::mvc::MappingEvent& event) {
    const auto it = _services.find(event.type);
    if (it == _services.end()) return;
    const std::shared_ptr<IService> service = std::move(it->second);
    _services.erase(it);
    service->remove();
}

}  // namespace game
