#include "game/command/showmehow/CreateShowMeHow.h"

#include "game/command/showmehow/ShowMeHowCurrent.h"
#include "game/model/showmehow/ShowMeHowState.h"

namespace game {

void CreateShowMeHow::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_state);
}

void CreateShowMeHow::execute(const std::shared_ptr<QuestTaskAsset>& task,
                              const std::shared_ptr<GameLocation>& location) {
    _state->setShowCraftItem(std::nullopt);
    // Nothing keeps the guide: it lives for its resolution only.
    const auto current = std::make_shared<ShowMeHowCurrent>(task, location);
    _injector->injectInto(current);
}

}  // namespace game
