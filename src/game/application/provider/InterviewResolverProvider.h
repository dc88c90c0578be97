#pragma once

#include <memory>

#include "game/model/cases/resolver/IStatusChangedResolver.h"
#include "platform/mvc/Provider.h"

namespace platform::mvc {
class Injector;
}

namespace game {

class SectionStatusChangedResolver;

// Gives the interview resolver to whoever asks for it by name. The resolver is built at
// the first request and again at the first request after it was marked for renewal (a
// case has been completed), so that it serves the case of that moment: its handlers are
// injected as it is built, by the asking injector.
//
// The interviews of a story event show before entering these locations:
//   ("TutorialEnd", "completed")          the play room
//   ("quest", "started" and "completed")  the map
//   ("task", "started" and "completed")   the play room, the map, the laboratory
class InterviewResolverProvider final : public platform::mvc::Provider<IStatusChangedResolver> {
public:
    std::shared_ptr<IStatusChangedResolver> apply(platform::mvc::Injector& activeInjector) override;

private:
    static std::shared_ptr<SectionStatusChangedResolver> build(platform::mvc::Injector& injector);

    std::shared_ptr<SectionStatusChangedResolver> _resolver;
};

}  // namespace game
