#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class IDisplayTargetRequest;
class IQuestTask;
class NtfScrollToMapViewItemRequested;

// Points at what a show-me-how guide found: the map scrolls to each map pin among the
// request's results, and the pin shows its arrow.
class ShowPointerEffectForShowMeHow {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_ntfScrollTo); }
    void execute(const std::shared_ptr<IDisplayTargetRequest>& request,
                 const std::shared_ptr<IQuestTask>& task);

private:
    std::shared_ptr<NtfScrollToMapViewItemRequested> _ntfScrollTo;
};

}  // namespace game
