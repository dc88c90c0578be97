/*
 * Wires the game-server client together and answers small questions about the store, the social
 * network and the first start. `inject` has to run before a request is sent, since the runner gets
 * its web client there, and the store reads give an empty value until `openStore` has run. The
 * offline flag and the request lock sit in one static state that each link shares.
 */
#include "game/APIDataBase/ServerLink.h"

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/GlobalConst.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/social/SocialController.h"
#include "game/notify/NtfAddClaims.h"
#include "game/notify/NtfConnectionLost.h"
#include "game/notify/NtfPurchaseFail.h"
#include "game/notify/NtfResetStorage.h"
#include "game/notify/NtfSelectAccount.h"
#include "game/notify/NtfWriteProgressToStorage.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/WebClient.h"

namespace game {

using platform::core::Value;

ServerLink::ProcessState& ServerLink::state() {
    // Built on the first call and kept for the process, so a new link finds the flags as the last
    // one left them, `offline` included.
    static ProcessState state;
    return state;
}

void ServerLink::inject(platform::mvc::Injector& in) {
    in.fill(injector, loop, web, reports, social);
    in.fill(ntfConnectionLost, ntfSelectAccount, ntfAddClaims, ntfResetStorage, ntfWriteProgress,
            ntfPurchaseFail);
    // Has to follow the fills: the runner takes its own copies of the two pointers.
    _runner.use(web, reports);
}

void ServerLink::openStore() {
    _store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
}

Value ServerLink::storedAccount() const {
    return _store ? _store->get(ServerAPI::STORE_ACCOUNT) : Value();
}

Value ServerLink::pendingCases() const {
    if (!_store) return Value();
    return _store->getTracked(Statistics::STORE_KEY).get(Statistics::ACTIONS);
}

bool ServerLink::socialReady() const {
    return social->isConnected() && social->isInited();
}

bool ServerLink::isFirstStart() const {
    // Without a record the player counts as not new, so `connectAnswer` then asks for a choice
    // instead of taking the social progress unasked.
    if (!injector->hasMapping<UserMetricsTableRecord>()) return false;
    return injector->getInstance<UserMetricsTableRecord>()->isFirstStart();
}

void ServerLink::errorHandler() {
    // Both flags change before the dispatch, so a listener running within it sees the client
    // offline and the lock free.
    state().requestLock = false;
    state().offline = true;
    connectionLost();
}

void ServerLink::connectionLost() {
    ntfConnectionLost->dispatch(NtfConnectionLost::SERVER_ERROR, nullptr, std::nullopt);
}

std::string ServerLink::text(const Value& value) {
    return value.isText() ? value.asText() : std::string();
}

}  // namespace game
