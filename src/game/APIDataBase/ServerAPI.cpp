#include "game/APIDataBase/ServerAPI.h"

#include <algorithm>
#include <exception>

#include "game/APIDataBase/CustomURLLoader.h"
#include "game/APIDataBase/DeviceInfo.h"
#include "game/APIDataBase/ErrorReportSender.h"
#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAnswer.h"
#include "game/APIDataBase/ServerResponseConst.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/metrics/FBStatController.h"
#include "game/model/metrics/TrelvoController.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialController.h"
#include "game/model/specialOffer/SpecialOffers.h"
#include "game/notify/NtfAddClaims.h"
#include "game/notify/NtfConnectionLost.h"
#include "game/notify/NtfPurchaseFail.h"
#include "game/notify/NtfResetStorage.h"
#include "game/notify/NtfSelectAccount.h"
#include "game/notify/NtfWriteProgressToStorage.h"
#include "platform/core/Log.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/RuntimeInfo.h"
#include "platform/runtime/WebClient.h"
#include "platform/runtime/WebRequest.h"

namespace game {

using platform::core::Value;
using platform::runtime::FormPairs;
using platform::runtime::WebRequest;
using Const = ServerResponseConst;

namespace {

std::string text(const Value& value) {
    return value.isText() ? value.asText() : std::string();
}

// The numbers of a dotted version; a missing or unreadable place counts 0.
std::vector<double> versionPlaces(const std::string& version) {
    std::vector<double> places;
    size_t start = 0;
    while (start <= version.size()) {
        const size_t dot = std::min(version.find('.', start), version.size());
        const double number = Value::textToNumber(version.substr(start, dot - start));
        places.push_back(number == number ? number : 0);  // not-a-number counts 0
        start = dot + 1;
    }
    return places;
}

// An id of the server's `processed` list matches a case id given as text: a number by
// the same digits.
bool sameId(const Value& processed, const std::string& id) {
    if (processed.isNumber()) return Value::numberToText(processed.asNumber()) == id;
    return processed.isText() && processed.asText() == id;
}

}  // namespace

ServerAPI::ClassState& ServerAPI::classState() {
    static ClassState state;
    return state;
}

platform::mvc::Signal<>& ServerAPI::playerReadySignal() {
    static platform::mvc::Signal<> signal;
    return signal;
}

void ServerAPI::resetClassState() {
    ServerAPI* current = classState().instance;
    classState() = ClassState();
    classState().instance = current;
    playerReadySignal().removeAll();
}

bool ServerAPI::requiresUpdate(const std::string& buildVersion, const std::string& serverVersion) {
    const std::vector<double> build = versionPlaces(buildVersion);
    const std::vector<double> server = versionPlaces(serverVersion);
    for (size_t i = 0; i < 3; ++i) {
        const double ours = i < build.size() ? build[i] : 0;
        const double theirs = i < server.size() ? server[i] : 0;
        if (ours < theirs) return true;
    }
    return false;
}

ServerAPI::ServerAPI() {
    classState().instance = this;
}

ServerAPI::~ServerAPI() {
    if (_loop) {
        _loop->cancel(_pollTimer);
        _loop->cancel(_uploadTimer);
    }
    if (_upload && _upload->state() == WebRequest::State::Running) classState().requestLock = false;
    for (const auto& weak : _running)
        if (const auto request = weak.lock()) request->cancel();
    if (classState().instance == this) classState().instance = nullptr;
}

void ServerAPI::inject(platform::mvc::Injector& in) {
    in.fill(_injector, _loop, _web, _reports, _social);
    in.fill(_connectionLost, _selectAccount, _addClaims, _resetStorage, _writeProgress, _purchaseFail);
}

// Services that other features map when they start (the friends model with the player's
// profile, for one): looked up when needed. A missing one is a wiring fault; the step
// that needed it is left out and the log says so.
template <class T>
std::shared_ptr<T> ServerAPI::collaborator(const char* name) {
    if (_injector->hasMapping<T>()) return _injector->getInstance<T>();
    platform::core::Log::error(std::string("server client: no ") + name + " is mapped");
    return nullptr;
}

void ServerAPI::send(const std::shared_ptr<WebRequest>& request, AnswerHandler onAnswer,
                     std::function<void()> onFailure) {
    std::erase_if(_running, [](const std::weak_ptr<WebRequest>& weak) { return weak.expired(); });
    _running.push_back(request);
    CustomURLLoader loader(*_web, _reports.get());
    loader.setCompleteCallback(std::move(onAnswer)).setErrorHandler(std::move(onFailure));
    loader.load(request);
}

Value ServerAPI::storedAccount() const {
    return _store ? _store->get(STORE_ACCOUNT) : Value();
}

Value ServerAPI::pendingCases() const {
    if (!_store) return Value();
    return _store->getTracked(Statistics::STORE_KEY).get(Statistics::ACTIONS);
}

bool ServerAPI::socialReady() const {
    return _social->isConnected() && _social->isInited();
}

bool ServerAPI::isFirstStart() {
    if (!_injector->hasMapping<UserMetricsTableRecord>()) return false;
    return _injector->getInstance<UserMetricsTableRecord>()->isFirstStart();
}

// --- start-up ---------------------------------------------------------------------------

void ServerAPI::checkServer() {
    _store = platform::runtime::LocalStoreRegistry::current().open(STORE_NAME);
    if (storedAccount().isNullish()) {
        RequestBuilder::setServer();
        _accountNeeded = true;
    } else {
        RequestBuilder::fastInit();
    }
}

void ServerAPI::initAPI() {
    if (_accountNeeded)
        accountCreate();
    else
        getAccess();
    getVersion();
}

void ServerAPI::accountCreate() {
    auto request = RequestBuilder::getRequest(RequestBuilder::ACCOUNT_CREATE,
                                              FormPairs{{"platform", RequestBuilder::platformKey()}});
    send(
        request,
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            const Value data = answer && !answer->isError() ? answer->data() : Value();
            if (!data.get("auth_key").isText() || !data.get("sign").isText()) {
                accountCreateFailed();
                return;
            }
            Value account = Value::object();
            account.set("auth_key", data.get("auth_key"));
            account.set("sign", data.get("sign"));
            _store->set(STORE_ACCOUNT, account);
            _store->flush();
            getAccess();
        },
        [this] { accountCreateFailed(); });
}

