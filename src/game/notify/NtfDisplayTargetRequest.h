#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IDisplayTargetRequest;

// Asks the views for the display objects that a tutorial or guide points at.
class NtfDisplayTargetRequest final
    : public Ntf<NtfDisplayTargetRequest, std::shared_ptr<IDisplayTargetRequest>> {};

}  // namespace game
