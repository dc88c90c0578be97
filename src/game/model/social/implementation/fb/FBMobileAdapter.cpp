/*
 * Carries a Facebook login from access token to loaded profiles. With or without the dialog, the
 * path meets in `queryProfile`, whose JSON answer is parsed into a player and friends, stored in
 * the base class and only then announced. Every failure on the way ends in `loginFailed`, which
 * drops the stored callback. SDK answers to the login steps are guarded, as they may arrive after
 * the adapter is gone.
 */
#include "game/model/social/implementation/fb/FBMobileAdapter.h"

#include <utility>

#include "game/model/social/implementation/fb/FBMobileConst.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"

namespace game {

using platform::core::Log;
using platform::core::Value;

namespace {

// The plain record a profile is made of, from one person of a Graph answer.
Value recordOf(const Value& person, bool withLink) {
    Value record = Value::object();
    // Absent keys are left out of the record rather than stored as nulls.
    for (const char* key : {"id", "first_name", "last_name"})
        if (const Value* value = person.find(key)) record.set(key, *value);
    // The picture's address sits three levels down in the answer; the record carries it flat as
    // "photo", and only when it is text.
    const Value url = person.get("picture").get("data").get("url");
    if (url.isText()) record.set("photo", url);
    if (withLink)
        if (const Value* link = person.find("link")) record.set("link", *link);
    return record;
}

}  // namespace

FBMobileAdapter::Profiles FBMobileAdapter::profilesOf(const Value& answer) {
    Profiles profiles;
    if (!answer.has("id")) return profiles;
    profiles.player = std::make_shared<SNUserProfile>(recordOf(answer, false));
    // An "id" may be present and still give an empty profile id. Such a player is dropped here, so
    // callers need to test only the pointer.
    if (profiles.player->vid().empty()) {
        profiles.player = nullptr;
        return profiles;
    }
    const Value data = answer.get("friends").get("data");
    // A missing friend list is no error: the player is returned with no friends and the login can
    // still succeed.
    if (!data.isList()) return profiles;
    profiles.friends.reserve(data.size());
    for (const Value& person : data.asList()) {
        auto profile = std::make_shared<SNUserProfile>(recordOf(person, true));
        // A friend without an id is skipped, so of three people with one lacking an id, two are
        // returned.
        if (profile->vid().empty()) continue;
        profile->setCanInvite(true);
        profiles.friends.push_back(std::move(profile));
    }
    return profiles;
}

void FBMobileAdapter::login(LoginCallback callback) {
    // Stored before any request, because the success path takes the callback from this field, not
    // from an argument.
    _loginCallback = std::move(callback);
    if (_sdk.currentAccessToken()) {
        queryProfile();
        return;
    }
    _sdk.logInWithReadPermissions(
        {"public_profile", "user_friends"},
        _liveness.guard([this](const platform::native::FacebookSdk::LoginResult& result) {
            if (result.cancelled || !result.error.empty()) {
                Log::info(std::string("facebook: the login was ") +
                          (result.cancelled ? "cancelled" : "refused: " + result.error));
                loginFailed();
                return;
            }
            queryProfile();
        }));
}

void FBMobileAdapter::queryProfile() {
    _sdk.graphRequest(
        "me", FBMobileConst::API_VERSION, "POST", {{"fields", PROFILE_FIELDS}},
        _liveness.guard([this](const std::optional<std::string>& answer, const std::string& error) {
            if (!answer) {
                Log::warning("facebook: the profile query failed (" + error + "); the login failed");
                loginFailed();
                return;
            }
            profileAnswer(*answer);
        }));
}

void FBMobileAdapter::profileAnswer(const std::string& answer) {
    Profiles profiles;
    // Both the parsing and the reading of the profiles stand inside the try, so an exception from
    // either becomes a failed login instead of escaping into the SDK's callback.
    try {
        profiles = profilesOf(Value::fromJson(answer));
    } catch (const std::exception& error) {
        Log::warning(std::string("facebook: the profile answer is broken (") + error.what() +
                     "); the login failed");
        loginFailed();
        return;
    }
    if (!profiles.player) {
        Log::warning("facebook: the profile answer names no player; the login failed");
        loginFailed();
        return;
    }
    // The profile and friends are in place before success is announced, since the callback and the
    // listeners may read them at once.
    setProfile(std::move(profiles.player));
    for (auto& profile : profiles.friends) addFriend(std::move(profile));
    loginSucceeded();
}

void FBMobileAdapter::logout() {
    // The SDK is told first, so listeners to the logout signal run after its `logOut` call.
    _sdk.logOut();
    loggedOut();
}

void FBMobileAdapter::sendInvite(const std::string& friendId, const std::string&) {
    // No callback is passed, so the outcome of the invitation is not followed.
    _sdk.gameRequest(INVITE_MESSAGE, {friendId}, nullptr);
}

std::string FBMobileAdapter::token() const {
    // Asked of the SDK on each call instead of being cached, so a changed token is seen; without
    // one the result is an empty string.
    const auto& token = _sdk.currentAccessToken();
    return token ? *token : std::string();
}

}  // namespace game
