#include "game/application/RoomScriptVerb.h"

#include <memory>
#include <sstream>
#include <vector>

#include "game/DisplayCore.h"
#include "game/GameRoot.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfRoomOpenedPowerUps.h"
#include "platform/display/ScriptPlayer.h"
#include "platform/mvc/Context.h"

namespace game {

namespace {

// The running game's injector, or none while no context runs.
platform::mvc::Injector* injector() {
    GameRoot* root = GameRoot::instance();
    return root && root->displayCore() ? &root->displayCore()->context().injector() : nullptr;
}

// The registered profile of the room of that name, as the rooms answer for themselves.
std::shared_ptr<PlayRoomProfile> profileNamed(const std::string& name) {
    platform::mvc::Injector* in = injector();
    if (!in || !in->hasMapping<NtfPlayRoomProfileRequest>()) return nullptr;
    auto profiles = std::make_shared<std::vector<std::shared_ptr<PlayRoomProfile>>>();
    in->getInstance<NtfPlayRoomProfileRequest>()->dispatch(profiles);
    for (const auto& profile : *profiles)
        if (profile && profile->roomName() == name) return profile;
    return nullptr;
}

}  // namespace

void addRoomScriptVerb(platform::display::ScriptPlayer& player) {
    using platform::display::ScriptPlayer;
    player.addVerb({"openroom", 1, 2}, [&player](const platform::runtime::ScriptCommand& command) {
        const std::string name = command.args[0];
        const double timeout = command.args.size() > 1 ? platform::runtime::scriptNumber(command, 1)
                                                       : ScriptPlayer::DEFAULT_WAITFOR_TIMEOUT_MS;
        if (timeout < 0) ScriptPlayer::fail(command, "'" + command.args[1] + "' must not be negative");
        std::ostringstream what;
        what << "openroom " << name << ": no room profile after " << timeout << " ms";
        const ScriptPlayer::Step found = player.waitUntil(
            command, [name] { return profileNamed(name) != nullptr; }, timeout, what.str());
        return ScriptPlayer::Step([found, name] {
            if (!found()) return false;
            const auto profile = profileNamed(name);
            injector()->getInstance<NtfRoomOpenedPowerUps>()->dispatch(profile);
            return true;
        });
    });
}

}  // namespace game
