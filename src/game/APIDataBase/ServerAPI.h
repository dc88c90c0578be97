#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/data/ChangeLogUploader.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/FormEncoding.h"

namespace platform::runtime {
class LocalStore;
class WebClient;
class WebRequest;
}  // namespace platform::runtime

namespace game {

class ErrorReportSender;
class ServerAnswer;
class SocialController;
class NtfAddClaims;
class NtfConnectionLost;
class NtfPurchaseFail;
class NtfResetStorage;
class NtfSelectAccount;
class NtfWriteProgressToStorage;

// The game-server client: creates the device account, opens the game session, lets the
// player choose between local and server progress, uploads the change log, polls the
// server for gifts, claims and purchases, applies store purchases, sends gifts and reads
// offer resets. It never blocks play: when the server cannot be reached it sets the
// process-wide offline flag and the game goes on with its local tables. Callers learn
// that the player may start through the ready signal.
//
// The start-up road:
//
//     server->checkServer();                 // the starter, first
//     monitor.check([&](bool) { server->initAPI(); });
//     server->addOnGetVersionCallback([](bool playable) { ... });
//     server->loginToServer([] { ... });     // the start splash's play button
class ServerAPI final : public ChangeLogUploader {
public:
    using VersionCallback = std::function<void(bool versionAvailable)>;
    using GiftCallback = std::function<void(const platform::core::Value& answers)>;

    static constexpr const char* VERSION_AVAILABLE = "versionAvailable";
    static constexpr const char* REQUIRED_UPDATE = "requiredUpdate";
    static constexpr const char* BUILD_VERSION = "1.1.51";
    static constexpr const char* STORE_NAME = "rur3";
    static constexpr const char* STORE_ACCOUNT = "server";

    static constexpr double POLL_IDLE_TIMEOUT_MS = 60000;
    static constexpr double POLL_RETRY_MS = 5000;
    static constexpr double POLL_LOCKED_WAIT_MS = 2000;
    static constexpr double UPLOAD_RETRY_MS = 5000;

    ServerAPI();
    // Running requests and timers of this client end here without callbacks; an upload
    // in flight gives the request lock back.
    ~ServerAPI() override;
    ServerAPI(const ServerAPI&) = delete;
    ServerAPI& operator=(const ServerAPI&) = delete;

    void inject(platform::mvc::Injector& in);

    // The process-wide state; it outlives a restart of the context.
    static bool offline() { return classState().offline; }
    static bool playerReady() { return classState().playerReady; }
    // The restart of the application sets it back; the story's case profile sets it too.
    static void setPlayerReady(bool ready) { classState().playerReady = ready; }
    // Empty until the version is known; then VERSION_AVAILABLE or REQUIRED_UPDATE.
    static const std::string& requiredClientUpdate() { return classState().requiredClientUpdate; }
    // The last client created (null when it is gone).
    static ServerAPI* instance() { return classState().instance; }
    // Fires at every game-session start and at every connect or session-start failure.
    static platform::mvc::Signal<>& playerReadySignal();
    // Forgets the process-wide state (a new process, for tests).
    static void resetClassState();

    // Whether the build `buildVersion` must be updated to run against the server's newest
    // client `serverVersion`: some place of the build's three numbers is smaller than the
    // server's number at that place (a missing or unreadable number counts 0).
    static bool requiresUpdate(const std::string& buildVersion, const std::string& serverVersion);

    // The application's hard restart, run after a connect that took the server's progress.
    void setHardRestart(std::function<void()> restart) { _hardRestart = std::move(restart); }

    // Opens the local store; chooses the deployment when this device has no account yet,
    // else takes the stored address and token.
    void checkServer();
    // Account creation when needed, else access; then, without waiting, the version.
    void initAPI();
    // Called at once when the version is known, else queued; queued callbacks are called
    // last queued first.
    void addOnGetVersionCallback(VersionCallback callback);
    // Connects the social network when the player has one, else starts a guest session.
    // `callback` hears the next ready signal once.
    void loginToServer(std::function<void()> callback = nullptr);
    // After a social login from the settings: `callback` hears the next ready signal
    // once; then connects.
    void changeAttachment(std::function<void()> callback = nullptr);
    void connectTo(const std::string& confirmKey = "", const std::string& confirmChoice = "");
    void sessionInit(const std::string& confirmKey = "", const std::string& confirmChoice = "");
    // Sends the stored change log when the player is ready, no upload is in flight and
    // the log is not empty; the answer's `processed` ids leave the log.
    void applyChanges() override;
    void sendPresentToFriend(const std::string& friendId, const std::string& presentId,
                             const std::string& giftType, GiftCallback callback = nullptr);
    // One pending store purchase: on iOS {"receipt", "purchase"}, elsewhere the purchase
    // record itself ({"productId", "purchaseToken", "signature", ...}).
    void applyPurchase(const platform::core::Value& purchaseData);

private:
    struct ClassState {
        bool offline = false;
        bool playerReady = false;
        std::string requiredClientUpdate;
        ServerAPI* instance = nullptr;
        bool requestLock = false;
    };
    static ClassState& classState();

    using AnswerHandler = std::function<void(const std::string& text)>;

    void send(const std::shared_ptr<platform::runtime::WebRequest>& request, AnswerHandler onAnswer,
              std::function<void()> onFailure);
    template <class T>
    std::shared_ptr<T> collaborator(const char* name);

    void accountCreate();
    void accountCreateFailed();
    void getAccess();
    void accessFailed();
    void runPendingStep();
    void getVersion();
    void versionKnown(const std::string& result);
    void connectAnswer(const std::string& text);
    void sessionAnswer(const std::string& text);
    void sessionCaptured(const platform::core::Value& data);
    void sessionServerError();
    void reportReady();
    void readFriends(const std::vector<std::string>& ids);
    void readPurchasesAndClaims();
    void readFullProgress();
    void startGameSession();
    void requestOffers();
    void getChanges();
    void schedulePoll(double delayMs);
    void takeChanges(const platform::core::Value& data);
    void uploadAnswer(const std::string& text);
    void uploadFailed();
    void errorHandler();
    void connectionLost();

    platform::core::Value storedAccount() const;
    platform::core::Value pendingCases() const;
    bool socialReady() const;
    bool isFirstStart();

    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<platform::runtime::WebClient> _web;
    std::shared_ptr<ErrorReportSender> _reports;
    std::shared_ptr<SocialController> _social;
    std::shared_ptr<NtfConnectionLost> _connectionLost;
    std::shared_ptr<NtfSelectAccount> _selectAccount;
    std::shared_ptr<NtfAddClaims> _addClaims;
    std::shared_ptr<NtfResetStorage> _resetStorage;
    std::shared_ptr<NtfWriteProgressToStorage> _writeProgress;
    std::shared_ptr<NtfPurchaseFail> _purchaseFail;

    std::shared_ptr<platform::runtime::LocalStore> _store;
    bool _accountNeeded = false;
    std::function<void()> _pendingAfterAccess;
    bool _restartAfterConnect = false;
    std::vector<VersionCallback> _versionCallbacks;
    // The change poll and the offer request run once per client, however often the
    // game session starts.
    bool _sessionStarted = false;
    // One storage reset and new session start per login for the savepoint and token codes.
    bool _sessionResetUsed = false;
    std::function<void()> _hardRestart;

    std::vector<std::weak_ptr<platform::runtime::WebRequest>> _running;
    std::shared_ptr<platform::runtime::WebRequest> _upload;
    platform::runtime::EventLoop::Handle _pollTimer = 0;
    platform::runtime::EventLoop::Handle _uploadTimer = 0;
};

}  // namespace game
