/*
 * Turns a local JSON profile into a social adapter. login() picks the file by network, reads and
 * parses it at once, and hands the result to the event loop, which calls back later. The adapter
 * stays null unless parsing succeeds and a player id is found, so the callback learns of success
 * and failure through the same argument.
 */
#include "game/model/social/DesktopSocialLogin.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "game/model/social/SocialController.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"

namespace game {

using platform::core::Log;
using platform::core::Value;

namespace {

// A missing or wrongly typed field becomes an empty string, so a flaw in an optional field does
// not fail the login.
std::string textOf(const Value& record, const char* name) {
    const Value value = record.get(name);
    return value.isText() ? value.asText() : std::string();
}

}  // namespace

std::string DesktopSocialLogin::profileUrl(const std::string& network) {
    if (network != SocialController::VK_MOBILE && network != SocialController::FB_MOBILE) return {};
    return "app:/social/" + network + ".json";
}

std::shared_ptr<SocialAdapter> DesktopSocialLogin::adapterOf(const std::string& network,
                                                             const Value& profile) {
    auto adapter = std::make_shared<SocialAdapter>();
    adapter->playerId = textOf(profile, "playerId");
    // This is the one field a login cannot do without; the others may stay empty.
    if (adapter->playerId.empty()) return nullptr;
    adapter->token = textOf(profile, "token");
    // Every network other than the first is labelled "fb", so callers should pass one of the two
    // that profileUrl() accepts.
    adapter->platformKey = network == SocialController::VK_MOBILE ? "vk" : "fb";
    adapter->nameFull = textOf(profile, "nameFull");
    adapter->photo = textOf(profile, "photo");
    const Value friends = profile.get("friends");
    if (friends.isList())
        for (const Value& entry : friends.asList()) {
            SocialFriendInfo info{textOf(entry, "vid"), textOf(entry, "nameFull"), textOf(entry, "photo")};
            // Skipping before both additions keeps friends and friendsInfo the same length, with
            // equal indexes meaning the same person. The id must be copied before info is moved
            // from.
            if (info.vid.empty()) continue;
            adapter->friends.push_back(info.vid);
            adapter->friendsInfo.push_back(std::move(info));
        }
    return adapter;
}

void DesktopSocialLogin::login(const std::string& network, Done done) {
    std::shared_ptr<SocialAdapter> adapter;
    const std::string url = profileUrl(network);
    const auto path =
        url.empty() ? std::nullopt : platform::runtime::ApplicationFolders::current().resolve(url);
    std::ifstream file;
    if (path) file.open(*path);
    if (!file) {
        Log::warning("social: no profile for \"" + network + "\" (" +
                     (url.empty() ? "unknown network" : url) + "); the login failed");
    } else {
        std::stringstream text;
        text << file.rdbuf();
        try {
            adapter = adapterOf(network, Value::fromJson(text.str()));
            if (!adapter) Log::warning("social: " + url + " has no \"playerId\"; the login failed");
        } catch (const std::exception& error) {
            Log::warning("social: " + url + " is broken (" + error.what() + "); the login failed");
        }
    }
    // The lambda owns its copies of the callback and the adapter, because the locals of login()
    // are gone when it runs.
    _loop.callLater(_liveness.guard([done = std::move(done), adapter] { done(adapter); }));
}

// The class keeps nothing from a login, so there is no state to clear.
void DesktopSocialLogin::logout(const std::string& network) {
    Log::info("social: logged out of \"" + network + "\"");
}

}  // namespace game
