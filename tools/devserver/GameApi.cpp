#include "devserver/GameApi.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/AssetFolder.h"
#include "devserver/BadRequest.h"
#include "devserver/Secrets.h"

namespace devserver {

using nlohmann::json;

namespace {

// A call the server turns down with one of its error codes.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& code) : std::runtime_error(code) {}
};

constexpr const char* ER_ACCESS = "api.access_token_expired";
constexpr const char* ER_SYNC_INVALID = "api.invalid_synchronization_token";
constexpr const char* ER_SYNC_LOCKED = "api.synchronization_locked";
constexpr const char* ER_SYNC_LOST = "api.synchronization_lost";
constexpr const char* ER_INVALID_SIGN = "api.invalid_sign";
constexpr const char* ER_INVALID_CONFIRM = "api.invalid_confirm_key";

ApiAnswer jsonAnswer(const json& body, int status = 200) {
    ApiAnswer answer;
    answer.status = status;
    answer.body = body.dump();
    return answer;
}

ApiAnswer ok(json data, const Fault* fault) {
    if (fault && fault->merge && data.is_object()) data.update(*fault->merge);
    return jsonAnswer({{"data", std::move(data)}});
}

std::string required(const ApiCall& call, const std::string& name) {
    auto value = call.param(name);
    if (!value || value->empty()) throw BadRequest("missing " + name);
    return *value;
}

std::string oneOf(const ApiCall& call, const std::string& name, std::initializer_list<const char*> allowed) {
    const std::string value = required(call, name);
    for (const char* option : allowed)
        if (value == option) return value;
    throw BadRequest(name + " \"" + value + "\" is not allowed here");
}

std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(',', start), text.size());
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// A key or id sent as text or as a number, as text.
std::string keyText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    throw BadRequest("a key is a text or a whole number");
}

std::optional<std::pair<std::string, std::string>> confirmation(const ApiCall& call, const json* body) {
    std::optional<std::string> key, choice;
    if (body) {
        if (body->contains("confirm_key")) key = body->at("confirm_key").get<std::string>();
        if (body->contains("confirm_choice")) choice = body->at("confirm_choice").get<std::string>();
    } else {
        key = call.param("confirm_key");
        choice = call.param("confirm_choice");
    }
    if (!key && !choice) return std::nullopt;
    if (!key || !choice || key->empty()) throw BadRequest("confirm_key and confirm_choice go together");
    if (*choice != "mine" && *choice != "their") throw BadRequest("confirm_choice is \"mine\" or \"their\"");
    return std::make_pair(*key, *choice);
}

}  // namespace

GameApi::GameApi(ServerStore& store, Settings& settings) : _store(store), _settings(settings) {
    _routes = {
        {"/api/system.getVersion", {"GET", &GameApi::getVersion}},
        {"/api/account.create", {"GET", &GameApi::accountCreate}},
        {"/api/account.getAccess", {"GET", &GameApi::getAccess}},
        {"/api/account.connectTo", {"GET", &GameApi::connectTo}},
        {"/api/session.init", {"POST", &GameApi::sessionInit}},
        {"/api/session.getChanges", {"GET", &GameApi::getChanges}},
        {"/api/storage.getData", {"GET", &GameApi::storageGetData}},
        {"/api/users.getData", {"GET", &GameApi::usersGetData}},
        {"/api/storage.applyChanges", {"POST", &GameApi::applyChanges}},
        {"/api/payments.getOffers", {"GET", &GameApi::getOffers}},
        {"/api/users.sendGift", {"POST", &GameApi::sendGift}},
        {"/api/payments.applyPurchase", {"POST", &GameApi::applyPurchase}},
    };
}

