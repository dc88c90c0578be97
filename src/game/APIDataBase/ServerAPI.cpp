/*
 * Front of the game-server client: the public calls pass straight to the parts that do the work,
 * and the process-wide answers are read from ServerLink::state(), which outlives a single client.
 * The constructor builds the parts around one link, and the destructor stops the change timers
 * before it cancels the link's requests. Little is decided here beyond comparing versions and
 * registering the current instance.
 */
#include "game/APIDataBase/ServerAPI.h"

#include <algorithm>
#include <vector>

#include "game/APIDataBase/ServerAccount.h"
#include "game/APIDataBase/ServerChanges.h"
#include "game/APIDataBase/ServerLink.h"
#include "game/APIDataBase/ServerPurchases.h"
#include "game/APIDataBase/ServerSession.h"

namespace game {

using platform::core::Value;

namespace {

// The numbers of a dotted version; a missing or unreadable place counts 0.
std::vector<double> versionPlaces(const std::string& version) {
    std::vector<double> places;
    size_t start = 0;
    // The `<=` gives the text after the last dot its turn even when it is empty. Without a further
    // dot `find` answers npos, `min` turns that into the text's length, and `start` then passes
    // the end. "1.12.x" gives 1, 12, 0.
    while (start <= version.size()) {
        const size_t dot = std::min(version.find('.', start), version.size());
        const double number = Value::textToNumber(version.substr(start, dot - start));
        places.push_back(number == number ? number : 0);  // not-a-number counts 0
        start = dot + 1;
    }
    return places;
}

}  // namespace

bool ServerAPI::offline() {
    return ServerLink::state().offline;
}

bool ServerAPI::playerReady() {
    return ServerLink::state().playerReady;
}

void ServerAPI::setPlayerReady(bool ready) {
    ServerLink::state().playerReady = ready;
}

const std::string& ServerAPI::requiredClientUpdate() {
    return ServerLink::state().requiredClientUpdate;
}

ServerAPI* ServerAPI::instance() {
    return ServerLink::state().instance;
}

platform::mvc::Signal<>& ServerAPI::playerReadySignal() {
    static platform::mvc::Signal<> signal;
    return signal;
}

void ServerAPI::resetClassState() {
    ServerAPI* current = ServerLink::state().instance;
    // The client object itself lives on, so its registration is put back after the rest of the
    // state has returned to its defaults.
    ServerLink::state() = ServerLink::ProcessState();
    ServerLink::state().instance = current;
    playerReadySignal().removeAll();
}

bool ServerAPI::requiresUpdate(const std::string& buildVersion, const std::string& serverVersion) {
    const std::vector<double> build = versionPlaces(buildVersion);
    const std::vector<double> server = versionPlaces(serverVersion);
    // Places are compared as numbers, each on its own: 1.9.0 against 1.10.0 answers true because 9
    // < 10. A fourth place is ignored.
    for (size_t i = 0; i < 3; ++i) {
        const double ours = i < build.size() ? build[i] : 0;
        const double theirs = i < server.size() ? server[i] : 0;
        if (ours < theirs) return true;
    }
    return false;
}

// The members are built in the order the header declares them. `_link` must stay first because the
// others are handed a reference to it, and `_session` must follow `_account` and `_changes`.
ServerAPI::ServerAPI()
    : _link(std::make_unique<ServerLink>()),
      _account(std::make_unique<ServerAccount>(*_link)),
      _changes(std::make_unique<ServerChanges>(*_link)),
      _session(std::make_unique<ServerSession>(*_link, *_account, *_changes)),
      _purchases(std::make_unique<ServerPurchases>(*_link)) {
    ServerLink::state().instance = this;
}

ServerAPI::~ServerAPI() {
    // stop() gives the request lock back only while the upload still counts as running, so it
    // comes before the cancelling.
    _changes->stop();
    _link->cancelRequests();
    // A newer client may have registered itself already; its pointer must stay.
    if (ServerLink::state().instance == this) ServerLink::state().instance = nullptr;
}

void ServerAPI::inject(platform::mvc::Injector& in) {
    _link->inject(in);
}

void ServerAPI::setHardRestart(std::function<void()> restart) {
    _session->setHardRestart(std::move(restart));
}

void ServerAPI::checkServer() {
    _account->checkServer();
}

void ServerAPI::initAPI() {
    _account->initAPI();
}

void ServerAPI::addOnGetVersionCallback(VersionCallback callback) {
    _account->addOnGetVersionCallback(std::move(callback));
}

void ServerAPI::loginToServer(std::function<void()> callback) {
    _session->loginToServer(std::move(callback));
}

void ServerAPI::changeAttachment(std::function<void()> callback) {
    _session->changeAttachment(std::move(callback));
}

void ServerAPI::connectTo(const std::string& confirmKey, const std::string& confirmChoice) {
    _session->connectTo(confirmKey, confirmChoice);
}

void ServerAPI::sessionInit(const std::string& confirmKey, const std::string& confirmChoice) {
    _session->sessionInit(confirmKey, confirmChoice);
}

void ServerAPI::applyChanges() {
    _changes->applyChanges();
}

void ServerAPI::applyChangesThen(std::function<void()> done, double timeoutMs) {
    _changes->applyChangesThen(std::move(done), timeoutMs);
}

void ServerAPI::sendPresentToFriend(const std::string& friendId, const std::string& presentId,
                                    const std::string& giftType, GiftCallback callback) {
    _purchases->sendPresentToFriend(friendId, presentId, giftType, std::move(callback));
}

void ServerAPI::applyPurchase(const Value& purchaseData, const std::function<void(bool answered)>& settled) {
    _purchases->applyPurchase(purchaseData, settled);
}

}  // namespace game
