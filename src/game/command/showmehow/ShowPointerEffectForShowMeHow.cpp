#include "game/command/showmehow/ShowPointerEffectForShowMeHow.h"

#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/view/map/PinPlacementView.h"
#include "game/view/targetRequest/IDisplayTargetRequest.h"

namespace game {

void ShowPointerEffectForShowMeHow::execute(const std::shared_ptr<IDisplayTargetRequest>& request,
                                            const std::shared_ptr<IQuestTask>&) {
    if (!request) return;
    // A copy: a scroll may lead a view to ask again, which must not change the list walked.
    const IDisplayTargetRequest::Results results = request->requestResults();
    for (const auto& result : results)
        if (const auto* pin = dynamic_cast<const PinPlacementView*>(result.get()); pin && pin->placeClip())
            _ntfScrollTo->dispatch(pin->placeClip());
}

}  // namespace game
