#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IApplicationScreen;

// The application view's active screen has changed; the payload is the new screen.
class NtfApplicationScreenChanged final
    : public Ntf<NtfApplicationScreenChanged, std::shared_ptr<IApplicationScreen>> {};

}  // namespace game
