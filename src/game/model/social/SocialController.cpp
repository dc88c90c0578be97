/*
 * Ties together the stored network key, the adapter of a running or finished login, and the store
 * payments. A login goes through startLogin, which connects the adapter's signals; the answers
 * come back in loginResult and loggedOut, and a failure and a logout both clear the key, the
 * adapter and _inited together. Payments stand apart: createPayments makes them once, with or
 * without a network, and applyPayments passes the purchases on when the server is ready or a
 * purchase completes. inject must run first, since logins and payments take their services from
 * the injector.
 */
#include "game/model/social/SocialController.h"

#include <utility>

#include "game/APIDataBase/ServerAPI.h"
#include "game/GlobalConst.h"
#include "game/model/HardRestart.h"
#include "game/model/data/Statistics.h"
#include "game/model/metrics/TrelvoController.h"
#include "game/model/social/WaitingWindowFactory.h"
#include "game/model/social/implementation/appStores/AppStoresPayments.h"
#include "game/model/social/implementation/fb/FBMobileAdapter.h"
#include "game/model/social/implementation/vk/VKMobileAdapter.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfApplyPurchase.h"
#include "game/utils/Links.h"
#include "platform/core/Log.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

std::string SocialController::getSocialNetwork() {
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    const platform::core::Value network = store->get(STORE_KEY).get(STORE_NETWORK);
    // A missing or non-text value reads as empty, which callers take as "guest".
    return network.isText() ? network.asText() : std::string();
}

void SocialController::storeSocialNetwork(const std::string& network) {
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    platform::core::Value social = store->get(STORE_KEY);
    // An existing object is kept and only its network field replaced, so other fields under the
    // same key survive.
    if (!social.isObject()) social = platform::core::Value::object();
    social.set(STORE_NETWORK, network);
    store->set(STORE_KEY, social);
    store->flush();
}

SocialController::SocialController() = default;

SocialController::~SocialController() = default;

void SocialController::inject(platform::mvc::Injector& in) {
    _injector = &in;
    // A first start: the player is a guest until a network is chosen.
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    if (!store->get(STORE_KEY).isObject()) storeSocialNetwork("");
    in.fill(_addInAppItem);
    // The purchase report is optional and tested before use; the credit notification above is used
    // without a test, so a context has to provide it.
    if (in.hasMapping<NtfApplyPurchase>()) in.fill(_applyPurchase);
    _hardRestart = hardRestartOf(in);
}

void SocialController::init(const std::string& network, std::function<void()> callback) {
    startLogin(network, std::move(callback), nullptr);
}

// Both the key and the matching SDK mapping are needed. Any other key, SocialConst::VK included,
// gives null, which startLogin treats as a failed login.
std::shared_ptr<ISocial> SocialController::createAdapter(const std::string& network) const {
    if (network == SocialConst::FB_MOBILE && _injector->hasMapping<platform::native::FacebookSdk>())
        return std::make_shared<FBMobileAdapter>(*_injector->getInstance<platform::native::FacebookSdk>());
    if (network == SocialConst::VK_MOBILE && _injector->hasMapping<platform::native::VkSdk>())
        return std::make_shared<VKMobileAdapter>(*_injector->getInstance<platform::native::VkSdk>(),
                                                 VKMobileAdapter::BUILD_APPLICATION_ID);
    return nullptr;
}

void SocialController::startLogin(const std::string& network, std::function<void()> callback,
                                  std::function<void()> onFailure) {
    if (_inited || !_injector) return;
    // Set before the answer is known, so a second call during a running login returns above;
    // loginResult takes it back on failure.
    _inited = true;
    storeSocialNetwork(network);
    // Kept before the adapter is made, because the branch without an adapter runs it at once
    // through loginResult.
    _onLoginFailed = std::move(onFailure);
    _adapter = createAdapter(network);
    if (!_adapter) {
        platform::core::Log::warning("social: this run has no adapter for \"" + network +
                                     "\"; the player goes on as a guest");
        // The failure path runs inside this call and clears the key just stored. Payments are not
        // started here; reConnect does that in its failure callback.
        loginResult(false);
        return;
    }
    // Both signals are connected before login(), so an answer given during that call is not
    // missed.
    _loginSignal =
        _adapter->loginSignal().add(_liveness.guard([this](bool success) { loginResult(success); }));
    _logoutSignal = _adapter->logoutSignal().add(_liveness.guard([this] { loggedOut(); }));
    _adapter->login(std::move(callback));
    // Payments do not wait for the login's answer. If the login fails later, the guest path calls
    // createPayments again and finds them already made.
    createPayments();
}