void ServerAPI::accountCreateFailed() {
    runPendingStep();
    classState().requestLock = false;
    classState().offline = true;
}

void ServerAPI::getAccess() {
    const Value account = storedAccount();
    const auto& runtime = platform::runtime::RuntimeInfo::instance();
    auto request = RequestBuilder::getRequest(
        RequestBuilder::ACCOUNT_GET_ACCESS,
        FormPairs{{"auth_key", account.get("auth_key").toText()},
                  {"sign", account.get("sign").toText()},
                  {"platform", RequestBuilder::platformKey()},
                  {"device_info", runtime.osDescription() + ":" + runtime.manufacturer()}});
    send(
        request,
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            const Value data = answer && !answer->isError() ? answer->data() : Value();
            if (!data.get("access_token").isText()) {
                accessFailed();
                return;
            }
            RequestBuilder::access_token(data.get("access_token").asText());
            RequestBuilder::user_id(data.get("identifier").toText());
            runPendingStep();
            if (const auto trelvo = collaborator<TrelvoController>("games-services controller"))
                trelvo->registerAttributionUser(storedAccount().get("auth_key").toText());
        },
        [this] { accessFailed(); });
}

// Without access the game plays locally; a connect that waited for it reports ready.
void ServerAPI::accessFailed() {
    classState().offline = true;
    runPendingStep();
}

void ServerAPI::runPendingStep() {
    const std::function<void()> step = std::move(_pendingAfterAccess);
    _pendingAfterAccess = nullptr;
    if (step) step();
}

