#pragma once

#include <memory>
#include <string>

#include "game/APIDataBase/ServerRequestRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace platform::runtime {
class EventLoop;
class LocalStore;
class WebClient;
}  // namespace platform::runtime

namespace game {

class ErrorReportSender;
class NtfAddClaims;
class NtfConnectionLost;
class NtfPurchaseFail;
class NtfResetStorage;
class NtfSelectAccount;
class NtfWriteProgressToStorage;
class ServerAPI;
class SocialController;

// What the parts of the game-server client share: the process-wide state, the injected
// collaborators, the local store, the one request runner, and the common failure.
class ServerLink {
public:
    // Process-wide: it outlives a restart of the context.
    struct ProcessState {
        bool offline = false;
        bool playerReady = false;
        std::string requiredClientUpdate;
        ServerAPI* instance = nullptr;
        // A change upload is in flight.
        bool requestLock = false;
    };
    static ProcessState& state();

    void inject(platform::mvc::Injector& in);

    // Opens the local store (at the start-up's server check).
    void openStore();
    const std::shared_ptr<platform::runtime::LocalStore>& store() const { return _store; }
    // The device account ("server": `auth_key`, `sign`), or nothing.
    platform::core::Value storedAccount() const;
    // The change log's stored list of pending cases, or nothing before the store opens.
    platform::core::Value pendingCases() const;
    bool socialReady() const;
    // The player's first start, as the metrics record says (false without one).
    bool isFirstStart() const;

    // Services that other features map when they start (the friends model with the
    // player's profile, for one): looked up when needed. A missing one is a wiring
    // fault; the step that needed it is left out and the log says so.
    template <class T>
    std::shared_ptr<T> collaborator(const char* name) const {
        if (injector->hasMapping<T>()) return injector->getInstance<T>();
        platform::core::Log::error(std::string("server client: no ") + name + " is mapped");
        return nullptr;
    }

    void send(const std::shared_ptr<platform::runtime::WebRequest>& request,
              ServerRequestRunner::AnswerHandler onAnswer,
              ServerRequestRunner::FailureHandler onFailure = nullptr) {
        _runner.send(request, std::move(onAnswer), std::move(onFailure));
    }
    void cancelRequests() { _runner.cancelAll(); }

    // The common failure: the request lock goes, the client goes offline and the
    // player sees the connection loss.
    void errorHandler();
    void connectionLost();

    // A text member's text, else an empty text.
    static std::string text(const platform::core::Value& value);

    std::shared_ptr<platform::mvc::Injector> injector;
    std::shared_ptr<platform::runtime::EventLoop> loop;
    std::shared_ptr<platform::runtime::WebClient> web;
    std::shared_ptr<ErrorReportSender> reports;
    std::shared_ptr<SocialController> social;
    std::shared_ptr<NtfConnectionLost> ntfConnectionLost;
    std::shared_ptr<NtfSelectAccount> ntfSelectAccount;
    std::shared_ptr<NtfAddClaims> ntfAddClaims;
    std::shared_ptr<NtfResetStorage> ntfResetStorage;
    std::shared_ptr<NtfWriteProgressToStorage> ntfWriteProgress;
    std::shared_ptr<NtfPurchaseFail> ntfPurchaseFail;

private:
    std::shared_ptr<platform::runtime::LocalStore> _store;
    ServerRequestRunner _runner;
};

}  // namespace game