void SocialController::loginResult(bool success) {
    // What a failure would have run may hold on to the caller: it goes either way.
    std::function<void()> failed = std::exchange(_onLoginFailed, nullptr);
    if (success) {
        // Emptied before it runs, so the callback may set a new one without losing it. A failed
        // login leaves it in place for the next attempt.
        if (const std::function<void()> loaded = std::exchange(_onProfileLoaded, nullptr)) loaded();
        return;
    }
    _inited = false;
    storeSocialNetwork("");
    _loginSignal.reset();
    _logoutSignal.reset();
    _adapter = nullptr;
    // Runs last, when the guest state is complete, so it may start another login straight away.
    if (failed) failed();
}

void SocialController::logout() {
    if (!_adapter && getSocialNetwork().empty()) return;
    // With an adapter the rest happens in loggedOut, when the adapter's logout signal arrives;
    // without one it is called directly.
    if (_adapter)
        _adapter->logout();
    else
        loggedOut();
}

void SocialController::loggedOut() {
    storeSocialNetwork("");
    _loginSignal.reset();
    _logoutSignal.reset();
    _adapter = nullptr;
    _inited = false;
    // What the player did since the last upload goes first: the restart forgets it.
    const auto restart = [hardRestart = _hardRestart] {
        // Emptying the log belongs to the restart step, after the upload's answer or its time
        // limit; done earlier, it would drop changes not yet sent. The lambda holds the restart
        // function itself and not this controller.
        Statistics::clearAllTasks();
        (*hardRestart)();
    };
    ServerAPI* server = ServerAPI::instance();
    const auto loop = _injector && _injector->hasMapping<platform::runtime::EventLoop>()
                          ? _injector->getInstance<platform::runtime::EventLoop>()
                          : nullptr;
    // When nothing can be uploaded, or no loop can defer the restart, it runs at once, inside this
    // call.
    if (!server || !loop || ServerAPI::offline() || !ServerAPI::playerReady()) {
        restart();
        return;
    }
    // The restart runs on a turn of its own, never inside the upload's answer.
    server->applyChangesThen(_liveness.guard([loop, restart] { loop->callLater(restart); }),
                             LOGOUT_UPLOAD_WAIT_MS);
}

void SocialController::inviteFriend(const std::string& friendId) {
    if (!_adapter) return;
    const auto texts = LocalizationController::instance();
    _adapter->sendInvite(friendId, texts && texts->loaded() ? texts->getString(INVITE_MESSAGE_KEY)
                                                            : std::string(INVITE_MESSAGE_KEY));
}

void SocialController::setSocialAdapter(std::shared_ptr<ISocial> adapter) {
    // The adapter is in place before the callback runs, so the callback can already read the
    // profile. Passing null drops the adapter, ends the login state and leaves the callback
    // waiting.
    _adapter = std::move(adapter);
    _inited = _adapter != nullptr;
    if (!_adapter) return;
    if (const std::function<void()> callback = std::exchange(_onProfileLoaded, nullptr)) callback();
}

bool SocialController::profileLoaded() const {
    // _inited is already true while a login is still running, so the profile itself has to be
    // tested too.
    return _inited && isConnected() && _adapter && _adapter->profile();
}

std::string SocialController::userFullName() const {
    if (profileLoaded()) return _adapter->profile()->nameFull();
    if (const auto texts = LocalizationController::instance(); texts && texts->loaded())
        return texts->getString(DEFAULT_NAME_KEY);
    return DEFAULT_NAME_KEY;
}

std::string SocialController::userPhoto() const {
    return profileLoaded() && _adapter->profile()->hasPhoto() ? _adapter->profile()->photo()
                                                              : Links::USER_DEFAULT_AVATAR;
}