ApiAnswer GameApi::handle(const ApiCall& call, const Fault* fault, int64_t nowMs) {
    const std::string& path = call.request.path;
    const std::string& method = call.request.method;
    if (path == "/actuator/health" && method == "GET") return jsonAnswer({{"status", "UP"}});
    if ((path == "/tech.json" || path == std::string(AssetFolder::PATH) + "tech.json") && method == "GET") {
        if (!_settings.maintenance) return jsonAnswer({{"error", "no maintenance window"}}, 404);
        return jsonAnswer(*_settings.maintenance);
    }
    if (path == "/" && method == "POST") {
        _store.addReport(call.request.query, call.header("Content-Type").value_or(""), call.request.body,
                         nowMs);
        return {200, "ok", "text/plain; charset=utf-8", std::nullopt};
    }
    const auto route = _routes.find(path);
    if (route == _routes.end()) return jsonAnswer({{"error", {{"code", "api.not_found"}}}}, 404);
    if (method != route->second.method)
        return jsonAnswer({{"error", {{"code", "api.method_not_allowed"}}}}, 405);
    try {
        return (this->*route->second.handler)(call, fault, nowMs);
    } catch (const Refusal& refusal) {
        return jsonAnswer({{"error", {{"code", refusal.what()}}}});
    } catch (const json::exception& e) {
        throw BadRequest(e.what());
    }
}

int64_t GameApi::authorised(const ApiCall& call) {
    const auto token = call.header("X-Authorization");
    if (!token || token->empty()) throw Refusal(ER_ACCESS);
    const auto account = _store.accountByAccessToken(Secrets::hash(*token));
    if (!account) throw Refusal(ER_ACCESS);
    return *account;
}

void GameApi::checkSync(const ApiCall& call, int64_t accountId, const char* refusal) {
    const auto token = call.header("X-Synchronization");
    const auto session = _store.sessionSyncHash(accountId);
    if (!token || token->empty() || !session || *session != Secrets::hash(*token)) throw Refusal(refusal);
}

json GameApi::issueAccess(int64_t accountId, int64_t nowMs) {
    const std::string token = Secrets::token();
    _store.addAccessToken(Secrets::hash(token), accountId, nowMs);
    _store.touch(accountId, nowMs);
    return {{"access_token", token}, {"identifier", std::to_string(accountId)}};
}

json GameApi::progressOf(int64_t accountId, int64_t nowMs) {
    const json profile = _store.row(accountId, "profile", "me").value_or(json::object());
    const auto account = _store.account(accountId);
    return {{"level", profile.value("level", 1)},
            {"sinceLastOnline", account ? std::max<int64_t>(0, nowMs - account->lastOnlineMs) : 0}};
}

ApiAnswer GameApi::getVersion(const ApiCall&, const Fault* fault, int64_t) {
    return ok({{"client_version", _settings.clientVersion}}, fault);
}

ApiAnswer GameApi::accountCreate(const ApiCall& call, const Fault* fault, int64_t nowMs) {
    const std::string platform = oneOf(call, "platform", {"android", "ios", "standalone"});
    const std::string authKey = Secrets::token(16);
    const std::string sign = Secrets::token(32);
    _store.createAccount(platform, authKey, Secrets::hash(sign), nowMs);
    return ok({{"auth_key", authKey}, {"sign", sign}}, fault);
}

ApiAnswer GameApi::getAccess(const ApiCall& call, const Fault* fault, int64_t nowMs) {
    const std::string authKey = required(call, "auth_key");
    const std::string sign = required(call, "sign");
    oneOf(call, "platform", {"android", "ios", "standalone"});
    const auto account = _store.accountBySign(authKey, Secrets::hash(sign));
    if (!account) throw Refusal(ER_INVALID_SIGN);
    return ok(issueAccess(account->id, nowMs), fault);
}

