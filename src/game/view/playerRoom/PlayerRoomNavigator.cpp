#include "game/view/playerRoom/PlayerRoomNavigator.h"

#include "game/model/events/GameEventsController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfNavigateTo.h"
#include "game/view/windows/collections/CollectionWindowView.h"
#include "game/view/windows/events/WindowEventView.h"
#include "platform/core/Log.h"

namespace game {

namespace {

// The destinations whose windows come with later features.
constexpr const char* LATER[] = {"inventory", "store",    "puzzles",   "gifts",
                                 "friends",   "marathon", "ad_reward", "decors"};

}  // namespace

void PlayerRoomNavigator::inject(platform::mvc::Injector& in) {
    in.fill(_ntfNavigateTo, _windowsList, _injector);
}

void PlayerRoomNavigator::init() {
    if (_navigate.connected()) return;
    _navigate = _ntfNavigateTo->add([this](const std::string& name) { navigateTo(name); });
}

void PlayerRoomNavigator::remove() {
    _navigate.reset();
}

void PlayerRoomNavigator::navigateTo(const std::string& name) {
    if (name == "collections") {
        // No collection task runs in this build, so no collection is announced first.
        _windowsList->addWindow(std::make_shared<CollectionWindowView>());
        return;
    }
    if (name == "events") {
        const auto events = _injector->hasMapping<GameEventsController>()
                                ? _injector->getInstance<GameEventsController>()
                                : nullptr;
        if (events && !events->activeEvents().empty())
            _windowsList->addWindow(std::make_shared<WindowEventView>(events->activeEvents().front()));
        return;
    }
    for (const char* later : LATER) {
        if (name == later) {
            platform::core::Log::info("PlayerRoomNavigator: the window of \"" + name +
                                      "\" is not in this build");
            return;
        }
    }
}

}  // namespace game