void SocialController::reConnect(const std::function<void()>& callback) {
    const std::string network = getSocialNetwork();
    // Holds its own copy of the callback, because a login may fail long after the caller's
    // reference is gone.
    const auto asGuest = [this, callback] {
        initOnlyPayment();
        if (callback) callback();
    };
    // A login already started also ends here: the callback runs at once and does not wait for that
    // login.
    if (network.empty() || _inited) {
        asGuest();
        return;
    }
    // The callback goes along both ways: the adapter gets it for a success, and asGuest runs it
    // after a failure.
    startLogin(network, callback, asGuest);
}

void SocialController::createPayments() {
    // Repeated calls are expected, from logins and guest starts alike; an existing adapter is
    // kept, so the signals are connected once.
    if (_payments || GlobalConst::IS_DESKTOP() || !_injector) return;
    if (_injector->hasMapping<IPayments>()) {
        _payments = _injector->getInstance<IPayments>();
    } else if (_injector->hasMapping<platform::native::BillingSdk>() &&
               _injector->hasMapping<platform::runtime::EventLoop>()) {
        const auto trelvo =
            _injector->hasMapping<TrelvoController>() ? _injector->getInstance<TrelvoController>() : nullptr;
        _payments = std::make_shared<AppStoresPayments>(
            *_injector->getInstance<platform::native::BillingSdk>(),
            *_injector->getInstance<platform::runtime::EventLoop>(), trelvo.get());
    } else {
        // _payments stays null, so a later call tries again.
        platform::core::Log::warning("social: this run has no billing service; nothing can be bought");
        return;
    }
    // Purchases left from earlier runs, and those whose report did not arrive, are
    // reported each time the server says the player is ready.
    _playerReady = ServerAPI::playerReadySignal().add(_liveness.guard([this] {
        // The state is checked again here, so a signal that comes while the player is not ready
        // reports nothing.
        if (ServerAPI::playerReady()) applyPayments(true);
    }));
    _purchaseComplete =
        _payments->purchaseCompleteSignal().add(_liveness.guard([this] { applyPayments(false); }));
    // Comes after both connections, so a purchase completed during init() still reaches
    // applyPayments.
    _payments->init();
}

void SocialController::applyPayments(bool atStart) {
    // Offline, neither the report nor the waiting window follows; the next ready signal tries
    // again.
    if (!_payments || ServerAPI::offline()) return;
    if (_applyPurchase) _applyPurchase->dispatch(_payments->purchases());
    if (!atStart) addWaitingWindow();
}

void SocialController::buyItem(const std::string& sku) {
    // A request made before the store has connected is dropped, not queued.
    if (isPaymentAvailable()) _payments->startPurchase(sku);
}

void SocialController::consumePurchse(const std::string& token) {
    // Unlike buyItem, this needs only an adapter and passes the token on even when the store is
    // not connected.
    if (_payments) _payments->consumePurchase(token);
}

void SocialController::consumeItems(const platform::core::Value& list) {
    if (!list.isList()) return;
    for (const platform::core::Value& entry : list.asList()) _addInAppItem->dispatch(entry);
}

std::shared_ptr<IWindow> SocialController::shownWaitingWindow() const {
    if (!_injector->hasMapping<WindowsList>() || !_injector->hasMapping<WaitingWindowFactory>())
        return nullptr;
    const std::string& name = _injector->getInstance<WaitingWindowFactory>()->windowName();
    // The window is recognised by its name, so one opened elsewhere under the factory's name
    // counts as well.
    for (const auto& window : _injector->getInstance<WindowsList>()->windowsStack())
        if (window->windowName() == name) return window;
    return nullptr;
}

void SocialController::addWaitingWindow() {
    if (!isPaymentAvailable() || shownWaitingWindow()) return;
    // Tested again because shownWaitingWindow gives null both when no window is open and when a
    // mapping is absent.
    if (!_injector->hasMapping<WindowsList>() || !_injector->hasMapping<WaitingWindowFactory>()) return;
    _injector->getInstance<WindowsList>()->addWindow(
        _injector->getInstance<WaitingWindowFactory>()->createWindow());
}

void SocialController::removeWaitingWindow() {
    // A window found here proves that the list is mapped, so it is fetched without another test.
    if (const auto shown = shownWaitingWindow()) _injector->getInstance<WindowsList>()->removeWindow(shown);
}

}  // namespace game
