#include "game/application/provider/InterviewResolverProvider.h"

#include "game/model/cases/resolver/HandlersContainer.h"
#include "game/model/cases/resolver/SectionStatusChangedResolver.h"

namespace game {

std::shared_ptr<IStatusChangedResolver> InterviewResolverProvider::apply(platform::mvc::Injector&) {
    if (!_resolver || _resolver->killMe()) _resolver = build();
    return _resolver;
}

// The handlers that queue the story interviews join the container with the interviews.
std::shared_ptr<SectionStatusChangedResolver> InterviewResolverProvider::build() const {
    return std::make_shared<SectionStatusChangedResolver>(std::make_shared<HandlersContainer>());
}

}  // namespace game
