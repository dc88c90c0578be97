#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "game/utils/extensions/actor/IService.h"
#include "platform/mvc/Context.h"
#include "platform/mvc/IExtension.h"
#include "platform/mvc/InjectorEvents.h"

namespace game {

// Gives services their life cycle: maps `ActorInjector`, registers every service after
// each injection pass into it and remembers it under its concrete class (the last one
// registered with that class), and removes it when the mapping of that class is removed.
// The context's end is the end of every service: those still remembered once the
// injector is torn down (the ones mapped under an interface or a base class) are
// removed then, the last registered first, so that no service of a finished context
// goes on working.
class ActorExtension final : public platform::mvc::IExtension {
public:
    void extend(platform::mvc::Context& context) override;
    void contextDestroyed() override;

private:
    struct Registered {
        std::shared_ptr<IService> service;
        uint64_t order;
    };

    void onPostInjection(const platform::mvc::InjectionEvent& event);
    void onMappingRemoved(const platform::mvc::MappingEvent& event);

    std::unordered_map<std::type_index, Registered> _services;
    uint64_t _nextOrder = 0;
};

}  // namespace game
