/*
 * Owns the configured offers and decides which of them run. Each offer reports through its change
 * signal to onOfferChanged(), which starts it, queues it by priority or fills the place it left.
 * The start-up connects those signals before any check runs, then resumes, opens and restarts
 * offers, and a repeating timer drives them afterwards. Windows are requested separately from
 * starting: at once for ordinary offers, and after a map load for payment offers. Callbacks handed
 * to the loop and the screens are guarded by one liveness object, which destroy() renews.
 */
#include "game/model/specialOffer/SpecialOffers.h"

#include <algorithm>

#include "game/GlobalConst.h"
#include "game/asset/common/specialOffer/SpecialOfferAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/specialOffer/SpecialOffer.h"
#include "game/model/specialOffer/SpecialOfferWindowFactory.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "game/utils/FillIfMapped.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

namespace {

std::shared_ptr<platform::runtime::LocalStore> localStore() {
    return platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
}

}  // namespace

SpecialOffers::SpecialOffers() = default;

SpecialOffers::~SpecialOffers() {
    destroy();
}

void SpecialOffers::inject(platform::mvc::Injector& in) {
    // Kept as a plain pointer and used again in register_(), so the injector must still be alive
    // then.
    _injector = &in;
    in.fill(_commonAssets, _currentScreen, _clock, _loop, _screenChanged);
    fillIfMapped(in, _windowFactory);
}

void SpecialOffers::register_() {
    if (_started) return;
    _started = true;
    const auto store = localStore();
    // The stored 0 means no offer window was ever requested, which keeps a new player out of the
    // return welcome below.
    if (!store->has(STORE_SHOWN_TIME)) {
        store->set(STORE_SHOWN_TIME, 0);
        store->flush();
    }
    if (const auto list = _commonAssets->specialOfferAssetList()) {
        for (const auto& record : list->list()) {
            const auto asset = std::dynamic_pointer_cast<SpecialOfferAsset>(record);
            if (!asset) continue;
            auto offer = std::make_shared<SpecialOffer>(asset);
            // Connected before the checks below, because an offer reports during them and the
            // report would otherwise be lost.
            _offerSignals.push_back(offer->propertyChangeSignal().add(
                [this](const std::shared_ptr<SpecialOffer>& changed, const std::string& reason) {
                    onOfferChanged(changed, reason);
                }));
            _injector->injectInto(offer);
            _offers.push_back(std::move(offer));
        }
    }
    // The passes must stay separate and in this order. Resumed offers are added without a limit
    // check, so with three stored runs and a fresh offer ahead of them, one merged loop would
    // start the fresh one first and end with four running.
    for (const auto& offer : _offers) offer->checkForResume();
    for (const auto& offer : _offers) offer->checkForActivate();
    for (const auto& offer : _offers) offer->checkForRestart();
    // Runs after the restart pass, so a return offer whose cooldown ran out while the game was
    // closed has already been made fresh and can be picked.
    if (_active.empty() && shownTime() > 0) startReturnOffer();
    _timer = _loop->setInterval(_life.guard([this] { tick(); }), TICK_MS);
}

double SpecialOffers::shownTime() const {
    return localStore()->get(STORE_SHOWN_TIME).toNumber();
}

void SpecialOffers::tick() {
    // An offer's end may start another: walk a copy.
    const auto offers = _offers;
    for (const auto& offer : offers) offer->updateTimer();
}

// On "deactivate" the freed place is filled before the signal goes out, so listeners are told once
// and read a list that already holds the successor.
void SpecialOffers::onOfferChanged(const std::shared_ptr<SpecialOffer>& offer, const std::string& reason) {
    if (reason == SpecialOffer::RESUME) {
        _active.push_back(offer);
    } else if (reason == SpecialOffer::ACTIVATE) {
        onActivate(offer);
    } else if (reason == SpecialOffer::DEACTIVATE) {
        std::erase(_active, offer);
        if (_active.size() < MAX_ACTIVE_OFFERS && !_waiting.empty()) {
            const auto next = _waiting.front();
            _waiting.erase(_waiting.begin());
            start(next);
        }
        _offersChanged.dispatch();
    }
}

// Starts the offer if fewer than MAX_ACTIVE_OFFERS run, and queues it otherwise. With three
// running, a fourth waits until one of them reports "deactivate".
void SpecialOffers::onActivate(const std::shared_ptr<SpecialOffer>& offer) {
    if (offer->asset()->openEventType() == SpecialOfferAsset::OPEN_TYPE_RETURN) {
        // Past its cooldown a return offer is fresh again, for a later start-up's welcome.
        offer->reset(static_cast<double>(_clock->nowMs()));
        return;
    }
    if (std::find(_active.begin(), _active.end(), offer) != _active.end()) return;
    if (_active.size() < MAX_ACTIVE_OFFERS) {
        start(offer);
        _offersChanged.dispatch();
        return;
    }
    // An ended offer past its cooldown reports "activate" again on every tick while it waits, so
    // without this test it would be queued once a second.
    if (std::find(_waiting.begin(), _waiting.end(), offer) != _waiting.end()) return;
    _waiting.push_back(offer);
    // Waiting priorities 1 and 5 joined by a 3 become 1, 3, 5. The stable sort lets offers of
    // equal priority keep their order of arrival.
    std::stable_sort(_waiting.begin(), _waiting.end(), [](const auto& a, const auto& b) {
        return a->asset()->priority() < b->asset()->priority();
    });
}

