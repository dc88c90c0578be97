#include "game/utils/extensions/actor/ActorExtension.h"

#include <exception>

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
    _services[event.type] = Registered{std::shared_ptr<IService>(event.owner, service), _nextOrder++};
}

void ActorExtension::onMappingRemoved(const platform::mvc::MappingEvent& event) {
    const auto it = _services.find(event.type);
    if (it == _services.end()) return;
    const std::shared_ptr<IService> service = std::move(it->second.service);
    _services.erase(it);
    service->remove();
}

void ActorExtension::contextDestroyed() {
    std::exception_ptr firstFailure;
    while (!_services.empty()) {
        auto last = _services.begin();
        for (auto it = _services.begin(); it != _services.end(); ++it)
            if (it->second.order > last->second.order) last = it;
        const std::shared_ptr<IService> service = std::move(last->second.service);
        _services.erase(last);
        // One failing removal must not keep the others working.
        try {
            service->remove();
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace game
