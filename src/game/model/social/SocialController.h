#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/model/social/SocialConst.h"
#include "game/model/social/interfaces/IPayments.h"
#include "game/model/social/interfaces/ISocial.h"
#include "platform/core/Liveness.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class IWindow;
class NtfAddInAppItem;
class NtfApplyPurchase;

// The social-network and payment hub: which network the player chose (kept in the local
// store), the network's adapter once its login has run in this process, and the store.
class SocialController {
public:
    static constexpr const char* STORE_KEY = "social";
    static constexpr const char* STORE_NETWORK = "newtwork";
    static constexpr const char* FB_MOBILE = SocialConst::FB_MOBILE;
    static constexpr const char* VK_MOBILE = SocialConst::VK_MOBILE;
    // The invitation a friend receives (Facebook sends its own).
    static constexpr const char* INVITE_MESSAGE_KEY = "social/invite_friend/message";
    // The name shown while no network profile is loaded: the heroine's.
    static constexpr const char* DEFAULT_NAME_KEY = "characters/inspector_vera/name";

    // "fb_mobile", "vk_mobile", or empty when the player has none.
    static std::string getSocialNetwork();
    // Stores the network's name (empty: none).
    static void storeSocialNetwork(const std::string& network);

    SocialController();
    ~SocialController();

    // The networks' adapters are made over the context's Facebook and VK SDKs.
    void inject(platform::mvc::Injector& in);

    // Starts the network once: stores its key, makes its adapter and logs in; once the
    // login has loaded the profile and the friends, the callback runs. A failed login
    // makes the player a guest again (the stored key is cleared) and lets it start again.
    // Does nothing while a login runs or after one has succeeded.
    void init(const std::string& network, std::function<void()> callback);
    // How long a logout waits for the change log's last upload.
    static constexpr double LOGOUT_UPLOAD_WAIT_MS = 5000;

    // Logs out of the network through its adapter; then the player is a guest, the change
    // log is sent and, once its answer is in (or after 5 s), emptied, and the game
    // restarts hard. With a network stored but no adapter in this run the stored key is
    // cleared and the game restarts all the same; with none stored nothing happens.
    void logout();
    // Sends the network's invitation with the localised text to one friend; nothing
    // without an adapter.
    void inviteFriend(const std::string& friendId);

    // A network is stored.
    bool isConnected() const { return !getSocialNetwork().empty(); }
    // A login was started and has not failed.
    bool isInited() const { return _inited; }
    const std::shared_ptr<ISocial>& socialAdapter() const { return _adapter; }
    // Takes an adapter whose login has already run, as a login hands it over: the
    // profile-loaded callback then runs once and is emptied.
    void setSocialAdapter(std::shared_ptr<ISocial> adapter);

    // The player's name and photo address from the network's profile when a network is
    // connected and its profile is loaded; otherwise the heroine's localised name (the
    // key itself while no texts are loaded) and the default picture.
    std::string userFullName() const;
    std::string userPhoto() const;
    // Run once after the next login that hands over an adapter, then emptied.
    const std::function<void()>& onProfileLoadedCallback() const { return _onProfileLoaded; }
    void setOnProfileLoadedCallback(std::function<void()> callback) {
        _onProfileLoaded = std::move(callback);
    }

    // Creates the payments adapter without a social network (guest play).
    void initOnlyPayment() { createPayments(); }
    // A start with a stored network logs in to it, then calls back. Without one, or when
    // that login fails (the stored choice is cleared then), the player goes on as a guest:
    // the payments start and the callback runs all the same.
    void reConnect(const std::function<void()>& callback);

    // One credit notification per purchase entry, in list order.
    void consumeItems(const platform::core::Value& list);
    // The game server confirmed the purchase with this token: the store may let it go.
    void consumePurchse(const std::string& token);
    // The store's payments adapter; none before the payments start, and none on a
    // desktop runtime. A context may map its own `IPayments`, which is taken instead
    // of the store's.
    const std::shared_ptr<IPayments>& paymentAdapter() const { return _payments; }
    // An adapter exists and has connected to its store.
    bool isPaymentAvailable() const { return _payments && _payments->isInited(); }
    // Starts the store purchase of the product `sku` when payments are available.
    void buyItem(const std::string& sku);
    // Hands the pending purchases to the purchase report when the game server is
    // reachable; after a fresh purchase (not at start) the waiting window opens too.
    void applyPayments(bool atStart);

    // While a finished purchase waits for the server: opens the waiting window when
    // payments are available and no waiting window is open yet; otherwise does nothing.
    void addWaitingWindow();
    // Takes an open waiting window off the windows list at once, without slide or sound.
    void removeWaitingWindow();

private:
    std::shared_ptr<IWindow> shownWaitingWindow() const;
    void createPayments();
    // `init`; `onFailure` runs after a failed login.
    void startLogin(const std::string& network, std::function<void()> callback,
                    std::function<void()> onFailure);
    // The adapter for a network key; none for another key or without the network's SDK.
    std::shared_ptr<ISocial> createAdapter(const std::string& network) const;
    void loginResult(bool success);
    // After a logout: a guest, the change log's last upload, the restart.
    void loggedOut();
    // Whether the loaded profile may be shown.
    bool profileLoaded() const;

    // The context's injector, which outlives its services; the windows come from it when
    // they are needed.
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<NtfAddInAppItem> _addInAppItem;
    std::function<void()> _onProfileLoaded;
    std::shared_ptr<ISocial> _adapter;
    platform::mvc::ScopedConnection _loginSignal;
    platform::mvc::ScopedConnection _logoutSignal;
    std::function<void()> _onLoginFailed;
    // The context's "applicationHardRestart" when it maps one, else the game root's.
    std::shared_ptr<std::function<void()>> _hardRestart;
    bool _inited = false;
    platform::core::Liveness _liveness;
    std::shared_ptr<NtfApplyPurchase> _applyPurchase;
    std::shared_ptr<IPayments> _payments;
    platform::mvc::ScopedConnection _purchaseComplete;
    platform::mvc::ScopedConnection _playerReady;
};

}  // namespace game
