/*
 * Adds a script verb that waits for an exchange point's clip on the map and then dispatches the
 * show-me-how notification for that point. The name is used twice: first to find the clip in the
 * display tree, then to find the asset that the notification carries.
 */
#include "game/application/ExchangeScriptVerb.h"

#include <memory>
#include <string>

#include "game/DisplayCore.h"
#include "game/GameRoot.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/asset/common/snetchen/SnetchenAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/view/map/SnetchenView.h"
#include "platform/display/ScriptPlayer.h"
#include "platform/mvc/Context.h"

namespace game {

namespace {

// Looked up afresh on each call, and null while there is no game root or it has no display core
// yet.
platform::mvc::Injector* injector() {
    GameRoot* root = GameRoot::instance();
    return root && root->displayCore() ? &root->displayCore()->context().injector() : nullptr;
}

// Checks for the mapping first, so that a script running before the common assets are mapped gets
// null here and no failed injector request.
std::shared_ptr<SnetchenAsset> pointNamed(const std::string& name) {
    platform::mvc::Injector* in = injector();
    if (!in || !in->hasMapping<CommonAssets>()) return nullptr;
    const auto list = in->getInstance<CommonAssets>()->snetchenAssetList();
    return list ? list->getSnetchen(name) : nullptr;
}

}  // namespace

void addExchangeScriptVerb(platform::display::ScriptPlayer& player) {
    using platform::display::ScriptPlayer;
    player.addVerb({"openexchange", 1, 1}, [&player](const platform::runtime::ScriptCommand& command) {
        const std::string name = command.args[0];
        // The point's clip on the map's exchange-point layer: the layer has taken its pack.
        const auto clipIn = [&player, name] {
            // The parent check passes over clips of the same name elsewhere in the tree. The name
            // is captured by value because the step outlives this call; the player is captured by
            // reference and has to outlive its steps.
            return player.find("**/" + name, [](platform::display::DisplayObject& object) {
                return dynamic_cast<SnetchenView*>(object.parent()) != nullptr;
            }) != nullptr;
        };
        const ScriptPlayer::Step shown =
            player.waitUntil(command, clipIn, ScriptPlayer::DEFAULT_WAITFOR_TIMEOUT_MS,
                             "openexchange " + name + ": no exchange point clip on the map");
        // Polled until it returns true. The wait is created once outside, so its time limit runs
        // across the polls and does not start again with each one.
        return ScriptPlayer::Step([shown, name, command] {
            if (!shown()) return false;
            const auto point = pointNamed(name);
            if (!point) ScriptPlayer::fail(command, "openexchange: no exchange point is named " + name);
            // The injector needs no null check here: pointNamed finds a point only when there is
            // one.
            injector()->getInstance<NtfShowMeHowElementUI>()->dispatch(point);
            return true;
        });
    });
}

}  // namespace game
