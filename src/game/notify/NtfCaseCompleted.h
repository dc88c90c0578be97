#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class CaseProfile;

// The current case is completed.
class NtfCaseCompleted final : public Ntf<NtfCaseCompleted, std::shared_ptr<CaseProfile>> {};

}  // namespace game
