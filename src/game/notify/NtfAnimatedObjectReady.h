#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class HinterView;

// A hint bubble is laid out; the payload is the bubble (a tutorial places its own beside
// its pointer on it).
class NtfAnimatedObjectReady final : public Ntf<NtfAnimatedObjectReady, std::shared_ptr<HinterView>> {};

}  // namespace game
