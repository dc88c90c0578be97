/*
 * Adds the script verb that opens a room or a laboratory by name. The verb first waits until the
 * name is known to the running game, then looks the target up again and opens it. Both lookups
 * dispatch a request notification through the injector and read the answers from a shared list.
 * Nothing found is carried from the waiting to the opening.
 */
#include "game/application/RoomScriptVerb.h"

#include <memory>
#include <sstream>
#include <vector>

#include "game/DisplayCore.h"
#include "game/GameRoot.h"
#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/model/location/GameLocation.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/screens/ScreenData.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfNotHOGRoomOpened.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfRoomOpenedPowerUps.h"
#include "game/view/FaderEffector.h"
#include "platform/display/ScriptPlayer.h"
#include "platform/mvc/Context.h"

namespace game {

namespace {

// The running game's injector, or none while no context runs.
platform::mvc::Injector* injector() {
    // Asked anew at each use, since the root or its display core may not exist yet when the script
    // starts. A caller must be ready for null.
    GameRoot* root = GameRoot::instance();
    return root && root->displayCore() ? &root->displayCore()->context().injector() : nullptr;
}

// The registered profile of the room of that name, as the rooms answer for themselves.
std::shared_ptr<PlayRoomProfile> profileNamed(const std::string& name) {
    platform::mvc::Injector* in = injector();
    if (!in || !in->hasMapping<NtfPlayRoomProfileRequest>()) return nullptr;
    auto profiles = std::make_shared<std::vector<std::shared_ptr<PlayRoomProfile>>>();
    // The listeners put their answers into the shared list while dispatch runs, and it is read
    // right afterwards, so an answer given later would be missed.
    in->getInstance<NtfPlayRoomProfileRequest>()->dispatch(profiles);
    for (const auto& profile : *profiles)
        if (profile && profile->roomName() == name) return profile;
    return nullptr;
}

// The laboratory of that name among the map's locations (a location whose record names a
// character), or none.
std::shared_ptr<GameLocation> laboratoryNamed(const std::string& name) {
    platform::mvc::Injector* in = injector();
    if (!in || !in->hasMapping<NtfLocationRequest>()) return nullptr;
    auto locations = std::make_shared<std::vector<std::shared_ptr<GameLocation>>>();
    in->getInstance<NtfLocationRequest>()->dispatch(locations);
    for (const auto& location : *locations)
        if (location && location->locationName() == name && location->locationAsset()->character())
            return location;
    return nullptr;
}

// As the laboratory's pin: behind the splash, the room's opening and the laboratory.
void openLaboratory(const std::shared_ptr<GameLocation>& location) {
    // The splash callback runs later and must not keep the location alive; if the location or the
    // injector is gone by then, it does nothing.
    const std::weak_ptr<GameLocation> weak = location;
    FaderEffector::showSplash([weak] {
        const auto place = weak.lock();
        platform::mvc::Injector* in = injector();
        if (!place || !in) return;
        in->getInstance<NtfNotHOGRoomOpened>()->dispatch(place->roomProfile());
        // When the screen refuses the change, the fader is released here so that the splash does
        // not stay up.
        if (!in->getInstance<CurrentScreen>()->changeLocation(LocationType::LABORATORY, ScreenData(place)))
            FaderEffector::release();
    });
}

}  // namespace

void addRoomScriptVerb(platform::display::ScriptPlayer& player) {
    using platform::display::ScriptPlayer;
    player.addVerb({"openroom", 1, 2}, [&player](const platform::runtime::ScriptCommand& command) {
        const std::string name = command.args[0];
        const double timeout = command.args.size() > 1 ? platform::runtime::scriptNumber(command, 1)
                                                       : ScriptPlayer::DEFAULT_WAITFOR_TIMEOUT_MS;
        // Zero passes this check; only a value below it fails the command.
        if (timeout < 0) ScriptPlayer::fail(command, "'" + command.args[1] + "' must not be negative");
        std::ostringstream what;
        what << "openroom " << name << ": no room profile or laboratory after " << timeout << " ms";
        const ScriptPlayer::Step found = player.waitUntil(
            command, [name] { return laboratoryNamed(name) != nullptr || profileNamed(name) != nullptr; },
            timeout, what.str());
        // Returning false keeps the step waiting, and returning true ends it, so the opening
        // happens once. A laboratory wins over a room profile of the same name.
        return ScriptPlayer::Step([found, name] {
            if (!found()) return false;
            if (const auto laboratory = laboratoryNamed(name)) {
                openLaboratory(laboratory);
                return true;
            }
            const auto profile = profileNamed(name);
            injector()->getInstance<NtfRoomOpenedPowerUps>()->dispatch(profile);
            return true;
        });
    });
}

}  // namespace game
