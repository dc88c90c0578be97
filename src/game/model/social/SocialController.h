#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/model/social/SocialAdapter.h"
#include "game/model/social/interfaces/IPayments.h"
#include "platform/core/Liveness.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class IWindow;
class NtfAddInAppItem;
class NtfApplyPurchase;
class SocialLogin;

// The social-network and payment hub: which network the player chose (kept in the local
// store), the network's adapter once its login has run in this process, and the store.
class SocialController {
public:
    static constexpr const char* STORE_KEY = "social";
    static constexpr const char* STORE_NETWORK = "newtwork";
    static constexpr const char* FB_MOBILE = "fb_mobile";
    static constexpr const char* VK_MOBILE = "vk_mobile";
    // The name shown while no network profile is loaded: the heroine's.
    static constexpr const char* DEFAULT_NAME_KEY = "characters/inspector_vera/name";

    // "fb_mobile", "vk_mobile", or empty when the player has none.
    static std::string getSocialNetwork();
    // Stores the network's name (empty: none).
    static void storeSocialNetwork(const std::string& network);

    SocialController();
    ~SocialController();

    // The login comes from the context's `SocialLogin`, else the desktop stand-in.
    void inject(platform::mvc::Injector& in);

    // Starts the network once per run: stores its name and logs in; once the login has
    // given the profile and the friends, the adapter is handed over and the callback runs.
    // A failed login clears the stored name and lets it start again. Does nothing while a
    // login runs or after one has succeeded.
    void init(const std::string& network, std::function<void()> callback);
    // How long a logout waits for the change log's last upload.
    static constexpr double LOGOUT_UPLOAD_WAIT_MS = 5000;

    // Logs the network out and clears the stored name; then sends the change log and,
    // once its answer is in (or after 5 s), empties it and restarts the game hard. With a
    // network stored but not logged in during this run the stored name is cleared and
    // the game restarts all the same; with none stored nothing happens.
    void logout();

    // A network is stored.
    bool isConnected() const { return !getSocialNetwork().empty(); }
    // The network's adapter exists in this run.
    bool isInited() const { return _adapter != nullptr; }
    const std::shared_ptr<SocialAdapter>& socialAdapter() const { return _adapter; }
    // The network's login hands over its adapter; the profile-loaded callback then runs
    // once and is emptied.
    void setSocialAdapter(std::shared_ptr<SocialAdapter> adapter);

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
    // The login's answer; `onFailure` runs after a failed one.
    void startLogin(const std::string& network, std::function<void()> callback,
                    std::function<void()> onFailure);
    // Whether the loaded profile may be shown.
    bool profileLoaded() const;

    // The context's injector, which outlives its services; the windows come from it when
    // they are needed.
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<NtfAddInAppItem> _addInAppItem;
    std::function<void()> _onProfileLoaded;
    std::shared_ptr<SocialAdapter> _adapter;
    std::shared_ptr<SocialLogin> _login;
    // The context's "applicationHardRestart" when it maps one, else the game root's.
    std::shared_ptr<std::function<void()>> _hardRestart;
    bool _started = false;
    platform::core::Liveness _liveness;
    std::shared_ptr<NtfApplyPurchase> _applyPurchase;
    std::shared_ptr<IPayments> _payments;
    platform::mvc::ScopedConnection _purchaseComplete;
    platform::mvc::ScopedConnection _playerReady;
};

}  // namespace game
