#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class QuestAsset;

// A quest's icon in the tasks menu is to animate: the quest and the animation's kind.
class NtfAnimateQuestIcon final : public Ntf<NtfAnimateQuestIcon, std::shared_ptr<QuestAsset>, int> {};

}  // namespace game
