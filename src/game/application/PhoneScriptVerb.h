#pragma once

namespace platform::display {
class ScriptPlayer;
}

namespace game {

// The headless script's `openphone NAME`: once the map is shown (within 10000 ms), the
// contact NAME writes as the completion of its quest makes it write: the notification
// sound, the heroine's notice, then the chat. The script fails when the map is not
// reached in time or no contact has that name.
void addPhoneScriptVerb(platform::display::ScriptPlayer& player);

}  // namespace game
