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
// apartment has started it, one operation a destination (each also callable directly):
// "collections" opens the collections window, after telling each running collection task
// of the case (story and side) that its collection is about to be shown; "puzzles" the
// puzzle album, after telling each running puzzle task the same of its puzzle; "friends",
// "gifts" and "marathon" (the daily login chain) their windows; "inventory" and "store"
// the store window in that mode; "events" the event window of the first running game
// event, when there is one; "ad_reward" the ad-reward window; "decors" the list of the
// apartment's pieces. "phone" opens nothing, and "cases" and unknown names lead nowhere,
// with a line in the log.
class PlayerRoomNavigator : public IService {
public:
    void inject(platform::mvc::Injector& in);
    void register_() override {}
    // Stops following the destinations.
    void remove() override;
    // Starts following the destinations; later calls change nothing.
    void init();

    void OpenCollections();
    void OpenFriendList();
    void OpenGifts();
    void OpenInventory();
    void OpenEvents();
    void OpenStore();
    void OpenPuzzleSellect();
    void OpenMarathon();
    // The phone has no window: its chats come to the player by themselves.
    void OpenPhone() {}
    void OpenAdReward();
    void OpenDecors();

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