void ServerAPI::getVersion() {
    send(
        RequestBuilder::getRequest(RequestBuilder::SYSTEM_GET_VERSION),
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            const Value version =
                answer && !answer->isError() ? answer->data().get("client_version") : Value();
            if (!version.isText()) {
                versionKnown(VERSION_AVAILABLE);
                return;
            }
            versionKnown(requiresUpdate(BUILD_VERSION, version.asText()) ? REQUIRED_UPDATE
                                                                         : VERSION_AVAILABLE);
        },
        [this] {
            classState().offline = true;
            versionKnown(VERSION_AVAILABLE);
        });
}

void ServerAPI::versionKnown(const std::string& result) {
    classState().requiredClientUpdate = result;
    const bool available = result == VERSION_AVAILABLE;
    while (!_versionCallbacks.empty()) {
        const VersionCallback callback = std::move(_versionCallbacks.back());
        _versionCallbacks.pop_back();
        callback(available);
    }
}

void ServerAPI::addOnGetVersionCallback(VersionCallback callback) {
    if (!callback) return;
    if (!requiredClientUpdate().empty()) {
        callback(requiredClientUpdate() == VERSION_AVAILABLE);
        return;
    }
    _versionCallbacks.push_back(std::move(callback));
}

// --- login, connect and session start ---------------------------------------------------

void ServerAPI::loginToServer(std::function<void()> callback) {
    if (callback) playerReadySignal().addOnce(std::move(callback));
    _sessionResetUsed = false;
    if (socialReady()) {
        if (RequestBuilder::setServer()) {
            // Another deployment: a new device account there, then the connect.
            _pendingAfterAccess = [this] { connectTo(); };
            accountCreate();
        } else {
            connectTo();
        }
        return;
    }
    sessionInit();
}

void ServerAPI::changeAttachment(std::function<void()> callback) {
    if (callback) playerReadySignal().addOnce(std::move(callback));
    _sessionResetUsed = false;
    connectTo();
}

void ServerAPI::reportReady() {
    classState().offline = true;
    playerReadySignal().dispatch();
}

void ServerAPI::connectTo(const std::string& confirmKey, const std::string& confirmChoice) {
    // Offline the player is let in at once; the request still goes, so that a server
    // that is back gives this run its session.
    if (offline()) reportReady();
    const auto adapter = _social->socialAdapter();
    FormPairs pairs{{"auth_key", adapter ? adapter->playerId : std::string()},
                    {"sign", adapter ? adapter->token : std::string()},
                    {"platform", adapter ? adapter->platformKey : std::string()}};
    if (!confirmKey.empty() && !confirmChoice.empty()) {
        pairs.emplace_back("confirm_key", confirmKey);
        pairs.emplace_back("confirm_choice", confirmChoice);
    }
    _restartAfterConnect = confirmChoice == Const::CHOICE_THEIR;
    send(
        RequestBuilder::getRequest(RequestBuilder::ACCOUNT_CONNECT_TO, pairs),
        [this](const std::string& answerText) { connectAnswer(answerText); }, [this] { reportReady(); });
}

void ServerAPI::connectAnswer(const std::string& answerText) {
    const auto answer = ServerAnswer::parse(answerText);
    const Value data = answer && !answer->isError() ? answer->data() : Value();
    const std::string status = text(data.get("status"));
    if (status == Const::STATUS_CONNECTED && data.get("access_token").isText()) {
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
        sessionInit();
        return;
    }
    if (status == Const::STATUS_NEED_CONFIRM) {
        if (text(data.get("reason")) == Const::REASON_AFTER_ATTACH && isFirstStart()) {
            // A new player takes the progress the social account already has.
            connectTo(data.get("confirm_key").toText(), Const::CHOICE_THEIR);
            return;
        }
        Value choice = Value::object();
        choice.set("reason", Const::REASON_AFTER_ATTACH);
        choice.set("progress", data.get("progress"));
        choice.set("confirm_key", data.get("confirm_key"));
        _selectAccount->dispatch(choice);
        return;
    }
    // A refusal, an unreadable answer or a status this client does not know.
    reportReady();
}

