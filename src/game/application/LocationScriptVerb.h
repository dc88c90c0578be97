#pragma once

namespace platform::display {
class ScriptPlayer;
}

namespace game {

// The headless script's `waitlocation NAME [MS]`: waits until the current screen shows
// the location of that name ("preload", "map", ...), 10000 ms unless given; the script
// fails when it does not in time, or when no location has that name.
// `changelocation NAME` asks the current screen for that location as the game's own
// buttons do: once the player is in, the splash comes up, then the change is asked; the
// script goes on once it has been asked, and fails when the player is not in within
// 10000 ms, when the change is refused, or when no location has that name.
void addLocationScriptVerb(platform::display::ScriptPlayer& player);

}  // namespace game
