#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Liveness.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Clock;
}
namespace platform::runtime {
class EventLoop;
}

namespace game {

class CommonAssets;
class CurrentScreen;
class NtfApplicationScreenChanged;
class SpecialOffer;
class SpecialOfferWindowFactory;
class UserMetricsTableRecord;

// The special offers of the configuration: one `SpecialOffer` each, at most
// MAX_ACTIVE_OFFERS running at once and the others waiting by priority (lowest first),
// ticked once a second, reset by the server's orders. It also decides when an offer's
// window opens on its own: when a started offer is not the first-payment one, and the
// first-payment offer at the next map load after it started.
//
// "offer_shown_time" in the local store is the last time an offer window was asked for;
// a player who has seen one before and has nothing running at start-up is welcomed back
// with a "return" offer.
class SpecialOffers : public IService {
public:
    static constexpr size_t MAX_ACTIVE_OFFERS = 3;
    static constexpr double TICK_MS = 1000;
    static constexpr const char* STORE_SHOWN_TIME = "offer_shown_time";

    using OffersChangedSignal = platform::mvc::Signal<>;

    SpecialOffers();
    ~SpecialOffers() override;

    void inject(platform::mvc::Injector& in);
    // The start-up: builds the offers, runs the resume, open, restart and return checks,
    // and starts the timer.
    void register_() override;
    void remove() override { destroy(); }

    // Shows the running offer that ends soonest among those not shown in this run.
    void showOfferWindow();
    // The `data` list of the server's offer answer: each order goes to the first offer of
    // its `offer_id`; orders naming no configured offer are skipped.
    void resetOffersBuyServer(const platform::core::Value& list);
    // The running offers, in the order they started.
    virtual std::vector<std::shared_ptr<SpecialOffer>> getActiveOffers() const { return _active; }
    // Every configured offer, in configuration order.
    const std::vector<std::shared_ptr<SpecialOffer>>& offers() const { return _offers; }
    // The offers waiting for a place, lowest priority first.
    const std::vector<std::shared_ptr<SpecialOffer>>& waitingOffers() const { return _waiting; }
    OffersChangedSignal& offersChangedSignal() { return _offersChanged; }
    // One timer tick (the timer calls it every second).
    void tick();
    void destroy();

private:
    void onOfferChanged(const std::shared_ptr<SpecialOffer>& offer, const std::string& reason);
    void onActivate(const std::shared_ptr<SpecialOffer>& offer);
    void start(const std::shared_ptr<SpecialOffer>& offer);
    void startReturnOffer();
    void showOffer(const std::shared_ptr<SpecialOffer>& offer);
    // After a screen change, at the next map load.
    void showOnNextMapLoad(const std::shared_ptr<SpecialOffer>& offer);
    bool offerWindowOnStack() const;
    // The offer's window is on the windows list (shown or waiting in the queue).
    bool windowListed(const SpecialOffer& offer) const;
    double shownTime() const;

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<NtfApplicationScreenChanged> _screenChanged;
    std::shared_ptr<SpecialOfferWindowFactory> _windowFactory;
    std::vector<std::shared_ptr<SpecialOffer>> _offers;
    std::vector<std::shared_ptr<SpecialOffer>> _active;
    std::vector<std::shared_ptr<SpecialOffer>> _waiting;
    std::vector<platform::mvc::ScopedConnection> _offerSignals;
    std::vector<platform::mvc::ScopedConnection> _waitingForScreen;
    OffersChangedSignal _offersChanged;
    uint64_t _timer = 0;
    // The first-payment showings waiting for their turn after a map load.
    std::vector<uint64_t> _deferred;
    bool _started = false;
    platform::core::Liveness _life;
};

}  // namespace game