void ServerAPI::sessionInit(const std::string& confirmKey, const std::string& confirmChoice) {
    // As for the connect: offline the game session starts locally and the request still goes.
    if (offline()) startGameSession();
    Value friends = Value::list();
    if (socialReady())
        for (const std::string& id : _social->socialAdapter()->friends) friends.push(id);
    Value body = Value::object();
    body.set("client_description", "");
    body.set("device_info", DeviceInfo::getDeviceInfo());
    body.set("friends", friends);
    if (!confirmKey.empty() && !confirmChoice.empty()) {
        body.set("confirm_key", confirmKey);
        body.set("confirm_choice", confirmChoice);
    }
    send(
        RequestBuilder::getRequest(RequestBuilder::SESSION_INIT, RequestBuilder::JsonText{body.toJson()}),
        [this](const std::string& answerText) { sessionAnswer(answerText); }, [this] { reportReady(); });
}

void ServerAPI::sessionAnswer(const std::string& answerText) {
    if (isFirstStart())
        if (const auto stat = collaborator<FBStatController>("app-events controller"))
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
        if (resettable && !_sessionResetUsed) {
            _sessionResetUsed = true;
            _resetStorage->dispatch();
            RequestBuilder::synchronization_token("");
            sessionInit();
            return;
        }
        sessionServerError();
        return;
    }
    const Value data = answer->data();
    const std::string status = text(data.get("status"));
    if (status == Const::STATUS_CAPTURED && data.get("synchronization_token").isText()) {
        sessionCaptured(data);
        return;
    }
    if (status == Const::STATUS_NEED_CONFIRM) {
        Value choice = Value::object();
        choice.set("reason", Const::REASON_ANOTHER_PROGRESS);
        choice.set("progress", data.get("progress"));
        choice.set("confirm_key", data.get("confirm_key"));
        choice.set("sync_token", text(data.get("synchronization_token")));
        _selectAccount->dispatch(choice);
        return;
    }
    reportReady();
}

void ServerAPI::sessionServerError() {
    if (!offline())
        connectionLost();
    else
        startGameSession();
}

void ServerAPI::sessionCaptured(const Value& data) {
    RequestBuilder::synchronization_token(data.get("synchronization_token").asText());
    if (socialReady()) {
        const std::vector<std::string> ids = _social->socialAdapter()->friends;
        if (const auto friends = collaborator<FriendsController>("friends controller"))
            friends->friendsAuthKeys = ids;
        readFriends(ids);
    }
    if (data.get("need_reload_progress").toBoolean() && !DeviceInfo::isDesktop()) {
        _resetStorage->dispatch();
        Statistics::clearAllTasks();
        readFullProgress();
    } else {
        readPurchasesAndClaims();
    }
}

// --- reads after the session start --------------------------------------------------------

void ServerAPI::readFriends(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    auto request = RequestBuilder::getRequest(
        RequestBuilder::USERS_GET_DATA,
        FormPairs{{"auth_keys", joined}, {"data_types", "profile,wish,location,decor"}});
    // A failure is only reported: the storage read beside this one starts the session.
    send(
        request,
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            if (!answer || answer->isError()) return;
            if (const auto friends = collaborator<FriendsController>("friends controller"))
                friends->initSocialFriends(answer->data());
        },
        nullptr);
}

void ServerAPI::readPurchasesAndClaims() {
    send(
        RequestBuilder::getRequest(RequestBuilder::STORAGE_GET_DATA,
                                   FormPairs{{"data_types", "purchase,claim"}}),
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            if (answer && !answer->isError()) {
                const Value data = answer->data();
                if (data.get("purchase").isList()) _social->consumeItems(data.get("purchase"));
                if (data.get("claim").isList()) _addClaims->dispatch(data.get("claim"));
            }
            startGameSession();
        },
        [this] { startGameSession(); });
}

