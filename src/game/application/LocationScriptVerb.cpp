#include "game/application/LocationScriptVerb.h"

#include <memory>
#include <optional>
#include <sstream>

#include "game/APIDataBase/ServerAPI.h"
#include "game/DisplayCore.h"
#include "game/GameRoot.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/view/FaderEffector.h"
#include "platform/display/ScriptPlayer.h"
#include "platform/mvc/Context.h"

namespace game {

namespace {

// The running game's current screen, or none while no context maps one.
std::shared_ptr<CurrentScreen> currentScreen() {
    GameRoot* root = GameRoot::instance();
    if (!root || !root->displayCore()) return nullptr;
    platform::mvc::Injector& in = root->displayCore()->context().injector();
    if (!in.hasMapping<CurrentScreen>()) return nullptr;
    return in.getInstance<CurrentScreen>();
}

// The location shown now in the running game, or none.
const LocationType* shownLocation() {
    const auto screen = currentScreen();
    // Only an active screen counts: during a change the screen left is still named.
    return screen && screen->queue().active() ? &screen->locationType() : nullptr;
}

const LocationType& locationNamed(const platform::runtime::ScriptCommand& command) {
    const LocationType* found = LocationType::parse(command.args[0], nullptr);
    if (!found) platform::display::ScriptPlayer::fail(command, "no location is named " + command.args[0]);
    return *found;
}

}  // namespace

void addLocationScriptVerb(platform::display::ScriptPlayer& player) {
    using platform::display::ScriptPlayer;
    player.addVerb({"waitlocation", 1, 2}, [&player](const platform::runtime::ScriptCommand& command) {
        const std::string& name = command.args[0];
        const LocationType* wanted = &locationNamed(command);
        const double timeout = command.args.size() > 1 ? platform::runtime::scriptNumber(command, 1)
                                                       : ScriptPlayer::DEFAULT_WAITFOR_TIMEOUT_MS;
        if (timeout < 0) ScriptPlayer::fail(command, "'" + command.args[1] + "' must not be negative");
        const auto reached = [wanted] { return shownLocation() == wanted; };
        if (reached()) return ScriptPlayer::Step();
        std::ostringstream what;
        what << "waitlocation " << name << ": not reached after " << timeout << " ms";
        return player.waitUntil(command, reached, timeout, what.str());
    });
    player.addVerb({"changelocation", 1, 1}, [&player](const platform::runtime::ScriptCommand& command) {
        const LocationType& wanted = locationNamed(command);
        const auto screen = currentScreen();
        if (!screen) ScriptPlayer::fail(command, "no game is running");
        const std::string what = "changelocation " + command.args[0];
        // None until the splash is up and the change asked; then empty, or why it was refused.
        const auto outcome = std::make_shared<std::optional<std::string>>();
        const auto ask = [screen, &wanted, outcome] {
            FaderEffector::showSplash([screen, &wanted, outcome] {
                try {
                    // A location without a screen is refused, logged, and the
                    // player stays: the splash goes up again and the script goes on.
                    if (!screen->changeLocation(wanted)) FaderEffector::release();
                    *outcome = "";
                } catch (const std::exception& e) {
                    *outcome = e.what();
                }
            });
        };
        // The game's buttons are there once the player is in, when the start's own
        // splash has gone up.
        const ScriptPlayer::Step ready = player.waitUntil(
            command, [] { return ServerAPI::playerReady(); }, ScriptPlayer::DEFAULT_WAITFOR_TIMEOUT_MS,
            what + ": the player is not ready");
        // Timed from the moment the splash is asked for.
        const auto asked = std::make_shared<ScriptPlayer::Step>();
        return ScriptPlayer::Step([=, &player] {
            if (!*asked) {
                if (!ready()) return false;
                *asked = player.waitUntil(
                    command, [outcome] { return outcome->has_value(); },
                    ScriptPlayer::DEFAULT_WAITFOR_TIMEOUT_MS, what + ": the splash did not come up");
                ask();
            }
            if (!(*asked)()) return false;
            if (!(*outcome)->empty()) ScriptPlayer::fail(command, what + ": " + **outcome);
            return true;
        });
    });
}

}  // namespace game
