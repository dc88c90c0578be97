#pragma once

namespace platform::display {
class ScriptPlayer;
}

namespace game {

// The headless script's `openroom NAME [MS]`: waits until a room profile of that room
// name answers the request for the rooms' profiles (10000 ms unless given), then asks for
// its enter window as a map pin does (NtfRoomOpenedPowerUps). The script fails when no
// such profile answers in time.
void addRoomScriptVerb(platform::display::ScriptPlayer& player);

}  // namespace game
