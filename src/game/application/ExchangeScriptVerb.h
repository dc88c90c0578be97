#pragma once

namespace platform::display {
class ScriptPlayer;
}

namespace game {

// The headless script's `openexchange NAME`: once the map shows the clip of the exchange
// point NAME (within 10000 ms, shown or not), the point's exchange window opens as the
// show-me-how guidance opens it, whether or not the story has opened the point yet. The
// script fails when the clip does not come in time or no exchange point has that name.
void addExchangeScriptVerb(platform::display::ScriptPlayer& player);

}  // namespace game
