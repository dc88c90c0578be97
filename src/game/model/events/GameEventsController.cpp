/*
 * Builds one event per configured record, drives them all with one shared timer and drops those
 * that report themselves over. postConstruct works with the assets, loop and injector that inject
 * sets, so inject must run first. The destructor also runs destroy, which may be repeated: a
 * second call finds an empty list and no tick to cancel.
 */
#include "game/model/events/GameEventsController.h"

#include <algorithm>

#include "game/asset/common/events/GameEventAsset.h"
#include "game/asset/common/events/GameEventsAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/events/GameEventConst.h"

namespace game {

GameEventsController::~GameEventsController() {
    destroy();
}

void GameEventsController::inject(platform::mvc::Injector& in) {
    in.fill(_commonAssets, _loop);
    _injector = &in;
}

void GameEventsController::postConstruct() {
    const auto list = _commonAssets->eventsAssetList();
    if (!list) return;
    for (const auto& record : list->list()) {
        const auto asset = std::dynamic_pointer_cast<GameEventAsset>(record);
        if (!asset) continue;
        auto event = std::make_shared<GameEvent>(asset, _timer);
        _events.push_back(event);
        // The state listener is connected before injection and registration, so an event that
        // reports "not_active" from within register_ is already dropped from the list.
        _onState.push_back(event->stateChangeSignal().add(
            [this](GameEvent* changed, const std::string& state) { stateChanged(changed, state); }));
        _injector->injectInto(event);
        event->register_();
    }
    if (!_events.empty()) _tick = _loop->setInterval([timer = _timer] { timer->dispatch(); }, TICK_MS);
}

void GameEventsController::stateChanged(GameEvent* event, const std::string& state) {
    if (state != GameEventConst::STATE_NOT_ACTIVE) return;
    const auto at = std::find_if(_events.begin(), _events.end(),
                                 [event](const auto& listed) { return listed.get() == event; });
    if (at == _events.end()) return;
    // Kept alive while its own signal is still dispatching.
    const std::shared_ptr<GameEvent> dropped = *at;
    _events.erase(at);
    dropped->remove();
}

void GameEventsController::destroy() {
    // The list is emptied first, so a state signal sent from remove finds no entry in stateChanged
    // and cannot remove the event twice.
    const auto events = std::exchange(_events, {});
    for (const auto& event : events) event->remove();
    _onState.clear();
    if (_tick && _loop) _loop->cancel(_tick);
    _tick = 0;
    _timer->removeAll();
}

}  // namespace game
