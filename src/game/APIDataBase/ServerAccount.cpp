/*
 * Gets the device its account and access token, and finds out whether this build is new enough.
 * checkServer decides between a new and a stored account, and initAPI then starts that road and
 * the version request side by side, so their answers may come in either order. Account creation
 * leads on to access, and a step left by another part runs when that road ends, well or badly.
 * Lost requests set the offline flag, and the game goes on.
 */
#include "game/APIDataBase/ServerAccount.h"

#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/APIDataBase/ServerAnswer.h"
#include "game/APIDataBase/ServerLink.h"
#include "game/APIDataBase/ServerResponseConst.h"
#include "game/GlobalConst.h"
#include "game/model/metrics/TrelvoController.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/RuntimeInfo.h"
#include "platform/runtime/WebRequest.h"

namespace game {

using platform::core::Value;
using platform::runtime::FormPairs;

void ServerAccount::checkServer() {
    _link.openStore();
    if (_link.storedAccount().isNullish()) {
        RequestBuilder::setServer();
        // initAPI reads this flag, so checkServer has to run first; it also opens the store that
        // holds the account.
        _accountNeeded = true;
    } else {
        RequestBuilder::fastInit();
    }
}

void ServerAccount::initAPI() {
    if (_accountNeeded)
        accountCreate();
    else
        getAccess();
    getVersion();
}

void ServerAccount::accountCreate() {
    auto request = RequestBuilder::getRequest(RequestBuilder::ACCOUNT_CREATE,
                                              FormPairs{{"platform", RequestBuilder::platformKey()}});
    _link.send(
        request,
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            const Value data = answer && !answer->isError() ? answer->data() : Value();
            // An unreadable or refused answer leaves `data` empty, so it fails here too, like an
            // answer that lacks one of the two texts.
            if (!data.get("auth_key").isText() || !data.get("sign").isText()) {
                accountCreateFailed();
                return;
            }
            Value account = Value::object();
            account.set("auth_key", data.get("auth_key"));
            account.set("sign", data.get("sign"));
            // getAccess reads the account back from the store, so it must be written before that
            // call.
            _link.store()->set(ServerAPI::STORE_ACCOUNT, account);
            _link.store()->flush();
            getAccess();
        },
        [this] { accountCreateFailed(); });
}

void ServerAccount::accountCreateFailed() {
    // Nothing was written to the store on this road: a device without an account asks for one
    // again at its next start, and after a failed renewal the former account stays.
    runPendingStep();
    ServerLink::state().requestLock = false;
    ServerLink::state().offline = true;
}

void ServerAccount::getAccess() {
    const Value account = _link.storedAccount();
    const auto& runtime = platform::runtime::RuntimeInfo::instance();
    auto request = RequestBuilder::getRequest(
        RequestBuilder::ACCOUNT_GET_ACCESS,
        FormPairs{{"auth_key", account.get("auth_key").toText()},
                  {"sign", account.get("sign").toText()},
                  {"platform", RequestBuilder::platformKey()},
                  {"device_info", runtime.osDescription() + ":" + runtime.manufacturer()}});
    _link.send(
        request,
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            const Value data = answer && !answer->isError() ? answer->data() : Value();
            if (!data.get("access_token").isText()) {
                if (answer && answer->isError() &&
                    answer->errorCode() == ServerResponseConst::ER_INVALID_SIGN && !_accountRenewed) {
                    // Set before the new account is requested: a second ER_INVALID_SIGN then ends
                    // in accessFailed instead of making accounts without end. The pending step is
                    // not run here; it waits for the outcome of the renewal.
                    _accountRenewed = true;
                    platform::core::Log::info(
                        "server client: the deployment does not know this device account; a new one is made");
                    accountCreate();
                    return;
                }
                accessFailed();
                return;
            }
            // Token and id are in place before the waiting step runs, since requests it starts may
            // need them.
            RequestBuilder::access_token(data.get("access_token").asText());
            RequestBuilder::user_id(data.get("identifier").toText());
            runPendingStep();
            if (const auto trelvo = _link.collaborator<TrelvoController>("games-services controller"))
                trelvo->registerAttributionUser(_link.storedAccount().get("auth_key").toText());
        },
        [this] { accessFailed(); });
}

// Without access the game plays locally; a connect that waited for it reports ready.
void ServerAccount::accessFailed() {
    ServerLink::state().offline = true;
    runPendingStep();
}

void ServerAccount::runPendingStep() {
    // The member is emptied before the call, so the step runs once and may itself set a new
    // pending step without losing it.
    const std::function<void()> step = std::move(_pendingAfterAccess);
    _pendingAfterAccess = nullptr;
    if (step) step();
}

void ServerAccount::getVersion() {
    _link.send(
        RequestBuilder::getRequest(RequestBuilder::SYSTEM_GET_VERSION),
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            const Value version =
                answer && !answer->isError() ? answer->data().get("client_version") : Value();
            if (!version.isText()) {
                // An answer without a readable version does not hold the player back and, unlike a
                // lost request, leaves the offline flag alone.
                versionKnown(ServerAPI::VERSION_AVAILABLE);
                return;
            }
            versionKnown(ServerAPI::requiresUpdate(GlobalConst::BUILD_VERSION, version.asText())
                             ? ServerAPI::REQUIRED_UPDATE
                             : ServerAPI::VERSION_AVAILABLE);
        },
        [this] {
            ServerLink::state().offline = true;
            versionKnown(ServerAPI::VERSION_AVAILABLE);
        });
}

void ServerAccount::versionKnown(const std::string& result) {
    // Stored before the callbacks run, so that one which registers a further callback has it
    // answered at once.
    ServerLink::state().requiredClientUpdate = result;
    const bool available = result == ServerAPI::VERSION_AVAILABLE;
    while (!_versionCallbacks.empty()) {
        // Taken off the list before it is called. With A, B and C queued, the calls go C, B, A.
        const VersionCallback callback = std::move(_versionCallbacks.back());
        _versionCallbacks.pop_back();
        callback(available);
    }
}

void ServerAccount::addOnGetVersionCallback(VersionCallback callback) {
    if (!callback) return;
    const std::string& known = ServerLink::state().requiredClientUpdate;
    // The result is process-wide, so a client made after a restart answers from the earlier result
    // without waiting for its own request.
    if (!known.empty()) {
        callback(known == ServerAPI::VERSION_AVAILABLE);
        return;
    }
    _versionCallbacks.push_back(std::move(callback));
}

}  // namespace game