void ServerAPI::readFullProgress() {
    send(
        RequestBuilder::getRequest(RequestBuilder::STORAGE_GET_DATA, FormPairs{{"data_types", "all"}}),
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            if (answer && !answer->isError() && answer->data().isObject()) {
                const Value data = answer->data();
                if (data.get("purchase").isList()) _social->consumeItems(data.get("purchase"));
                _writeProgress->dispatch(data);
            }
            startGameSession();
        },
        [this] { errorHandler(); });
}

void ServerAPI::startGameSession() {
    if (const auto trelvo = collaborator<TrelvoController>("games-services controller")) {
        const auto adapter = _social->socialAdapter();
        const std::string userId =
            _social->isConnected() && adapter ? adapter->playerId : storedAccount().get("auth_key").toText();
        trelvo->registerUser(userId, isFirstStart());
    }
    classState().playerReady = true;
    playerReadySignal().dispatch();
    if (_sessionStarted) return;
    _sessionStarted = true;
    getChanges();
    requestOffers();
}

void ServerAPI::requestOffers() {
    send(
        RequestBuilder::getRequest(RequestBuilder::PAYMENTS_GET_OFFERS),
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            if (!answer || answer->isError()) return;
            if (const auto offers = collaborator<SpecialOffers>("special offers"))
                offers->resetOffersBuyServer(answer->data());
        },
        nullptr);
}

// --- the change poll ---------------------------------------------------------------------

void ServerAPI::schedulePoll(double delayMs) {
    _loop->cancel(_pollTimer);
    _pollTimer = _loop->setTimeout(
        [this] {
            _pollTimer = 0;
            getChanges();
        },
        delayMs);
}

void ServerAPI::getChanges() {
    if (classState().requestLock) {
        schedulePoll(POLL_LOCKED_WAIT_MS);
        return;
    }
    auto request = RequestBuilder::getRequest(RequestBuilder::SESSION_GET_CHANGES);
    request->setIdleTimeoutMs(POLL_IDLE_TIMEOUT_MS);
    send(
        request,
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            // A refusal is answered at once: polling again at once would be a tight loop
            // against a server that refuses, so it waits as after a failure.
            if (!answer || answer->isError()) {
                schedulePoll(POLL_RETRY_MS);
                return;
            }
            takeChanges(answer->data());
            getChanges();
        },
        [this] { schedulePoll(POLL_RETRY_MS); });
}

void ServerAPI::takeChanges(const Value& data) {
    const Value storage = data.get("storage");
    if (!storage.isObject()) return;
    try {
        if (storage.get("gift").isList())
            if (const auto gifts = collaborator<GiftsController>("gifts controller"))
                gifts->addGifts(storage.get("gift"));
        if (storage.get("claim").isList()) _addClaims->dispatch(storage.get("claim"));
        if (storage.get("purchase").isList()) _social->consumeItems(storage.get("purchase"));
    } catch (const std::exception& e) {
        // The poll runs for the rest of the process, whatever a receiver does.
        platform::core::Log::error(std::string("server client: handling the changes failed: ") + e.what());
    }
}

// --- the change upload -------------------------------------------------------------------

void ServerAPI::applyChanges() {
    if (!playerReady() || classState().requestLock) return;
    const Value pending = pendingCases();
    if (!pending.isList() || pending.size() == 0) return;
    _loop->cancel(_uploadTimer);
    _uploadTimer = 0;
    _upload = RequestBuilder::getRequest(RequestBuilder::STORAGE_APPLY_CHANGES,
                                         RequestBuilder::JsonText{pending.toJson()});
    classState().requestLock = true;
    send(
        _upload, [this](const std::string& answerText) { uploadAnswer(answerText); },
        [this] { uploadFailed(); });
}

