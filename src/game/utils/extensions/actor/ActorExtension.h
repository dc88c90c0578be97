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
class ActorExtension final : public platform::mvc::IExtension {
public:
    void extend(platform::mvc::Context& context) override;

private:
    void onPostInjection(const platform::mvc::InjectionEvent& event);
    void onMappingRemoved(const platform::mvc::MappingEvent& event);

    std::unordered_map<std::type_index, std::shared_ptr<IService>> _services;
};

}  // namespace game
