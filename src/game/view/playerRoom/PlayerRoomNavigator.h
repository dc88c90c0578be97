#pragma once

#include <memory>
#include <string>

#include "game/utils/extensions/actor/IService.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class NtfNavigateTo;
class WindowsList;

// Opens the window behind a navigation icon's destination once the map or the
// apartment has started it: "collections" opens the collections window, after telling
// each running collection task of the case (story and side) that its collection is about
// to be shown; "events" the event window of the first listed game event on its progress
// tab; "marathon" the daily login chain's window, "ad_reward" the ad-reward window,
// "decors" the list of the apartment's pieces; the
// destinations whose windows this build does not have yet say so in the log,
// and "cases", "phone" and unknown names lead nowhere.
class PlayerRoomNavigator : public IService {
public:
    void inject(platform::mvc::Injector& in);
    void register_() override {}
    // Stops following the destinations.
    void remove() override;
    // Starts following the destinations; later calls change nothing.
    void init();

private:
    void navigateTo(const std::string& name);
    void announceCollectionTasks();
    void announcePuzzleTasks();

    std::shared_ptr<NtfNavigateTo> _ntfNavigateTo;
    std::shared_ptr<WindowsList> _windowsList;
    // The events are made when first asked for.
    std::shared_ptr<platform::mvc::Injector> _injector;
    platform::mvc::ScopedConnection _navigate;
};

}  // namespace game
