#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/social/interfaces/ISocial.h"
#include "game/model/social/struct/userProfile/SNUserProfile.h"

namespace game {

// What both networks' adapters share: the player's profile, the login callback, the two
// signals and the friend lists. Its login, logout and invitation do nothing; its token
// and platform key are empty and the player's id is the profile's. The lists are filled
// once per successful login and never cleared: an adapter serves one login attempt.
class SNBaseAdapter : public ISocial, public std::enable_shared_from_this<SNBaseAdapter> {
public:
    void login(LoginCallback) override {}
    void logout() override {}
    void sendInvite(const std::string&, const std::string&) override {}
    std::string token() const override { return {}; }
    std::string playerId() const override { return _profile ? _profile->vid() : std::string(); }
    std::shared_ptr<ISocialProfile> profile() const override { return _profile; }
    const std::vector<std::string>& friends() const override { return _friends; }
    const std::vector<std::shared_ptr<ISocialProfile>>& friendsInfo() const override { return _friendsInfo; }
    std::string platformKey() const override { return {}; }
    platform::mvc::Signal<bool>& loginSignal() override { return _loginSignal; }
    platform::mvc::Signal<>& logoutSignal() override { return _logoutSignal; }

protected:
    void setProfile(std::shared_ptr<SNUserProfile> profile) { _profile = std::move(profile); }
    // Appends the friend's id to `friends` and its profile to `friendsInfo`.
    void addFriend(std::shared_ptr<SNUserProfile> profile);
    // Empties both lists, for a query chain that starts again.
    void clearFriends();
    // The login has loaded everything: the callback runs (once), then `loginSignal` true.
    void loginSucceeded();
    // `loginSignal` false; the callback is dropped unrun.
    void loginFailed();
    // `logoutSignal`.
    void loggedOut();

    LoginCallback _loginCallback;

private:
    std::shared_ptr<SNUserProfile> _profile;
    std::vector<std::string> _friends;
    std::vector<std::shared_ptr<ISocialProfile>> _friendsInfo;
    platform::mvc::Signal<bool> _loginSignal;
    platform::mvc::Signal<> _logoutSignal;
};

}  // namespace game
