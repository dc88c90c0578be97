/*
 * Takes the player from login to a running game session through a chain of requests in which each
 * answer handler picks the next step. With a ready social network the chain begins at the connect,
 * otherwise at the session start; a captured session is followed by storage reads and
 * `startGameSession`. Where progress conflicts, the chain halts at a select-account notification,
 * and `connectTo` and `sessionInit` take the confirm key and choice to resume it. The handlers
 * capture `this`, so the object must outlive the requests it sent.
 */
#include "game/APIDataBase/ServerSession.h"

#include "game/APIDataBase/DeviceInfo.h"
#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/APIDataBase/ServerAccount.h"
#include "game/APIDataBase/ServerAnswer.h"
#include "game/APIDataBase/ServerChanges.h"
#include "game/APIDataBase/ServerLink.h"
#include "game/APIDataBase/ServerResponseConst.h"
#include "game/model/data/Statistics.h"
#include "game/model/metrics/FBStatController.h"
#include "game/model/metrics/TrelvoController.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialController.h"
#include "game/model/specialOffer/SpecialOffers.h"
#include "game/notify/NtfAddClaims.h"
#include "game/notify/NtfResetStorage.h"
#include "game/notify/NtfSelectAccount.h"
#include "game/notify/NtfWriteProgressToStorage.h"
#include "platform/core/Log.h"
#include "platform/runtime/WebRequest.h"

