#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/model/data/ChangeLogUploader.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class ServerAccount;
class ServerChanges;
class ServerLink;
class ServerPurchases;
class ServerSession;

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
    static bool offline();
    static bool playerReady();
    // The restart of the application sets it back.
    static void setPlayerReady(bool ready);
    // Empty until the version is known; then VERSION_AVAILABLE or REQUIRED_UPDATE.
    static const std::string& requiredClientUpdate();
    // The last client created (null when it is gone).
    static ServerAPI* instance();
    // Fires at every game-session start and at every connect or session-start failure.
    static platform::mvc::Signal<>& playerReadySignal();
    // Forgets the process-wide state (a new process, for tests).
    static void resetClassState();

    // Whether the build `buildVersion` must be updated to run against the server's newest
    // client `serverVersion`: some place of the build's three numbers is smaller than the
    // server's number at that place (a missing or unreadable number counts 0).
    static bool requiresUpdate(const std::string& buildVersion, const std::string& serverVersion);

    // The application's hard restart, run after a connect that took the server's progress.
    void setHardRestart(std::function<void()> restart);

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
    // As `applyChanges`, then `done` once that upload has its answer or failure, or after
    // `timeoutMs`; at once when nothing is sent.
    void applyChangesThen(std::function<void()> done, double timeoutMs);
    void sendPresentToFriend(const std::string& friendId, const std::string& presentId,
                             const std::string& giftType, GiftCallback callback = nullptr);
    // One pending store purchase: on iOS {"receipt", "purchase"}, elsewhere the purchase
    // record itself ({"productId", "purchaseToken", "signature", ...}).
    // `settled` hears true once the server has answered, false when the report did not arrive.
    void applyPurchase(const platform::core::Value& purchaseData,
                       const std::function<void(bool answered)>& settled = nullptr);

private:
    // The work, by concern; they share the link and its one request runner.
    std::unique_ptr<ServerLink> _link;
    std::unique_ptr<ServerAccount> _account;
    std::unique_ptr<ServerChanges> _changes;
    std::unique_ptr<ServerSession> _session;
    std::unique_ptr<ServerPurchases> _purchases;
};

}  // namespace game
