#include "game/application/LocationScriptVerb.h"

#include <sstream>

#include "game/DisplayCore.h"
#include "game/GameRoot.h"
#include "game/model/screens/CurrentScreen.h"
#include "platform/display/ScriptPlayer.h"
#include "platform/mvc/Context.h"

namespace game {

namespace {

// The location shown now in the running game, or none while no context maps a screen.
const LocationType* shownLocation() {
    GameRoot* root = GameRoot::instance();
    if (!root || !root->displayCore()) return nullptr;
    platform::mvc::Injector& in = root->displayCore()->context().injector();
    if (!in.hasMapping<CurrentScreen>()) return nullptr;
    const auto screen = in.getInstance<CurrentScreen>();
    // Only an active screen counts: during a change the screen left is still named.
    return screen->queue().active() ? &screen->locationType() : nullptr;
}

}  // namespace

void addLocationScriptVerb(platform::display::ScriptPlayer& player) {
    using platform::display::ScriptPlayer;
    player.addVerb({"waitlocation", 1, 2}, [&player](const platform::runtime::ScriptCommand& command) {
        const std::string& name = command.args[0];
        const LocationType* wanted = LocationType::parse(name, nullptr);
        if (!wanted) ScriptPlayer::fail(command, "no location is named " + name);
        const double timeout = command.args.size() > 1 ? platform::runtime::scriptNumber(command, 1)
                                                       : ScriptPlayer::DEFAULT_WAITFOR_TIMEOUT_MS;
        if (timeout < 0) ScriptPlayer::fail(command, "'" + command.args[1] + "' must not be negative");
        const auto reached = [wanted] { return shownLocation() == wanted; };
        if (reached()) return ScriptPlayer::Step();
        std::ostringstream what;
        what << "waitlocation " << name << ": not reached after " << timeout << " ms";
        return player.waitUntil(command, reached, timeout, what.str());
    });
}

}  // namespace game
