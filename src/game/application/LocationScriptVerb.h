#pragma once

namespace platform::display {
class ScriptPlayer;
}

namespace game {

// The headless script's `waitlocation NAME [MS]`: waits until the current screen shows
// the location of that name ("preload", "map", ...), 10000 ms unless given; the script
// fails when it does not in time, or when no location has that name.
void addLocationScriptVerb(platform::display::ScriptPlayer& player);

}  // namespace game
