#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Quest;

// A quest has started.
class NtfQuestStarted final : public Ntf<NtfQuestStarted, std::shared_ptr<Quest>> {};

}  // namespace game
