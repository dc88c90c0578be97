#include "game/application/provider/LocationResolverProvider.h"

#include "game/model/cases/resolver/HandlersContainer.h"
#include "game/model/cases/resolver/SectionStatusChangedResolver.h"

namespace game {

std::shared_ptr<IStatusChangedResolver> LocationResolverProvider::apply(platform::mvc::Injector&) {
    if (!_resolver)
        _resolver = std::make_shared<SectionStatusChangedResolver>(std::make_shared<HandlersContainer>());
    return _resolver;
}

}  // namespace game
