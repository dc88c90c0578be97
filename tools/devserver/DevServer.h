#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devserver/AssetFolder.h"
#include "devserver/Fault.h"
#include "devserver/FaultPlan.h"
#include "devserver/GameApi.h"
#include "devserver/PeerServer.h"
#include "devserver/ReceivedRequest.h"
#include "devserver/ServerStore.h"

namespace devserver {

// The loopback game server: the game API, the health address, the maintenance file
// and the error-collection endpoint on 127.0.0.1, and the asset server's files when it
// is given a folder of them, with a control API under
// "/control/" on the same port that lets a test queue faults and entries and read
// back what the server received. Runs in-process (tests) or as kestrova-devserver.
// The control methods below are what the control API calls; both may be used
// while the server runs, from any thread.
class DevServer {
public:
    struct Options {
        std::string databasePath;  // empty: a temporary file, removed when the server is destroyed
        int port = 0;              // 0: any free port
        int64_t pollHoldMs = 25000;
        bool verbose = false;  // one line a request on stderr: method, path (no query), status
        // Keeps connections open for further requests, as a production server does;
        // else one request a connection.
        bool keepAlive = false;
        // Served read-only under AssetFolder::PATH ("/quennet/assets_production/"); empty: none.
        std::string assetsDir;
    };

    DevServer();
    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds 127.0.0.1 and serves on a thread of its own. Throws when it cannot bind.
    void start();
    // Wakes held polls and delays, then stops serving. Safe to call twice.
    void stop();
    int port() const { return _port; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port); }

    void addFault(const Fault& fault);
    void clearFaults();
    nlohmann::json pendingFaults() const;
    void setClientVersion(const std::string& version);
    // The "tech.json" object, as served (numbers or texts, as given).
    void setMaintenance(const nlohmann::json& window);
    void clearMaintenance();
    void setPollHoldMs(int64_t ms);
    // Queues entries of a kind ("gift", "claim", "purchase") for the account with this
    // identifier and wakes its poll; answers their keys.
    nlohmann::json queueEntries(const std::string& identifier, const std::string& kind,
                                const nlohmann::json& entries);
    // [{"product_id", "item_id", "amount"}]: what a store purchase credits.
    void setProducts(const nlohmann::json& products);
    // Offer reset entries, served to every account.
    void setOffers(const nlohmann::json& offers);
    // Friend entries for social ids that have no account here.
    void setFriends(const nlohmann::json& friends);
    // Puts the rows ({table: [{"@pk", columns...}]}, as `progress` answers them) in place
    // of the account's progress; its next session start answers need_reload_progress.
    void setProgress(const std::string& identifier, const nlohmann::json& rows);

    // Requests received outside "/control/", oldest first; all, or those to `path`.
    std::vector<ReceivedRequest> received(const std::string& path = "") const;
    void clearReceived();
    nlohmann::json reports() const;
    // [{"identifier", "auth_key", "platform", "social": [{"network", "id"}]}]
    nlohmann::json accounts() const;
    nlohmann::json cases(const std::string& identifier) const;
    nlohmann::json progress(const std::string& identifier) const;

private:
    void serve(const httplib::Request& request, httplib::Response& response);
    ApiAnswer serveGame(const httplib::Request& request);
    ApiAnswer serveControl(const httplib::Request& request);
    int64_t accountId(const std::string& identifier) const;
    template <class Work>
    auto inTransaction(Work work) -> decltype(work());

    Options _options;
    std::optional<AssetFolder> _assets;
    std::string _temporaryPath;
    std::unique_ptr<ServerStore> _store;
    GameApi::Settings _settings;
    std::unique_ptr<GameApi> _api;
    FaultPlan _faults;
    std::vector<ReceivedRequest> _received;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    PeerServer _http;
    std::thread _thread;
    int _port = 0;
};

}  // namespace devserver
