#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IWindow;

// A window was put on the windows list's stack; the flag is true when it is the only one.
class NtfWindowAdded final : public Ntf<NtfWindowAdded, std::shared_ptr<IWindow>, bool> {};

}  // namespace game
