/*
 * Holds three lists: the purchases waiting to be settled and the tokens settled lately, both
 * written to the local store, and the tokens whose report is under way, kept in memory only. An
 * entry comes in through `add` and goes out through `takeForReport`; its token then comes back to
 * `answered`, which deletes the entry, or to `reportFailed`, which frees it for the next take.
 * Because reports under way are not stored, a new start offers the remaining entries again.
 */
#include "game/model/social/struct/payments/PendingPurchases.h"

#include <algorithm>

#include "game/GlobalConst.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

namespace {

std::shared_ptr<platform::runtime::LocalStore> localStore() {
    return platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
}

}  // namespace

PendingPurchases::PendingPurchases() {
    const auto local = localStore();
    const Value pending = local->get(STORE_PENDING);
    // A stored entry without a token is dropped here, since nothing could match an answer to it
    // later.
    if (pending.isList())
        for (const Value& entry : pending.asList())
            if (!tokenOf(entry).empty()) _entries.push_back(Value::fromJson(entry.toJson()));
    const Value answered = local->get(STORE_ANSWERED);
    if (answered.isList())
        for (const Value& token : answered.asList())
            if (token.isText()) _answered.push_back(token.asText());
}

// Both {"purchaseToken": "t1"} and {"receipt": "r", "purchase": {"purchaseToken": "t1"}} give
// "t1". A token that is not text counts as none.
std::string PendingPurchases::tokenOf(const Value& entry) {
    const Value record = entry.get("purchase").isObject() ? entry.get("purchase") : entry;
    const Value token = record.get("purchaseToken");
    return token.isText() ? token.asText() : std::string();
}

bool PendingPurchases::add(const Value& entry) {
    const std::string token = tokenOf(entry);
    if (token.empty() || wasAnswered(token)) return false;
    if (std::any_of(_entries.begin(), _entries.end(), [&](const Value& e) { return tokenOf(e) == token; }))
        return false;
    _entries.push_back(entry);
    store();
    return true;
}

std::vector<Value> PendingPurchases::takeForReport() {
    std::vector<Value> taken;
    // The list runs oldest first, so it is walked backwards: with A, B, C listed and B being
    // reported, the result is C, A.
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        const std::string token = tokenOf(*entry);
        if (isReporting(token)) continue;
        _reporting.push_back(token);
        taken.push_back(*entry);
    }
    return taken;
}

void PendingPurchases::answered(const std::string& token) {
    std::erase(_reporting, token);
    std::erase_if(_entries, [&](const Value& entry) { return tokenOf(entry) == token; });
    // A token is remembered even when no entry carried it. One already known keeps its place, so
    // the list has no duplicates.
    if (!wasAnswered(token)) _answered.push_back(token);
    // With 65 tokens the range ends one past the first, so the oldest goes and the newest 64 stay.
    if (_answered.size() > ANSWERED_KEPT)
        _answered.erase(_answered.begin(), _answered.end() - static_cast<std::ptrdiff_t>(ANSWERED_KEPT));
    store();
}

void PendingPurchases::reportFailed(const std::string& token) {
    std::erase(_reporting, token);
}

bool PendingPurchases::isReporting(const std::string& token) const {
    return std::find(_reporting.begin(), _reporting.end(), token) != _reporting.end();
}

bool PendingPurchases::wasAnswered(const std::string& token) const {
    return std::find(_answered.begin(), _answered.end(), token) != _answered.end();
}

void PendingPurchases::store() const {
    const auto local = localStore();
    Value pending = Value::list();
    for (const Value& entry : _entries) pending.push(entry);
    Value answered = Value::list();
    for (const std::string& token : _answered) answered.push(token);
    local->set(STORE_PENDING, pending);
    local->set(STORE_ANSWERED, answered);
    local->flush();
}

}  // namespace game
