#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class MinigamePairItemView;

// A card of the pair mini-game was tapped.
class NtfMinigamePairItemClicked final
    : public Ntf<NtfMinigamePairItemClicked, std::shared_ptr<MinigamePairItemView>> {};

}  // namespace game
