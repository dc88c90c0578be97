/*
 * Registers a script command as a step polled in two stages: it waits until the map screen is
 * active, then makes the named contact write, looking the injector up afresh each time.
 */
#include "game/application/PhoneScriptVerb.h"

#include <string>

#include "game/DisplayCore.h"
#include "game/GameRoot.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/view/smartphone/PhoneContactController.h"
#include "platform/display/ScriptPlayer.h"
#include "platform/mvc/Context.h"

namespace game {

namespace {

platform::mvc::Injector* injector() {
    GameRoot* root = GameRoot::instance();
    return root && root->displayCore() ? &root->displayCore()->context().injector() : nullptr;
}

// The map is shown, so the contacts' controller has been made by it.
bool mapShown() {
    platform::mvc::Injector* in = injector();
    // Both mappings are checked before getInstance is called, so a poll made too early answers
    // false and the wait goes on.
    if (!in || !in->hasMapping<CurrentScreen>() || !in->hasMapping<PhoneContactController>()) return false;
    const auto screen = in->getInstance<CurrentScreen>();
    // An active queue is required because during a change the screen still names the location it
    // left. Locations are compared by address.
    return screen->queue().active() && &screen->locationType() == &LocationType::MAP;
}

}  // namespace

void addPhoneScriptVerb(platform::display::ScriptPlayer& player) {
    using platform::display::ScriptPlayer;
    player.addVerb({"openphone", 1, 1}, [&player](const platform::runtime::ScriptCommand& command) {
        const std::string name = command.args[0];
        const ScriptPlayer::Step shown =
            player.waitUntil(command, mapShown, ScriptPlayer::DEFAULT_WAITFOR_TIMEOUT_MS,
                             "openphone " + name + ": the map is not shown");
        return ScriptPlayer::Step([shown, name, command] {
            if (!shown()) return false;
            // injector() can be dereferenced here because shown() has to answer true first.
            if (!injector()->getInstance<PhoneContactController>()->contactWrites(name))
                ScriptPlayer::fail(command, "openphone: no phone contact is named " + name);
            return true;
        });
    });
}

}  // namespace game
