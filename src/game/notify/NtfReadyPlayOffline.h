#pragma once

#include "platform/mvc/Signal.h"

namespace game {

// The texts of the language are loaded: the game can start without the server.
class NtfReadyPlayOffline : public platform::mvc::Signal<bool> {};

}  // namespace game
