#pragma once

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

// An animated object of a tutorial has been built; the payload describes it.
class NtfAnimatedObjectReady final : public Ntf<NtfAnimatedObjectReady, platform::core::Value> {};

}  // namespace game
