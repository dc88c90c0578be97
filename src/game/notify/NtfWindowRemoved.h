#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IWindow;

// A window left the windows list (none: a location has finished loading); the flag is
// true when no window is open and none that waits may open over the current location.
class NtfWindowRemoved final : public Ntf<NtfWindowRemoved, std::shared_ptr<IWindow>, bool> {};

}  // namespace game
