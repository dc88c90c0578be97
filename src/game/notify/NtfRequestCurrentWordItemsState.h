#pragma once

#include <memory>
#include <vector>

#include "game/notify/Ntf.h"

namespace game {

class ICurrentPhraseState;

// Asks for the states of the room's current phrases: listeners add them to the given list.
class NtfRequestCurrentWordItemsState final
    : public Ntf<NtfRequestCurrentWordItemsState,
                 std::shared_ptr<std::vector<std::shared_ptr<ICurrentPhraseState>>>> {};

}  // namespace game
