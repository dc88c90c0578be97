#include "platform/native/FacebookSdk.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/native/AppAnswerFile.h"
#include "platform/runtime/LaunchParameters.h"

namespace platform::native {

namespace {

constexpr const char* SDK = "facebook";

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
    return text;
}

// A node names a file of the build: letters, digits and underscores only.
bool plainNode(const std::string& node) {
    return !node.empty() && node.size() <= 64 && std::all_of(node.begin(), node.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

FacebookSdk::Settings FacebookSdk::Settings::fromLaunchParameters() {
    Settings settings;
    const auto& parameters = runtime::LaunchParameters::get();
    if (const auto answer = parameters.find("facebook_login"); answer != parameters.end()) {
        if (answer->second == "cancel" || answer->second == "fail")
            settings.loginAnswer = answer->second;
        else
            core::Log::warning("facebook: facebook_login is \"cancel\" or \"fail\", not \"" + answer->second +
                               "\"; logins succeed");
    }
    return settings;
}

FacebookSdk::FacebookSdk(runtime::EventLoop& loop, EventJournal& journal, Settings settings)
    : _loop(loop), _journal(journal), _settings(std::move(settings)) {}

void FacebookSdk::logInWithReadPermissions(const std::vector<std::string>& permissions,
                                           LoginCallback callback) {
    const std::string status = _settings.loginAnswer.empty() ? "success" : _settings.loginAnswer;
    _journal.record(SDK, "login", {{"permissions", joined(permissions)}, {"status", status}});
    _loop.callLater(_liveness.guard([this, status, callback = std::move(callback)] {
        LoginResult result;
        if (status == "cancel") {
            result.cancelled = true;
        } else if (status == "fail") {
            result.error = "the login dialog failed";
        } else {
            _token = "fb-token-" + std::to_string(++_logins);
        }
        callback(result);
    }));
}

void FacebookSdk::graphRequest(const std::string& node, const std::string& version, const std::string& method,
                               const Parameters& parameters, GraphCallback callback) {
    std::string fields;
    for (const auto& [key, value] : parameters)
        if (key == "fields") fields = value;
    _journal.record(SDK, "graph",
                    {{"node", node}, {"version", version}, {"method", method}, {"fields", fields}});
    _loop.callLater(_liveness.guard([this, node, callback = std::move(callback)] {
        if (!_token) {
            callback(std::nullopt, "no access token");
            return;
        }
        if (!plainNode(node)) {
            callback(std::nullopt, "no such node");
            return;
        }
        std::string problem;
        const auto answer = readAppAnswerFile(GRAPH_URL_PREFIX + node + ".json", problem);
        if (!answer) core::Log::warning("facebook: " + problem);
        callback(answer, answer ? std::string() : problem);
    }));
}

void FacebookSdk::gameRequest(const std::string& message, const std::vector<std::string>& recipients,
                              std::function<void(bool sent)> callback) {
    _journal.record(SDK, "game_request", {{"to", joined(recipients)}, {"message", message}});
    _loop.callLater(_liveness.guard([this, callback = std::move(callback)] {
        if (callback) callback(_token.has_value());
    }));
}

void FacebookSdk::logOut() {
    _token.reset();
    _journal.record(SDK, "logout");
}

}  // namespace platform::native
