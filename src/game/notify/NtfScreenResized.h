#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class ScreenSize;

// The stage has been resized; the payload is the screen-size service with the new size.
class NtfScreenResized final : public Ntf<NtfScreenResized, std::shared_ptr<ScreenSize>> {};

}  // namespace game
