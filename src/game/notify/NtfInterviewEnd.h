#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Interview;

// An interview has ended.
class NtfInterviewEnd final : public Ntf<NtfInterviewEnd, std::shared_ptr<Interview>> {};

}  // namespace game
