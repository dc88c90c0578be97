#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Tutorial;

// A tutorial has been completed.
class NtfTutorialCompleted final : public Ntf<NtfTutorialCompleted, std::shared_ptr<Tutorial>> {};

}  // namespace game