ApiAnswer GameApi::connectTo(const ApiCall& call, const Fault* fault, int64_t nowMs) {
    const int64_t current = authorised(call);
    const std::string socialId = required(call, "auth_key");
    // The social network's own token: there is no network here to ask, so any
    // non-empty one is taken.
    required(call, "sign");
    const std::string network = oneOf(call, "platform", {"fb", "vk"});
    const auto confirm = confirmation(call, nullptr);
    const std::string forced = fault && fault->status ? *fault->status : "";

    if (confirm) {
        const auto pending = _store.takeConfirmation(Secrets::hash(confirm->first));
        if (!pending || pending->kind != "after_attach" || pending->accountId != current)
            throw Refusal(ER_INVALID_CONFIRM);
        int64_t target = current;
        if (confirm->second == "their" && pending->otherAccountId) target = *pending->otherAccountId;
        _store.bindSocial(network, socialId, target);
        json data = issueAccess(target, nowMs);
        data["status"] = "connected";
        return ok(std::move(data), fault);
    }
    if (!forced.empty() && forced != "need_confirm" && forced != "connected")
        return ok({{"status", forced}}, fault);

    const auto bound = _store.accountBySocial(network, socialId);
    const bool otherProgress = bound && *bound != current && _store.hasProgress(*bound);
    if (forced == "need_confirm" || otherProgress) {
        const std::string key = Secrets::token();
        ServerStore::Confirmation pending;
        pending.accountId = current;
        pending.kind = "after_attach";
        if (bound && *bound != current) pending.otherAccountId = bound;
        pending.network = network;
        pending.socialId = socialId;
        _store.addConfirmation(Secrets::hash(key), pending, nowMs);
        return ok({{"status", "need_confirm"},
                   {"reason", "after_attach"},
                   {"progress", progressOf(pending.otherAccountId.value_or(current), nowMs)},
                   {"confirm_key", key}},
                  fault);
    }
    _store.bindSocial(network, socialId, current);
    json data = issueAccess(current, nowMs);
    data["status"] = "connected";
    return ok(std::move(data), fault);
}

ApiAnswer GameApi::sessionInit(const ApiCall& call, const Fault* fault, int64_t nowMs) {
    const int64_t account = authorised(call);
    json body;
    try {
        body = json::parse(call.request.body);
    } catch (const json::parse_error&) {
        throw BadRequest("the session start body is not JSON");
    }
    if (!body.is_object()) throw BadRequest("the session start body is a JSON object");
    const json friends = body.value("friends", json::array());
    if (!friends.is_array() ||
        !std::all_of(friends.begin(), friends.end(), [](const json& f) { return f.is_string(); }))
        throw BadRequest("friends is an array of texts");
    const json deviceInfo = body.value("device_info", json::object());
    if (!deviceInfo.is_object()) throw BadRequest("device_info is an object");
    const auto confirm = confirmation(call, &body);
    const std::string forced = fault && fault->status ? *fault->status : "";
    const auto syncHeader = call.header("X-Synchronization");

    bool reload = false;
    if (confirm) {
        const auto pending = _store.takeConfirmation(Secrets::hash(confirm->first));
        if (!pending || pending->kind != "another_progress" || pending->accountId != account)
            throw Refusal(ER_INVALID_CONFIRM);
        reload = confirm->second == "their";
    } else if (!forced.empty() && forced != "need_confirm" && forced != "captured") {
        return ok({{"status", forced}}, fault);
    } else if (forced == "need_confirm" || (!syncHeader && _store.hasProgress(account))) {
        // Another device (or an earlier install) holds this account's progress.
        const std::string key = Secrets::token();
        const std::string offered = Secrets::token();
        ServerStore::Confirmation pending;
        pending.accountId = account;
        pending.kind = "another_progress";
        pending.offeredSyncHash = Secrets::hash(offered);
        _store.addConfirmation(Secrets::hash(key), pending, nowMs);
        return ok({{"status", "need_confirm"},
                   {"progress", progressOf(account, nowMs)},
                   {"confirm_key", key},
                   {"synchronization_token", offered}},
                  fault);
    } else if (syncHeader) {
        const auto session = _store.sessionSyncHash(account);
        if (!session || *session != Secrets::hash(*syncHeader)) throw Refusal(ER_SYNC_INVALID);
    }
    // Progress put in place by the control API wins over the device's at this start.
    if (_store.takeProgressReload(account)) reload = true;
    // A gift the last session was given but did not take (the game closed, or restarted,
    // before it) waits in no list on the device: it is delivered again.
    _store.redeliverUncharged(account, "gift");
    const std::string token = Secrets::token();
    _store.setSession(account, Secrets::hash(token), deviceInfo.dump(), friends.dump(), nowMs);
    _store.touch(account, nowMs);
    return ok({{"status", "captured"}, {"synchronization_token", token}, {"need_reload_progress", reload}},
              fault);
}

