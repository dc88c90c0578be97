#pragma once

#include <string>

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

// A tutorial asks for a pointer: the ids of its targets and the location's id.
class NtfTutorPointerRequest final : public Ntf<NtfTutorPointerRequest, platform::core::Value, std::string> {
};

}  // namespace game
