#pragma once

#include <memory>

#include "game/model/cases/resolver/IStatusChangedResolver.h"
#include "platform/mvc/Provider.h"

namespace game {

class SectionStatusChangedResolver;

// Gives the interview resolver to whoever asks for it by name. The resolver is built at
// the first request and again at the first request after it was marked for renewal (a
// case has been completed), so that it serves the case of that moment.
class InterviewResolverProvider final : public platform::mvc::Provider<IStatusChangedResolver> {
public:
    std::shared_ptr<IStatusChangedResolver> apply(platform::mvc::Injector& activeInjector) override;

private:
    std::shared_ptr<SectionStatusChangedResolver> build() const;

    std::shared_ptr<SectionStatusChangedResolver> _resolver;
};

}  // namespace game
