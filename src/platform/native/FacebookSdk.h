#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/native/EventJournal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::native {

// The desktop stand-in of the Facebook SDK. The login dialog answers on a later turn and
// gives an access token, which the SDK holds until the logout (in memory: a new process
// starts without one). A Graph call on a node answers from the build's
// "app:/social/fb_graph_<node>.json"; a game request is sent to nobody. The journal hears
// "login" {permissions, status}, "graph" {node, version, method, fields}, "game_request"
// {to, message} and "logout"; the access token never goes there, nor to the log.
//
// The launch parameter `facebook_login` "cancel" or "fail" answers every login dialog
// that way.
class FacebookSdk {
public:
    static constexpr const char* GRAPH_URL_PREFIX = "app:/social/fb_graph_";

    struct Settings {
        // "", "cancel" or "fail".
        std::string loginAnswer;
        // The settings the launch parameters give.
        static Settings fromLaunchParameters();
    };
    struct LoginResult {
        bool cancelled = false;
        // Empty unless the login failed.
        std::string error;
    };
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using LoginCallback = std::function<void(const LoginResult& result)>;
    // The answer's JSON text, or none with the error's message.
    using GraphCallback =
        std::function<void(const std::optional<std::string>& answer, const std::string& error)>;

    FacebookSdk(runtime::EventLoop& loop, EventJournal& journal, Settings settings);

    // The token the SDK holds; none before a login and after a logout.
    const std::optional<std::string>& currentAccessToken() const { return _token; }
    void logInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback);
    // Answers on a later turn; without an access token, or for a node the build has no
    // answer for, with an error.
    void graphRequest(const std::string& node, const std::string& version, const std::string& method,
                      const Parameters& parameters, GraphCallback callback);
    // The game-request dialog for these recipients; `callback` hears whether it was sent.
    void gameRequest(const std::string& message, const std::vector<std::string>& recipients,
                     std::function<void(bool sent)> callback);
    void logOut();

private:
    runtime::EventLoop& _loop;
    EventJournal& _journal;
    Settings _settings;
    std::optional<std::string> _token;
    int _logins = 0;
    core::Liveness _liveness;
};

}  // namespace platform::native
