#include "game/application/LocationScriptVerb.h"

#include <memory>
#include <optional>
#include <sstream>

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
        // None until the splash is up and the change asked; then empty, or why it was refused.
        const auto outcome = std::make_shared<std::optional<std::string>>();
        FaderEffector::showSplash([screen, &wanted, outcome] {
            try {
                screen->changeLocation(wanted);
                *outcome = "";
            } catch (const std::exception& e) {
                *outcome = e.what();
            }
        });
        const std::string name = command.args[0];
        ScriptPlayer::Step asked = player.waitUntil(
            command, [outcome] { return outcome->has_value(); }, ScriptPlayer::DEFAULT_WAITFOR_TIMEOUT_MS,
            "changelocation " + name + ": the splash did not come up");
        return ScriptPlayer::Step([asked, outcome, command, name] {
            if (!asked()) return false;
            if (!(*outcome)->empty())
                ScriptPlayer::fail(command, "changelocation " + name + ": " + **outcome);
            return true;
        });
    });
}

}  // namespace game
