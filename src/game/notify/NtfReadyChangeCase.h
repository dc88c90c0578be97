#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class CaseProfile;

// The given case is done with: the next active case may open.
class NtfReadyChangeCase final : public Ntf<NtfReadyChangeCase, std::shared_ptr<CaseProfile>> {};

}  // namespace game
