#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class CaseProfile;

// A case has loaded and is ready to be shown.
class NtfCaseLoaded final : public Ntf<NtfCaseLoaded, std::shared_ptr<CaseProfile>> {};

}  // namespace game