ApiAnswer GameApi::getChanges(const ApiCall& call, const Fault*, int64_t nowMs) {
    const int64_t account = authorised(call);
    checkSync(call, account, ER_SYNC_LOST);
    _store.touch(account, nowMs);
    if (_store.hasUndelivered(account)) return changes(account);
    ApiAnswer answer;
    answer.waitForChangesOf = account;
    return answer;
}

ApiAnswer GameApi::changes(int64_t accountId) {
    json storage = _store.takeUndelivered(accountId);
    if (storage.empty()) return jsonAnswer({{"data", nullptr}});
    return jsonAnswer({{"data", {{"storage", std::move(storage)}}}});
}

ApiAnswer GameApi::storageGetData(const ApiCall& call, const Fault* fault, int64_t) {
    const int64_t account = authorised(call);
    checkSync(call, account, ER_SYNC_LOST);
    const auto types = splitCommas(required(call, "data_types"));
    json data = json::object();
    for (const std::string& type : types) {
        if (type == "all") {
            data.update(_store.rows(account));
            data["purchase"] = _store.uncharged(account, "purchase");
        } else if (type == "purchase" || type == "claim" || type == "gift") {
            data[type] = _store.uncharged(account, type);
        } else {
            throw BadRequest("unknown data type \"" + type + "\"");
        }
    }
    return ok(std::move(data), fault);
}

json GameApi::friendOf(int64_t accountId, const std::string& socialId,
                       const std::vector<std::string>& types) {
    json entry = {{"auth_key", socialId}};
    for (const std::string& type : types) {
        if (type == "profile") {
            const json row = _store.row(accountId, "profile", "me").value_or(json::object());
            entry["profile"] = {{"level", row.value("level", 1)},
                                {"experience", row.value("experience", 0)},
                                {"talent", row.value("talent", "money")},
                                {"bonus_rate", row.value("bonus_rate", 15)}};
        } else if (type == "wish") {
            json wishes = json::array();
            for (const json& row : _store.rowsOf(accountId, "wish"))
                wishes.push_back({{"item_id", row.value("item_id", row.value("@pk", ""))}});
            entry["wish"] = std::move(wishes);
        } else {
            entry[type] = _store.rowsOf(accountId, type);
        }
    }
    return entry;
}

ApiAnswer GameApi::usersGetData(const ApiCall& call, const Fault* fault, int64_t) {
    const int64_t account = authorised(call);
    checkSync(call, account, ER_SYNC_LOST);
    const auto ids = splitCommas(call.param("auth_keys").value_or(""));
    const auto types = splitCommas(required(call, "data_types"));
    for (const std::string& type : types)
        if (type != "profile" && type != "wish" && type != "location" && type != "decor")
            throw BadRequest("unknown data type \"" + type + "\"");
    json data = json::array();
    for (const std::string& id : ids) {
        if (const auto other = _store.accountBySocialId(id)) {
            data.push_back(friendOf(*other, id, types));
        } else if (auto standIn = _store.friendEntry(id)) {
            json entry = {{"auth_key", id}};
            for (const std::string& type : types)
                if (standIn->contains(type)) entry[type] = (*standIn)[type];
            data.push_back(std::move(entry));
        }
    }
    return ok(std::move(data), fault);
}

void GameApi::applyActions(int64_t accountId, const json& actions) {
    if (!actions.is_array()) throw BadRequest("actions is an array");
    for (const json& action : actions) {
        if (!action.is_object()) throw BadRequest("an action is an object");
        if (action.contains("actions")) {  // a nested case
            applyActions(accountId, action["actions"]);
            continue;
        }
        if (!action.contains("@type") || !action["@type"].is_string() || !action.contains("@pk"))
            throw BadRequest("an action needs \"@type\" and \"@pk\"");
        const std::string type = action["@type"].get<std::string>();
        const std::string pk = keyText(action["@pk"]);
        if (type == "gift" || type == "claim" || type == "purchase") {
            if (action.value("charged", false)) _store.markCharged(accountId, type, pk);
            continue;
        }
        if (action.value("@method", "save") == "delete") {
            _store.deleteRow(accountId, type, pk);
            continue;
        }
        for (const auto& [column, value] : action.items())
            if (column.empty() || column[0] != '@') _store.saveColumn(accountId, type, pk, column, value);
    }
}

