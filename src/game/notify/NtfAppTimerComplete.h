#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class ITimerEventTarget;

// A laboratory timer has run out.
class NtfAppTimerComplete final : public Ntf<NtfAppTimerComplete, std::shared_ptr<ITimerEventTarget>> {};

}  // namespace game
