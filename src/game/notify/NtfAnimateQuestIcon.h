#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class QuestAsset;

// A quest's icon in the tasks menu is to animate: the quest, and -1 when its window is left or 1
// when it is handed in.
class NtfAnimateQuestIcon final : public Ntf<NtfAnimateQuestIcon, std::shared_ptr<QuestAsset>, int> {};

}  // namespace game
