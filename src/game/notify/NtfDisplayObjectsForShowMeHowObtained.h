#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IDisplayTargetRequest;
class IQuestTask;

// The display objects that a show-me-how guide points at have been found: the request with its
// results and the task.
class NtfDisplayObjectsForShowMeHowObtained final
    : public Ntf<NtfDisplayObjectsForShowMeHowObtained, std::shared_ptr<IDisplayTargetRequest>,
                 std::shared_ptr<IQuestTask>> {};

}  // namespace game
