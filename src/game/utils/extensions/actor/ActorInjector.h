#pragma once

#include <memory>
#include <type_traits>

#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

// The way to the context's injector for the objects that build actors and services at
// run time.
class ActorInjector {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_injector); }

    platform::mvc::Injector& injector() const { return *_injector; }

    // Injects into the actor, then calls its register_().
    template <class A>
    void registerActor(const std::shared_ptr<A>& actor) {
        static_assert(std::is_base_of_v<IActor, A>, "registerActor takes an IActor");
        _injector->injectInto(actor);
        actor->register_();
    }

    // Maps Type to the given instance, then injects into it, which makes the actor
    // extension register the service and remember it under its own class.
    template <class Type, class S>
    void registerService(const std::shared_ptr<S>& service) {
        _injector->map<Type>().toValue(service);
        _injector->injectInto(service);
    }

private:
    std::shared_ptr<platform::mvc::Injector> _injector;
};

}  // namespace game
