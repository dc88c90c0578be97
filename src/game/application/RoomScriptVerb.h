#pragma once

namespace platform::display {
class ScriptPlayer;
}

namespace game {

// The headless script's `openroom NAME [MS]`: waits until a room profile of that room
// name answers the request for the rooms' profiles (10000 ms unless given), then asks for
// its enter window as a map pin does (NtfRoomOpenedPowerUps). A laboratory's location of
// that name (one whose record names a character) is opened as its pin opens it: behind
// the splash, NtfNotHOGRoomOpened with its room, then the laboratory screen; whether the
// story has opened it yet or not. The script fails when neither answers in time.
void addRoomScriptVerb(platform::display::ScriptPlayer& player);

}  // namespace game
