/*
 * Runs the VK login as a chain of asynchronous steps: start the SDK if needed, authorise, load the
 * player, then load two friend lists one after the other. Each step starts the next from its own
 * callback, and the last one announces success. Query errors meet in `queryFailed`, which restarts
 * the chain from authorisation once and afterwards fails the login. The token listener is held
 * just for the SDK's start and is removed at its first update, on a refused start or with the
 * adapter.
 */
#include "game/model/social/implementation/vk/VKMobileAdapter.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Value.h"

#ifndef KESTROVA_VK_APP_ID
// Lets the code build when the build settings define no application id.
#define KESTROVA_VK_APP_ID ""
#endif

namespace game {

using platform::core::Log;
using platform::core::Value;

const char* const VKMobileAdapter::BUILD_APPLICATION_ID = KESTROVA_VK_APP_ID;

std::shared_ptr<SNUserProfile> VKMobileAdapter::profileOf(const Value& person, bool withLink) {
    Value record = Value::object();
    for (const char* key : {"id", "first_name", "last_name"})
        if (const Value* value = person.find(key)) record.set(key, *value);
    // The network's "photo_200" is stored under "photo", the same record key the Facebook adapter
    // uses.
    if (const Value* photo = person.find("photo_200")) record.set("photo", *photo);
    if (withLink) {
        const Value screenName = person.get("screen_name");
        // A link is built only from a non-empty screen name: "abc" gives SITE followed by "abc",
        // and a person without one gets no "link" at all.
        if (screenName.isText() && !screenName.asText().empty())
            record.set("link", std::string(SITE) + screenName.asText());
    }
    return std::make_shared<SNUserProfile>(record);
}

std::vector<std::shared_ptr<SNUserProfile>> VKMobileAdapter::friendsOf(const Value& response,
                                                                       bool canInvite) {
    std::vector<std::shared_ptr<SNUserProfile>> friends;
    const Value items = response.get("items");
    if (!items.isList()) return friends;
    friends.reserve(items.size());
    for (const Value& person : items.asList()) {
        auto profile = profileOf(person, true);
        // People without an id are dropped, so the result can be shorter than the answer's list.
        if (profile->vid().empty()) continue;
        profile->setCanInvite(canInvite);
        friends.push_back(std::move(profile));
    }
    return friends;
}

VKMobileAdapter::VKMobileAdapter(platform::native::VkSdk& sdk, std::string applicationId)
    : _sdk(sdk), _applicationId(std::move(applicationId)) {}

VKMobileAdapter::~VKMobileAdapter() {
    stopListening();
}

void VKMobileAdapter::stopListening() {
    // Zero means no listener. The handle is zeroed as it is handed over, so calling this again, as
    // the destructor does, removes nothing twice.
    if (_tokenListener) _sdk.removeTokenListener(std::exchange(_tokenListener, 0));
}

void VKMobileAdapter::login(LoginCallback callback) {
    _loginCallback = std::move(callback);
    if (_sdk.applicationInited()) {
        authorize();
        return;
    }
    // The listener is added before the SDK starts, so a token update sent during `initialize` is
    // not missed.
    _tokenListener = _sdk.addTokenListener(
        _liveness.guard([this](const std::optional<platform::native::VkSdk::AccessToken>& token) {
            tokenUpdated(token.has_value());
        }));
    if (!_sdk.initialize(_applicationId)) {
        // The listener goes before the failure is announced, so a late token update cannot carry
        // on a login that has already ended.
        stopListening();
        Log::warning("vk: the SDK refused to start; the login failed");
        loginFailed();
    }
}

void VKMobileAdapter::tokenUpdated(bool hasToken) {
    // One update is enough: a later token change must not start the query chain a second time.
    stopListening();
    _sdk.setApplicationInited();
    if (hasToken)
        queryProfile();
    else
        authorize();
}

void VKMobileAdapter::authorize() {
    _sdk.authorize({"friends", "wall"}, _liveness.guard([this] {
        // The callback brings no result of its own, so success is judged by whether the SDK now
        // holds a token.
        if (!_sdk.accessToken()) {
            Log::info("vk: the authorisation gave no token; the login failed");
            loginFailed();
            return;
        }
        queryProfile();
    }));
}

void VKMobileAdapter::queryProfile() {
    // The chain may run again after an error: what an earlier run listed goes.
    clearFriends();
    const auto& token = _sdk.accessToken();
    _sdk.api("users.get", {{"user_ids", token ? token->userId : std::string()}, {"fields", FIELDS}},
             _liveness.guard([this](const std::optional<Value>& response, const std::string& error) {
                 // A missing response becomes a null value, so the single object check below
                 // covers both a query error and an answer without a profile.
                 const Value player = response ? response->at(0) : Value();
                 if (!player.isObject()) {
                     queryFailed("users.get", response ? "no profile in the answer" : error);
                     return;
                 }
                 setProfile(profileOf(player, false));
                 // The players' list is asked for first, so friends who already play stand ahead
                 // of those to invite in the friend lists.
                 queryFriends("request", false);
             }));
}

void VKMobileAdapter::queryFriends(const char* type, bool canInvite) {
    // The callback captures this string copy, so it does not depend on the caller's pointer when
    // the answer arrives later.
    const std::string listType = type;
    _sdk.api("apps.getFriendsList",
             {{"extended", "1"},
              {"offset", "0"},
              {"count", FRIENDS_COUNT},
              {"type", listType},
              {"fields", FIELDS}},
             _liveness.guard(
                 [this, listType, canInvite](const std::optional<Value>& response, const std::string& error) {
                     if (!response) {
                         queryFailed("apps.getFriendsList " + listType, error);
                         return;
                     }
                     for (auto& profile : friendsOf(*response, canInvite)) addFriend(std::move(profile));
                     // `canInvite` also marks the place in the chain: false means the invite list
                     // is still to come, true means this was the last query. With 250 requested
                     // each time, the two lists give up to 500 friends.
                     if (!canInvite)
                         queryFriends("invite", true);
                     else
                         loginSucceeded();
                 }));
}

void VKMobileAdapter::queryFailed(const std::string& query, const std::string& error) {
    // The flag is not reset, so the one retry is shared by all queries: if "users.get" fails, and
    // after authorising again a friend list fails, the login ends there.
    if (_authorisedAgain) {
        Log::warning("vk: " + query + " failed again (" + error + "); the login failed");
        loginFailed();
        return;
    }
    Log::info("vk: " + query + " failed (" + error + "); authorising again");
    // Set before authorising, so that a failure in the repeated chain finds it already true.
    _authorisedAgain = true;
    authorize();
}

void VKMobileAdapter::logout() {
    _sdk.logout();
    loggedOut();
}

void VKMobileAdapter::sendInvite(const std::string& friendId, const std::string& text) {
    // The answer is ignored, and the callback captures nothing that could be gone by then.
    _sdk.api("apps.sendRequest",
             {{"user_id", friendId}, {"text", text}, {"type", "invite"}, {"name", "invite"}, {"key", ""}},
             [](const std::optional<Value>&, const std::string&) {});
}

std::string VKMobileAdapter::token() const {
    const auto& token = _sdk.accessToken();
    return token ? token->token : std::string();
}

// Unlike the base class, this reads the token and not the profile, so the id is available before
// the profile query has answered.
std::string VKMobileAdapter::playerId() const {
    const auto& token = _sdk.accessToken();
    return token ? token->userId : std::string();
}

}  // namespace game
