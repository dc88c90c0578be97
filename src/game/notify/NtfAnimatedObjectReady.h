#pragma once

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

// A tutorial's bubble is laid out; the payload is the bubble.
class NtfAnimatedObjectReady final : public Ntf<NtfAnimatedObjectReady, platform::core::Value> {};

}  // namespace game
