#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class ICaseSection;
class IStatusChangedResolver;
class SectionEvent;

// Hands a section event to the location resolver, which activates the map locations
// that wait for it.
class LocationHandleCaseSectionStatusChanged {
public:
    static constexpr const char* RESOLVER = "locationResolver";

    void inject(platform::mvc::Injector& in) { in.fillNamed(RESOLVER, _resolver); }
    void execute(const SectionEvent& event, const std::shared_ptr<ICaseSection>& section);

private:
    std::shared_ptr<IStatusChangedResolver> _resolver;
};

}  // namespace game
