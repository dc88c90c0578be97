/*
 * Answers the game's social calls from files of the build, with one token in memory as the shared
 * state. Authorising sets or drops that token, API requests need it, and initialising passes it to
 * the listeners. The outcome is worked out on the later turn, so it depends on the token held then
 * and not on the one held at the call.
 */
#include "platform/native/VkSdk.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/native/AppAnswerFile.h"
#include "platform/runtime/LaunchParameters.h"

namespace platform::native {

using core::Value;

namespace {

constexpr const char* SDK = "vk";

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
    return text;
}

// Method names and types name files of the build: letters, digits, points and underscores.
bool plainName(const std::string& name) {
    // Without slashes or a leading point a name stays a single file name: "users.get" passes,
    // "../users" does not.
    return !name.empty() && name.size() <= 64 && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '.';
           });
}

bool wholeNumber(const std::string& text) {
    // At most five digits, so std::stoi cannot overflow: "99999" passes, while "100000", "-1" and
    // an empty text are refused.
    return !text.empty() && text.size() < 6 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

VkSdk::Settings VkSdk::Settings::fromLaunchParameters() {
    Settings settings;
    const auto& parameters = runtime::LaunchParameters::get();
    if (const auto init = parameters.find("vk_init"); init != parameters.end()) {
        if (init->second == "refuse")
            settings.refuseInit = true;
        else
            core::Log::warning("vk: vk_init is \"refuse\", not \"" + init->second + "\"; the SDK starts");
    }
    if (const auto answer = parameters.find("vk_authorize"); answer != parameters.end()) {
        if (answer->second == "cancel")
            settings.authorizeAnswer = answer->second;
        else
            core::Log::warning("vk: vk_authorize is \"cancel\", not \"" + answer->second +
                               "\"; authorisations succeed");
    }
    if (const auto errors = parameters.find("vk_api_errors"); errors != parameters.end()) {
        // Anything else leaves apiErrors at 0, so no request is made to fail.
        if (wholeNumber(errors->second))
            settings.apiErrors = std::stoi(errors->second);
        else
            core::Log::warning("vk: vk_api_errors is a whole number, not \"" + errors->second + "\"");
    }
    return settings;
}

VkSdk::VkSdk(runtime::EventLoop& loop, EventJournal& journal, Settings settings)
    : _loop(loop), _journal(journal), _settings(std::move(settings)) {}

uint64_t VkSdk::addTokenListener(TokenListener listener) {
    // Handles count up from 1 and are not reused after a removal; the map's order then makes
    // listeners hear updates in the order they were added.
    const uint64_t handle = _nextListener++;
    _tokenListeners.emplace(handle, std::move(listener));
    return handle;
}

void VkSdk::removeTokenListener(uint64_t handle) {
    _tokenListeners.erase(handle);
}

bool VkSdk::initialize(const std::string& applicationId) {
    const char* status = _settings.refuseInit ? "refused" : "started";
    _journal.record(SDK, "init", {{"app_id", applicationId.empty() ? "none" : "given"}, {"status", status}});
    // A refusal returns before the turn is scheduled, so the listeners hear nothing.
    if (_settings.refuseInit) return false;
    _loop.callLater(_liveness.guard([this] {
        // A listener may take itself off while it hears the update.
        std::vector<uint64_t> handles;
        // The pass goes over a list of handles, since erasing an entry would invalidate a map
        // iterator standing on it. A listener added during the pass is not in the list and does
        // not hear this update.
        for (const auto& entry : _tokenListeners) handles.push_back(entry.first);
        for (const uint64_t handle : handles) {
            const auto found = _tokenListeners.find(handle);
            if (found == _tokenListeners.end()) continue;
            // A copy, because a listener that removes itself destroys the stored function while it
            // is still running.
            const TokenListener listener = found->second;
            listener(_token);
        }
    }));
    return true;
}

void VkSdk::authorize(const std::vector<std::string>& scopes, std::function<void()> done) {
    _journal.record(SDK, "authorize", {{"scopes", joined(scopes)}});
    _loop.callLater(_liveness.guard([this, done = std::move(done)] {
        if (_settings.authorizeAnswer == "cancel") {
            // A cancelled authorisation also drops a token got earlier.
            _token.reset();
        } else {
            std::string problem;
            std::string userId;
            if (const auto text = readAppAnswerFile(AUTHORIZE_URL, problem)) try {
                    const Value id = Value::fromJson(*text).get("user_id");
                    // The id may be text or a number: {"user_id": 42} gives "42". An empty userId
                    // marks every failure below, whether the file is absent, broken or names no
                    // user.
                    if (id.isText() || id.isNumber()) userId = id.toText();
                    if (userId.empty()) problem = std::string(AUTHORIZE_URL) + " names no user_id";
                } catch (const std::exception& error) {
                    problem = std::string(AUTHORIZE_URL) + " is broken (" + error.what() + ")";
                }
            if (userId.empty()) {
                core::Log::warning("vk: " + problem + "; the authorisation gives no token");
                _token.reset();
            } else {
                // The counter makes each token text differ, from "vk-token-1" on, even for the
                // same user.
                _token = AccessToken{"vk-token-" + std::to_string(++_authorisations), userId};
            }
        }
        // Called after success and failure alike; the caller reads accessToken() to tell them
        // apart.
        if (done) done();
    }));
}

void VkSdk::api(const std::string& method, const Parameters& parameters, ApiCallback callback) {
    std::string type;
    // If "type" is given more than once, the last one counts.
    for (const auto& [key, value] : parameters)
        if (key == "type") type = value;
    EventJournal::Fields fields{{"method", method}};
    if (!type.empty()) fields.emplace_back("type", type);
    _journal.record(SDK, "api", fields);
    // Counted at the call, so the failures follow the order of the requests: with apiErrors 2,
    // requests 0 and 1 fail and the third goes on. A request made without a token uses up one of
    // them too.
    const bool failing = _apiRequests++ < _settings.apiErrors;
    _loop.callLater(_liveness.guard([this, method, type, failing, callback = std::move(callback)] {
        // Checked before the configured failure, so a logout between the call and this turn gives
        // "not authorised".
        if (!_token) {
            callback(std::nullopt, "not authorised");
            return;
        }
        if (failing) {
            callback(std::nullopt, "the request failed");
            return;
        }
        if (!plainName(method) || (!type.empty() && !plainName(type))) {
            callback(std::nullopt, "unknown method");
            return;
        }
        // Method "users.get" with type "main" reads "app:/social/vk_users.get_main.json".
        const std::string url = API_URL_PREFIX + method + (type.empty() ? "" : "_" + type) + ".json";
        std::string problem;
        const auto text = readAppAnswerFile(url, problem);
        Value answer;
        if (text) try {
                answer = Value::fromJson(*text);
            } catch (const std::exception& error) {
                problem = url + " is broken (" + error.what() + ")";
            }
        // Covers both a file that could not be read and one that could not be parsed.
        if (!problem.empty()) {
            core::Log::warning("vk: " + problem);
            callback(std::nullopt, problem);
            return;
        }
        // An error wins even when the answer also has a response.
        if (answer.has("error") || !answer.has("response")) {
            const Value message = answer.get("error").get("error_msg");
            callback(std::nullopt, message.isText() ? message.asText() : std::string("an error answer"));
            return;
        }
        callback(answer.get("response"), "");
    }));
}

void VkSdk::logout() {
    _token.reset();
    _journal.record(SDK, "logout");
}

}  // namespace platform::native
