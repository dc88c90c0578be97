#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class ITimerEventTarget;

// A laboratory timer has started.
class NtfAppTimerStarted final : public Ntf<NtfAppTimerStarted, std::shared_ptr<ITimerEventTarget>> {};

}  // namespace game
