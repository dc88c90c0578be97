#pragma once

#include <string>

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

// Asks for a tutorial pointer: the targets and the kind.
class NtfTutorPointerRequest final : public Ntf<NtfTutorPointerRequest, platform::core::Value, std::string> {
};

}  // namespace game
