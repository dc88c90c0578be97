#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "devserver/ApiCall.h"
#include "devserver/Fault.h"
#include "devserver/ServerStore.h"

namespace devserver {

// The game server's own requests: the twelve under "/api/", the health address, the
// maintenance file and the error-collection endpoint. Successful answers carry
// `data`; refused calls are answered with status 200 and `error.code`, as the
// client reads them; unreadable input gets status 400.
class GameApi {
public:
    struct Settings {
        std::string clientVersion = "1.1.51";
        std::optional<nlohmann::json> maintenance;  // the "tech.json" object; none: the file is missing
        int64_t pollHoldMs = 25000;
    };

    GameApi(ServerStore& store, Settings& settings);

    // `fault` may force a status or merge members into the answer's data.
    ApiAnswer handle(const ApiCall& call, const Fault* fault, int64_t nowMs);
    // The change poll's answer for an account: what is queued, or null data.
    ApiAnswer changes(int64_t accountId);

private:
    using Handler = ApiAnswer (GameApi::*)(const ApiCall&, const Fault*, int64_t);
    struct Route {
        const char* method;
        Handler handler;
    };

    ApiAnswer getVersion(const ApiCall& call, const Fault* fault, int64_t nowMs);
    ApiAnswer accountCreate(const ApiCall& call, const Fault* fault, int64_t nowMs);
    ApiAnswer getAccess(const ApiCall& call, const Fault* fault, int64_t nowMs);
    ApiAnswer connectTo(const ApiCall& call, const Fault* fault, int64_t nowMs);
    ApiAnswer sessionInit(const ApiCall& call, const Fault* fault, int64_t nowMs);
    ApiAnswer getChanges(const ApiCall& call, const Fault* fault, int64_t nowMs);
    ApiAnswer storageGetData(const ApiCall& call, const Fault* fault, int64_t nowMs);
    ApiAnswer usersGetData(const ApiCall& call, const Fault* fault, int64_t nowMs);
    ApiAnswer applyChanges(const ApiCall& call, const Fault* fault, int64_t nowMs);
    ApiAnswer getOffers(const ApiCall& call, const Fault* fault, int64_t nowMs);
    ApiAnswer sendGift(const ApiCall& call, const Fault* fault, int64_t nowMs);
    ApiAnswer applyPurchase(const ApiCall& call, const Fault* fault, int64_t nowMs);

    int64_t authorised(const ApiCall& call);
    void checkSync(const ApiCall& call, int64_t accountId, const char* refusal);
    nlohmann::json issueAccess(int64_t accountId, int64_t nowMs);
    nlohmann::json progressOf(int64_t accountId, int64_t nowMs);
    nlohmann::json friendOf(int64_t accountId, const std::string& socialId,
                            const std::vector<std::string>& types);
    void applyActions(int64_t accountId, const nlohmann::json& actions);

    ServerStore& _store;
    Settings& _settings;
    std::map<std::string, Route> _routes;
};

}  // namespace devserver
