#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class ResearchCompleteParams;

// A research has been completed.
class NtfResearchCompleted final : public Ntf<NtfResearchCompleted, std::shared_ptr<ResearchCompleteParams>> {
};

}  // namespace game
