#pragma once

#include <memory>

#include "game/model/cases/resolver/IStatusChangedResolver.h"
#include "platform/mvc/Provider.h"

namespace game {

class SectionStatusChangedResolver;

// Gives the location resolver to whoever asks for it by name: one resolver, built at the
// first request with a location handler for ("quest", "started") and one for ("quest",
// "completed"), each injected by the asking injector, for the life of the context. It is
// never renewed, so its handlers must not keep the case they were built in: they read
// the current case at each event.
class LocationResolverProvider final : public platform::mvc::Provider<IStatusChangedResolver> {
public:
    std::shared_ptr<IStatusChangedResolver> apply(platform::mvc::Injector& activeInjector) override;

private:
    std::shared_ptr<SectionStatusChangedResolver> _resolver;
};

}  // namespace game