void ServerAPI::uploadAnswer(const std::string& answerText) {
    classState().requestLock = false;
    _upload.reset();
    const auto answer = ServerAnswer::parse(answerText);
    if (!answer) {
        uploadFailed();
        return;
    }
    if (answer->isError()) {
        const std::string code = answer->errorCode();
        if ((code == Const::ER_SYNC_LOCKED || code == Const::ER_ACCESS_TOKEN_EXPIRED) && !offline())
            connectionLost();
    }
    const Value processed = answer->data().get("processed");
    const Value pending = pendingCases();
    if (!processed.isList() || !pending.isList()) return;
    Value::List& cases = pending.asList();
    const Value::List& ids = processed.asList();
    for (size_t i = cases.size(); i-- > 0;) {
        const std::string id = cases[i].get("id").toText();
        if (std::any_of(ids.begin(), ids.end(), [&](const Value& p) { return sameId(p, id); }))
            cases.erase(cases.begin() + static_cast<std::ptrdiff_t>(i));
    }
    _store->markChanged(Statistics::STORE_KEY);
    _store->flush();
}

// The cases stay and go again; while online after a pause, so that a server that is
// down is not asked in a tight loop.
void ServerAPI::uploadFailed() {
    classState().requestLock = false;
    _upload.reset();
    if (offline()) return;
    _loop->cancel(_uploadTimer);
    _uploadTimer = _loop->setTimeout(
        [this] {
            _uploadTimer = 0;
            applyChanges();
        },
        UPLOAD_RETRY_MS);
}

// --- purchases and gifts ----------------------------------------------------------------

void ServerAPI::applyPurchase(const Value& purchaseData) {
    const std::string platformKey = RequestBuilder::platformKey();
    FormPairs pairs{{"platform", platformKey}};
    const auto trelvo = collaborator<TrelvoController>("games-services controller");
    if (DeviceInfo::isIOS()) {
        const Value purchase = purchaseData.get("purchase");
        const std::string receipt = purchaseData.get("receipt").toText();
        const std::string productId = purchase.get("productId").toText();
        pairs.emplace_back("receipt", receipt);
        pairs.emplace_back("product_id", productId);
        if (trelvo) trelvo->registerPurchase(receipt, productId);
    } else if (DeviceInfo::isAndroid()) {
        pairs.emplace_back("purchase_token", purchaseData.get("purchaseToken").toText());
        pairs.emplace_back("product_id", purchaseData.get("productId").toText());
        if (trelvo) trelvo->registerPurchase(purchaseData.toJson(), purchaseData.get("signature").toText());
    }
    send(
        RequestBuilder::getRequest(RequestBuilder::PAYMENTS_APPLY_PURCHASE, pairs),
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            if (!answer || answer->isError() || !answer->data().isList()) {
                _purchaseFail->dispatch();
                return;
            }
            const auto stat = collaborator<FBStatController>("app-events controller");
            for (const Value& entry : answer->data().asList()) {
                const std::string status = text(entry.get("status"));
                if (status == Const::PURCHASE_COMLETED || status == Const::PURCHASE_WRONG_ACCOUNT) {
                    _social->consumePurchse(entry.get("transaction_id").toText());
                    const std::string productId = entry.get("product_id").toText();
                    if (stat) {
                        const auto& products = _social->paymentAdapter().products;
                        const auto product = products.find(productId);
                        stat->logPurchase(productId, product == products.end() ? Value() : product->second);
                    }
                } else {
                    _purchaseFail->dispatch();
                }
            }
        },
        [this] { errorHandler(); });
}

void ServerAPI::sendPresentToFriend(const std::string& friendId, const std::string& presentId,
                                    const std::string& giftType, GiftCallback callback) {
    auto request = RequestBuilder::getRequest(
        RequestBuilder::USERS_SEND_GIFT,
        FormPairs{{"auth_key", friendId}, {"type", giftType}, {"item_id", presentId}, {"amount", "1"}});
    send(
        request,
        [callback = std::move(callback)](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            if (!answer) return;  // unreadable: as a failure, the caller hears nothing
            if (callback) callback(Value::list({answer->root()}));
        },
        nullptr);
}

// --- failures ----------------------------------------------------------------------------

void ServerAPI::errorHandler() {
    classState().requestLock = false;
    classState().offline = true;
    connectionLost();
}

void ServerAPI::connectionLost() {
    _connectionLost->dispatch(NtfConnectionLost::SERVER_ERROR, nullptr, std::nullopt);
}

}  // namespace game