// Callers check the limit and send the change signal themselves; this only starts the run, lists
// it and arranges its window.
void SpecialOffers::start(const std::shared_ptr<SpecialOffer>& offer) {
    offer->activate();
    _active.push_back(offer);
    if (offer->asset()->openEventType() == SpecialOfferAsset::OPEN_TYPE_PAYMENT) {
        if (_currentScreen->locationType() == LocationType::MAP) {
            // Not over the map where the purchase was made: once the player has left it
            // and comes back.
            _waitingForScreen.push_back(_screenChanged->addOnce(_life.guard(
                [this, offer](const std::shared_ptr<IApplicationScreen>&) { showOnNextMapLoad(offer); })));
        } else {
            showOnNextMapLoad(offer);
        }
        return;
    }
    if (!offerWindowOnStack()) showOffer(offer);
}

void SpecialOffers::showOnNextMapLoad(const std::shared_ptr<SpecialOffer>& offer) {
    // Held weakly so that a callback waiting for a map load does not keep the offer alive. The
    // active() test is needed because the offer may have run out or been bought in the meantime.
    const std::weak_ptr<SpecialOffer> weak = offer;
    _currentScreen->registerOnLoadCallback(_life.guard([this, weak] {
        // A turn later: the map's own greeting (the daily login's window) queues first.
        _deferred.push_back(_loop->setTimeout(_life.guard([this, weak] {
            if (const auto shown = weak.lock(); shown && shown->active()) showOffer(shown);
        }),
                                              0));
    }),
                                           &LocationType::MAP);
}

// Starts at most one offer, the fresh return offer with the lowest priority number. Ties go to the
// one configured first.
void SpecialOffers::startReturnOffer() {
    std::vector<std::shared_ptr<SpecialOffer>> candidates;
    for (const auto& offer : _offers)
        if (offer->asset()->openEventType() == SpecialOfferAsset::OPEN_TYPE_RETURN)
            candidates.push_back(offer);
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return a->asset()->priority() < b->asset()->priority();
    });
    for (const auto& offer : candidates)
        if (offer->isFresh()) {
            // No change signal: the panels read the list when they are built.
            offer->activate();
            _active.push_back(offer);
            if (!offerWindowOnStack()) showOffer(offer);
            return;
        }
}

// Looks for an offer window of whatever offer, and only on the stack. windowListed() differs in
// both respects: it wants one particular offer and searches the queue too.
bool SpecialOffers::offerWindowOnStack() const {
    if (!_windowFactory) return false;
    const auto& windows = _currentScreen->windowsList();
    if (!windows) return false;
    for (const auto& window : windows->windowsStack())
        if (window->windowName() == _windowFactory->windowName()) return true;
    return false;
}

bool SpecialOffers::windowListed(const SpecialOffer& offer) const {
    const auto& windows = _currentScreen->windowsList();
    if (!_windowFactory || !windows) return false;
    for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
        for (const auto& window : *list)
            if (_windowFactory->offerOf(*window).get() == &offer) return true;
    return false;
}

void SpecialOffers::showOffer(const std::shared_ptr<SpecialOffer>& offer) {
    if (_currentScreen->loaded()) {
        if (!_windowFactory) {
            platform::core::Log::error("special offers: no offer window is mapped; " + offer->name() +
                                       " is not shown");
        } else if (!windowListed(*offer)) {
            // One window per offer: a second request while its window waits adds none.
            _currentScreen->windowsList()->addWindow(_windowFactory->createWindow(offer));
        }
    }
    // Recorded even if the screen was not loaded or no window was added, since the time marks the
    // request.
    const auto store = localStore();
    store->set(STORE_SHOWN_TIME, static_cast<double>(_clock->nowMs()));
    store->flush();
}

void SpecialOffers::showOfferWindow() {
    std::shared_ptr<SpecialOffer> soonest;
    // The strict comparison keeps the offer that started earlier when two have the same time left.
    for (const auto& offer : _active)
        if (!offer->showedInSession() && (!soonest || offer->remainingTime() < soonest->remainingTime()))
            soonest = offer;
    if (soonest) showOffer(soonest);
}

void SpecialOffers::resetOffersBuyServer(const Value& list) {
    if (!list.isList()) return;
    for (const Value& order : list.asList()) {
        if (!order.isObject()) continue;
        const std::string id = order.get("offer_id").toText();
        // Only a configured name is looked for; any other order is dropped.
        const auto found = std::find_if(_offers.begin(), _offers.end(),
                                        [&id](const auto& offer) { return offer->name() == id; });
        if (found != _offers.end()) (*found)->resetByServer(order);
    }
}

// Runs again from the destructor after remove(), so it has to bear a second call: the timer id is
// zeroed and the deferred list emptied, which keeps anything from being cancelled twice. Renewing
// the liveness last disarms guarded callbacks that cannot be cancelled here, such as those
// registered for a map load.
void SpecialOffers::destroy() {
    for (const auto& offer : _offers) offer->remove();
    _offerSignals.clear();
    _waitingForScreen.clear();
    if (_timer && _loop) _loop->cancel(_timer);
    _timer = 0;
    if (_loop)
        for (const uint64_t deferred : _deferred) _loop->cancel(deferred);
    _deferred.clear();
    _offersChanged.removeAll();
    _life.renew();
}

}  // namespace game
