#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/core/Value.h"
#include "platform/native/EventJournal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::native {

// The desktop stand-in of the VK SDK. `initialize` sends the current access token (or
// none) to the token listeners on a later turn; an authorisation answers on a later turn
// with a token for the user the build's "app:/social/vk_authorize.json" names
// ({"user_id": ...}); an API request answers from "app:/social/vk_<method>.json", or
// "vk_<method>_<type>.json" when it has a `type` parameter, whose content is the
// network's answer ({"response": ...} or {"error": {...}}). The token lives in memory
// until the logout. The journal hears "init" {app_id: "given" or "none", status},
// "authorize" {scopes}, "api" {method, type} and "logout"; the access token never goes
// there, nor to the log.
//
// The launch parameters steer it: `vk_init` "refuse" refuses the initialisation,
// `vk_authorize` "cancel" ends every authorisation without a token, `vk_api_errors` <n>
// answers the first n API requests with an error.
class VkSdk {
public:
    static constexpr const char* AUTHORIZE_URL = "app:/social/vk_authorize.json";
    static constexpr const char* API_URL_PREFIX = "app:/social/vk_";

    struct Settings {
        bool refuseInit = false;
        // "" or "cancel".
        std::string authorizeAnswer;
        int apiErrors = 0;
        // The settings the launch parameters give.
        static Settings fromLaunchParameters();
    };
    struct AccessToken {
        std::string token;
        std::string userId;
    };
    using TokenListener = std::function<void(const std::optional<AccessToken>& token)>;
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    // The answer's "response", or none with the error's message.
    using ApiCallback =
        std::function<void(const std::optional<core::Value>& response, const std::string& error)>;

    VkSdk(runtime::EventLoop& loop, EventJournal& journal, Settings settings);

    // A listener of the token updates; the handle takes it off again.
    uint64_t addTokenListener(TokenListener listener);
    void removeTokenListener(uint64_t handle);
    // False when the SDK refuses; otherwise the listeners hear the current token later.
    bool initialize(const std::string& applicationId);
    void authorize(const std::vector<std::string>& scopes, std::function<void()> done);
    const std::optional<AccessToken>& accessToken() const { return _token; }
    void api(const std::string& method, const Parameters& parameters, ApiCallback callback);
    void logout();

    // The application's note that it has seen the SDK's first token update after its
    // initialisation. The SDK is initialised once per process, and this object lives as
    // long as the process, past the game's own restarts, so the note is kept here.
    bool applicationInited() const { return _applicationInited; }
    void setApplicationInited() { _applicationInited = true; }

private:
    runtime::EventLoop& _loop;
    EventJournal& _journal;
    Settings _settings;
    std::optional<AccessToken> _token;
    std::map<uint64_t, TokenListener> _tokenListeners;
    uint64_t _nextListener = 1;
    int _apiRequests = 0;
    int _authorisations = 0;
    bool _applicationInited = false;
    core::Liveness _liveness;
};

}  // namespace platform::native
