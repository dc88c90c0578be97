#pragma once

#include <string>

#include "game/command/room/OpenRoom.h"

namespace game {

// Opens a mini-game room from its enter window: the room's opening with the mini-game's
// differences. The curtain comes in without a tip, "room_open" names no anomaly and
// closes only after the room's record is registered, the charge follows the mini-game
// rule (no friend help; the enter window shows the same), every active mini-game task
// whose attempts have reached their maximum is set in work, and the game goes to the
// mini-game screen. A pack that fails after the charge gives the energy back and lifts
// the curtain over the map, as the room's opening does.
class OpenMinigame : public OpenRoom {
protected:
    std::string curtainText() const override { return {}; }
    std::string anomalyField() const override { return "none"; }
    bool caseHoldsRegistration() const override { return true; }
    void beforeLocation() override;
    const LocationType& location() const override;
};

}  // namespace game