ApiAnswer GameApi::applyChanges(const ApiCall& call, const Fault* fault, int64_t nowMs) {
    const int64_t account = authorised(call);
    checkSync(call, account, ER_SYNC_LOCKED);
    json cases;
    try {
        cases = json::parse(call.request.body);
    } catch (const json::parse_error&) {
        throw BadRequest("the change list is not JSON");
    }
    if (!cases.is_array()) throw BadRequest("the change list is a JSON array");
    json processed = json::array();
    for (const json& entry : cases) {
        if (!entry.is_object() || !entry.contains("id"))
            throw BadRequest("every case is an object with an id");
        // A case sent again (its answer was lost) is processed already: taken, not applied twice.
        if (_store.hasCase(account, keyText(entry["id"]))) {
            processed.push_back(entry["id"]);
            continue;
        }
        _store.storeCase(account, keyText(entry["id"]), entry.dump(), nowMs);
        applyActions(account, entry.value("actions", json::array()));
        processed.push_back(entry["id"]);
    }
    _store.touch(account, nowMs);
    return ok({{"processed", std::move(processed)}}, fault);
}

ApiAnswer GameApi::getOffers(const ApiCall& call, const Fault* fault, int64_t) {
    authorised(call);
    return ok(_store.offers(), fault);
}

ApiAnswer GameApi::sendGift(const ApiCall& call, const Fault* fault, int64_t) {
    const int64_t account = authorised(call);
    checkSync(call, account, ER_SYNC_LOST);
    const std::string receiver = required(call, "auth_key");
    const std::string type = oneOf(call, "type", {"gift", "thank", "friend_help", "decor_buff"});
    const std::string itemId = required(call, "item_id");
    const std::string amountText = required(call, "amount");
    if (amountText.size() > 9 ||
        !std::all_of(amountText.begin(), amountText.end(),
                     [](unsigned char c) { return c >= '0' && c <= '9'; }) ||
        amountText == "0")
        throw BadRequest("amount is a whole number above 0");
    const json social = _store.socialOf(account);
    const std::string sender = social.empty() ? "" : social[0]["id"].get<std::string>();
    const auto target = _store.accountBySocialId(receiver);
    if (target) {
        _store.queueEntry(*target, "gift",
                          {{"type", type},
                           {"item_id", itemId},
                           {"item_type", call.param("item_type").value_or("")},
                           {"amount", std::stoi(amountText)},
                           {"sender", sender}});
    }
    // A stand-in friend (/control/friends) has no account to receive it, but is a friend
    // the server knows: the send succeeds.
    return ok({{"success", target.has_value() || _store.friendEntry(receiver).has_value()}}, fault);
}

ApiAnswer GameApi::applyPurchase(const ApiCall& call, const Fault* fault, int64_t nowMs) {
    const int64_t account = authorised(call);
    checkSync(call, account, ER_SYNC_LOST);
    const std::string platform = oneOf(call, "platform", {"android", "ios", "standalone"});
    if (platform == "standalone") return ok(json::array(), fault);
    const std::string productId = required(call, "product_id");
    const std::string transaction = platform == "android"
                                        ? required(call, "purchase_token")
                                        : "ios_" + Secrets::hash(required(call, "receipt")).substr(0, 24);
    std::string status = "completed";
    const auto owner = _store.purchaseOwner(transaction);
    if (owner && *owner != account) {
        status = "wrong_account";
    } else if (!owner) {
        const auto product = _store.product(productId);
        if (!product) {
            status = "product_not_found";
        } else {
            _store.addPurchase(transaction, account, productId, nowMs);
            _store.queueEntry(
                account, "purchase",
                {{"item_id", product->itemId}, {"amount", product->amount}, {"product_id", productId}});
        }
    }
    return ok(json::array({{{"status", status}, {"transaction_id", transaction}, {"product_id", productId}}}),
              fault);
}

}  // namespace devserver