namespace game {

using platform::core::Value;
using platform::runtime::FormPairs;
using Const = ServerResponseConst;

void ServerSession::loginToServer(std::function<void()> callback) {
    // Added before anything is sent: offline, the steps below dispatch the ready signal within
    // this very call, and a listener added later would miss it. `addOnce` matters because one
    // login can dispatch the signal more than once.
    if (callback) ServerAPI::playerReadySignal().addOnce(std::move(callback));
    _sessionResetUsed = false;
    if (_link.socialReady()) {
        if (RequestBuilder::setServer()) {
            // Another deployment: a new device account there, then the connect.
            _account.setPendingAfterAccess([this] { connectTo("", ""); });
            // Called after the continuation is set, so the connect is already waiting however soon
            // the access arrives.
            _account.accountCreate();
        } else {
            connectTo("", "");
        }
        return;
    }
    sessionInit("", "");
}

void ServerSession::changeAttachment(std::function<void()> callback) {
    if (callback) ServerAPI::playerReadySignal().addOnce(std::move(callback));
    _sessionResetUsed = false;
    // Goes straight to the connect, without the login's look at the social network's readiness or
    // its change of deployment.
    connectTo("", "");
}

void ServerSession::reportReady() {
    // Set before the dispatch, so listeners already see the client offline. `playerReady` is left
    // alone, unlike in `startGameSession`, so this way in does not by itself open the change
    // upload.
    ServerLink::state().offline = true;
    ServerAPI::playerReadySignal().dispatch();
}

void ServerSession::connectTo(const std::string& confirmKey, const std::string& confirmChoice) {
    // Offline the player is let in at once; the request still goes, so that a server
    // that is back gives this run its session.
    if (ServerAPI::offline()) reportReady();
    // The adapter may be null; the three fields then go out empty and the request is still made.
    const auto adapter = _link.social->socialAdapter();
    FormPairs pairs{{"auth_key", adapter ? adapter->playerId() : std::string()},
                    {"sign", adapter ? adapter->token() : std::string()},
                    {"platform", adapter ? adapter->platformKey() : std::string()}};
    // Both or neither: a key without a choice, or a choice without a key, sends a plain connect.
    if (!confirmKey.empty() && !confirmChoice.empty()) {
        pairs.emplace_back("confirm_key", confirmKey);
        pairs.emplace_back("confirm_choice", confirmChoice);
    }
    // Assigned on every connect, so an earlier choice cannot leak into a later one: `their` gives
    // true, `mine` and an empty choice give false.
    _restartAfterConnect = confirmChoice == Const::CHOICE_THEIR;
    _link.send(
        RequestBuilder::getRequest(RequestBuilder::ACCOUNT_CONNECT_TO, pairs),
        [this](const std::string& answerText) { connectAnswer(answerText); }, [this] { reportReady(); });
}

void ServerSession::connectAnswer(const std::string& answerText) {
    const auto answer = ServerAnswer::parse(answerText);
    // An unreadable answer and an error both become an empty value here. Its status reads as an
    // empty text, no branch matches, and control falls to `reportReady` at the end.
    const Value data = answer && !answer->isError() ? answer->data() : Value();
    const std::string status = ServerLink::text(data.get("status"));
    if (status == Const::STATUS_CONNECTED && data.get("access_token").isText()) {
        // Token and user id are stored before either way on, because the session start has to run
        // as the account just connected.
        RequestBuilder::access_token(data.get("access_token").asText());
        RequestBuilder::user_id(data.get("identifier").toText());
        if (_restartAfterConnect) {
            if (_hardRestart)
                _hardRestart();
            else
                platform::core::Log::error(
                    "server client: no hard restart is set to take the server's progress");
            return;
        }
        sessionInit("", "");
        return;
    }
    if (status == Const::STATUS_NEED_CONFIRM) {
        // The automatic answer takes a second round: `connectTo` sends the key with `their`, which
        // sets the restart flag, and the `connected` answer then leads to the hard restart instead
        // of `sessionInit`.
        if (ServerLink::text(data.get("reason")) == Const::REASON_AFTER_ATTACH && _link.isFirstStart()) {
            // A new player takes the progress the social account already has.
            connectTo(data.get("confirm_key").toText(), Const::CHOICE_THEIR);
            return;
        }
        Value choice = Value::object();
        // The reason tells listeners which step is asking: this one stands for the connect,
        // `another_progress` for the session start.
        choice.set("reason", Const::REASON_AFTER_ATTACH);
        choice.set("progress", data.get("progress"));
        choice.set("confirm_key", data.get("confirm_key"));
        _link.ntfSelectAccount->dispatch(choice);
        return;
    }
    // A refusal, an unreadable answer or a status this client does not know.
    reportReady();
}

void ServerSession::sessionInit(const std::string& confirmKey, const std::string& confirmChoice) {
    // As for the connect: offline the game session starts locally and the request still goes.
    if (ServerAPI::offline()) startGameSession();
    Value friends = Value::list();
    // The adapter is used unchecked only behind this test. Without a ready social network the body
    // still carries `friends`, as an empty list.
    if (_link.socialReady())
        for (const std::string& id : _link.social->socialAdapter()->friends()) friends.push(id);
    Value body = Value::object();
    body.set("client_description", "");
    body.set("device_info", DeviceInfo::getDeviceInfo());
    body.set("friends", friends);
    if (!confirmKey.empty() && !confirmChoice.empty()) {
        body.set("confirm_key", confirmKey);
        body.set("confirm_choice", confirmChoice);
    }
    // A failed request lets the player in offline and shows no connection loss, unlike the common
    // failure in `ServerLink`.
    _link.send(
        RequestBuilder::getRequest(RequestBuilder::SESSION_INIT, RequestBuilder::JsonText{body.toJson()}),
        [this](const std::string& answerText) { sessionAnswer(answerText); }, [this] { reportReady(); });
}

void ServerSession::sessionAnswer(const std::string& answerText) {
    // Comes before the answer is read, so a first start is logged even when the server refuses the
    // session.
    if (_link.isFirstStart())
        if (const auto stat = _link.collaborator<FBStatController>("app-events controller"))
            stat->logEvent("first_start");
    const auto answer = ServerAnswer::parse(answerText);
    if (!answer) {
        reportReady();
        return;
    }
    if (answer->isError()) {
        const std::string code = answer->errorCode();
        const bool resettable = code == Const::ER_SYNC_INVALID || code == Const::ER_SAVEPOINT_NOT_FOUND ||
                                code == Const::ER_SAVEPOINT_NOT_OWNED;
        // Guards against an endless loop. The first invalid token resets the storage and starts
        // the session again; if that answer has a resettable code too, the flag is already set and
        // it ends in `sessionServerError`. A code such as `api.synchronization_locked` goes there
        // the first time.
        if (resettable && !_sessionResetUsed) {
            _sessionResetUsed = true;
            _link.ntfResetStorage->dispatch();
            // Cleared before the retry, so the new session start does not rest on the token held
            // until now.
            RequestBuilder::synchronization_token("");
            sessionInit("", "");
            return;
        }
        sessionServerError();
        return;
    }
    const Value data = answer->data();
    const std::string status = ServerLink::text(data.get("status"));
    // A captured status counts only with a text token; without one the answer ends in
    // `reportReady`.
    if (status == Const::STATUS_CAPTURED && data.get("synchronization_token").isText()) {
        sessionCaptured(data);
        return;
    }
    if (status == Const::STATUS_NEED_CONFIRM) {
        Value choice = Value::object();
        choice.set("reason", Const::REASON_ANOTHER_PROGRESS);
        choice.set("progress", data.get("progress"));
        choice.set("confirm_key", data.get("confirm_key"));
        // Only this choice carries a sync token, as an empty text when the answer has none; the
        // connect's choice has no such member.
        choice.set("sync_token", ServerLink::text(data.get("synchronization_token")));
        _link.ntfSelectAccount->dispatch(choice);
        return;
    }
    reportReady();
}

void ServerSession::sessionServerError() {
    // Online, the player sees the connection loss and no session starts. Offline, the game goes on
    // locally, even if `sessionInit` has started it before; `_sessionStarted` keeps the repeat
    // from doubling the poll.
    if (!ServerAPI::offline())
        _link.connectionLost();
    else
        startGameSession();
}

void ServerSession::sessionCaptured(const Value& data) {
    // Stored first, so that the reads below are built with the new token in place.
    RequestBuilder::synchronization_token(data.get("synchronization_token").asText());
    if (_link.socialReady()) {
        const std::vector<std::string> ids = _link.social->socialAdapter()->friends();
        // The ids are handed over before the read is sent, so the controller has them by the time
        // the friends' data arrives.
        if (const auto friends = _link.collaborator<FriendsController>("friends controller"))
            friends->setFriendsAuthKeys(ids);
        readFriends(ids);
    }
    // On a desktop the reload is skipped even when the server asks for it. Elsewhere the reset and
    // the clearing must come before the read, whose answer writes the server's progress: done
    // later, they would wipe it.
    if (data.get("need_reload_progress").toBoolean() && !DeviceInfo::isDesktop()) {
        _link.ntfResetStorage->dispatch();
        Statistics::clearAllTasks();
        readFullProgress();
    } else {
        readPurchasesAndClaims();
    }
}

// --- reads after the session start --------------------------------------------------------

void ServerSession::readFriends(const std::vector<std::string>& ids) {
    std::string joined;
    // The comma goes in front of each id once the text is no longer empty: `a` and `b` give `a,b`.
    // No ids give an empty text, and the request still goes.
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    auto request = RequestBuilder::getRequest(
        RequestBuilder::USERS_GET_DATA,
        FormPairs{{"auth_keys", joined}, {"data_types", "profile,wish,location,decor"}});
    // A failure is only reported: the storage read beside this one starts the session.
    _link.send(request, [this](const std::string& answerText) {
        const auto answer = ServerAnswer::parse(answerText);
        if (!answer || answer->isError()) return;
        if (const auto friends = _link.collaborator<FriendsController>("friends controller"))
            friends->initSocialFriends(answer->data());
    });
}

void ServerSession::readPurchasesAndClaims() {
    _link.send(
        RequestBuilder::getRequest(RequestBuilder::STORAGE_GET_DATA,
                                   FormPairs{{"data_types", "purchase,claim"}}),
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            if (answer && !answer->isError()) {
                const Value data = answer->data();
                if (data.get("purchase").isList()) _link.social->consumeItems(data.get("purchase"));
                if (data.get("claim").isList()) _link.ntfAddClaims->dispatch(data.get("claim"));
            }
            // Runs whatever the answer held, as does the failure handler: purchases and claims are
            // extras that must not keep the player out.
            startGameSession();
        },
        [this] { startGameSession(); });
}

