#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class GameLocation;
class QuestTaskAsset;

// A show-me-how guide is asked for: the task and the map location.
class NtfShowMeHowRequested final
    : public Ntf<NtfShowMeHowRequested, std::shared_ptr<QuestTaskAsset>, std::shared_ptr<GameLocation>> {};

}  // namespace game