void ServerSession::readFullProgress() {
    _link.send(
        RequestBuilder::getRequest(RequestBuilder::STORAGE_GET_DATA, FormPairs{{"data_types", "all"}}),
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            if (answer && !answer->isError() && answer->data().isObject()) {
                const Value data = answer->data();
                if (data.get("purchase").isList()) _link.social->consumeItems(data.get("purchase"));
                // Dispatched before the session starts, so the progress has been handed out when
                // the ready signal goes.
                _link.ntfWriteProgress->dispatch(data);
            }
            startGameSession();
        },
        [this] { _link.errorHandler(); });
}

// May run more than once per login: offline, `sessionInit` calls it at once, and the read after a
// captured answer calls it again. Registration, ready signal and upload repeat each time; the poll
// and the offers do not.
void ServerSession::startGameSession() {
    if (const auto trelvo = _link.collaborator<TrelvoController>("games-services controller")) {
        const auto adapter = _link.social->socialAdapter();
        // The social player id wins when the network is connected and has an adapter; otherwise
        // the stored device account's `auth_key` serves, which is empty text when nothing is
        // stored.
        const std::string userId = _link.social->isConnected() && adapter
                                       ? adapter->playerId()
                                       : _link.storedAccount().get("auth_key").toText();
        trelvo->registerUser(userId, _link.isFirstStart());
    }
    // Has to be set before the `applyChanges` below, which sends only for a ready player.
    ServerLink::state().playerReady = true;
    ServerAPI::playerReadySignal().dispatch();
    if (!_sessionStarted) {
        // Set before the two calls, so a start nested within them cannot begin a second poll.
        _sessionStarted = true;
        _changes.getChanges();
        requestOffers();
    }
    // What the change log holds from before the session (the profile's start among it)
    // goes now rather than with the next case.
    _changes.applyChanges();
}

void ServerSession::requestOffers() {
    // Sent without a failure handler, since the session already runs and offers can stay as they
    // are.
    _link.send(RequestBuilder::getRequest(RequestBuilder::PAYMENTS_GET_OFFERS),
               [this](const std::string& answerText) {
                   const auto answer = ServerAnswer::parse(answerText);
                   if (!answer || answer->isError()) return;
                   if (const auto offers = _link.collaborator<SpecialOffers>("special offers"))
                       offers->resetOffersBuyServer(answer->data());
               });
}

}  // namespace game
