/*
 * Turns destination names into open windows. init connects navigateTo to the navigation signal,
 * and navigateTo finds the name in a table of member functions and calls the match, which adds a
 * new view to the windows list. The collection and puzzle operations first notify the matching
 * tasks of the case. Models that may not be mapped are looked up in the injector at the moment of
 * use, so inject has to come before init or any direct call.
 */
#include "game/view/playerRoom/PlayerRoomNavigator.h"

#include <string_view>
#include <utility>

#include "game/asset/common/cases/QuestTaskCollectionAsset.h"
#include "game/asset/common/cases/QuestTaskPuzzleAsset.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/events/GameEventsController.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfCollectionReady.h"
#include "game/notify/NtfNavigateTo.h"
#include "game/notify/NtfPuzzleReady.h"
#include "game/view/laboratory/puzzles/PuzzleContentView.h"
#include "game/view/playerRoom/windows/DecorWindowViews.h"
#include "game/view/windows/adReward/AdRewardWindowView.h"
#include "game/view/windows/collections/CollectionWindowView.h"
#include "game/view/windows/events/WindowEventView.h"
#include "game/view/windows/friends/FriendsWindowView.h"
#include "game/view/windows/gifts/GiftsWindowView.h"
#include "game/view/windows/marathon/MarathonWindowView.h"
#include "game/view/windows/store/StoreWindowView.h"
#include "platform/core/Log.h"

namespace game {

void PlayerRoomNavigator::inject(platform::mvc::Injector& in) {
    in.fill(_ntfNavigateTo, _windowsList, _injector);
}

void PlayerRoomNavigator::init() {
    // One connection at most: a second one would open two windows for each tap.
    if (_navigate.connected()) return;
    _navigate = _ntfNavigateTo->add([this](const std::string& name) { navigateTo(name); });
}

void PlayerRoomNavigator::remove() {
    // Only the signal is let go; the Open operations still work when called directly.
    _navigate.reset();
}

// Each running collection task, story first, hears that its collection is about to be
// shown: it goes into work.
void PlayerRoomNavigator::announceCollectionTasks() {
    // Without the case or the signal there is nobody to tell. The caller opens its window all the
    // same.
    if (!_injector->hasMapping<CaseProfile>() || !_injector->hasMapping<NtfCollectionReady>()) return;
    const auto ready = _injector->getInstance<NtfCollectionReady>();
    for (const auto& task : _injector->getInstance<CaseProfile>()->allActiveTasks()) {
        // Types are compared by address, since each task type is a single shared object; a copy of
        // one would not match. Tasks already complete are passed over.
        if (&task->questTaskType() != &QuestTaskType::COLLECTION || task->questTaskCompleteStatus()) continue;
        // A task whose asset is of another kind gives null here and is skipped without a log line.
        if (const auto asset = std::dynamic_pointer_cast<QuestTaskCollectionAsset>(task->taskAsset()))
            ready->dispatch(asset->collectionID());
    }
}

// Each running puzzle task, story first, hears that its puzzle is about to be shown.
void PlayerRoomNavigator::announcePuzzleTasks() {
    // Puzzles is required too, because this signal carries the puzzle itself and not its id, as
    // the collection signal does.
    if (!_injector->hasMapping<CaseProfile>() || !_injector->hasMapping<NtfPuzzleReady>() ||
        !_injector->hasMapping<Puzzles>())
        return;
    const auto ready = _injector->getInstance<NtfPuzzleReady>();
    const auto puzzles = _injector->getInstance<Puzzles>();
    for (const auto& task : _injector->getInstance<CaseProfile>()->allActiveTasks()) {
        // The type is the only filter on the task; unlike for collections, the completion status
        // is not asked.
        if (&task->questTaskType() != &QuestTaskType::PUZZLE) continue;
        if (const auto asset = std::dynamic_pointer_cast<QuestTaskPuzzleAsset>(task->taskAsset()))
            ready->dispatch(puzzles->getPuzzle(asset->puzzleID()));
    }
}

// Names match exactly, case included. A new destination needs a row in the table and a member
// function with no arguments and no result.
void PlayerRoomNavigator::navigateTo(const std::string& name) {
    using Open = void (PlayerRoomNavigator::*)();
    constexpr std::pair<std::string_view, Open> DESTINATIONS[] = {
        {"collections", &PlayerRoomNavigator::OpenCollections},
        {"friends", &PlayerRoomNavigator::OpenFriendList},
        {"gifts", &PlayerRoomNavigator::OpenGifts},
        {"inventory", &PlayerRoomNavigator::OpenInventory},
        {"events", &PlayerRoomNavigator::OpenEvents},
        {"store", &PlayerRoomNavigator::OpenStore},
        {"puzzles", &PlayerRoomNavigator::OpenPuzzleSellect},
        {"marathon", &PlayerRoomNavigator::OpenMarathon},
        {"phone", &PlayerRoomNavigator::OpenPhone},
        {"ad_reward", &PlayerRoomNavigator::OpenAdReward},
        {"decors", &PlayerRoomNavigator::OpenDecors},
    };
    for (const auto& [destination, open] : DESTINATIONS)
        if (destination == name) {
            (this->*open)();
            // Leaving here keeps the log line for names without a row. "phone" has a row with an
            // empty operation, so it opens nothing and logs nothing.
            return;
        }
    platform::core::Log::info("PlayerRoomNavigator: no window for \"" + name + "\"");
}

void PlayerRoomNavigator::OpenCollections() {
    // Runs before the view is constructed, so whatever the listeners change inside the dispatch is
    // in place when the window is built.
    announceCollectionTasks();
    _windowsList->addWindow(std::make_shared<CollectionWindowView>());
}

// Each call makes a fresh view; whether such a window is open already is not checked here.
void PlayerRoomNavigator::OpenFriendList() {
    _windowsList->addWindow(std::make_shared<FriendsWindowView>());
}

void PlayerRoomNavigator::OpenGifts() {
    _windowsList->addWindow(std::make_shared<GiftsWindowView>());
}

// Shares its window class with OpenStore; only the mode passed to the constructor differs.
void PlayerRoomNavigator::OpenInventory() {
    _windowsList->addWindow(std::make_shared<StoreWindowView>(StoreWindowView::INVENTORY));
}

void PlayerRoomNavigator::OpenEvents() {
    // Asking for the controller only now keeps it from being created by inject; without a mapping
    // it counts as no events.
    const auto events = _injector->hasMapping<GameEventsController>()
                            ? _injector->getInstance<GameEventsController>()
                            : nullptr;
    // The empty check must come before front(), which is undefined on an empty container. With
    // several events running only the first is opened, and with none the call ends silently.
    if (events && !events->activeEvents().empty())
        _windowsList->addWindow(std::make_shared<WindowEventView>(events->activeEvents().front()));
}

void PlayerRoomNavigator::OpenStore() {
    _windowsList->addWindow(std::make_shared<StoreWindowView>(StoreWindowView::SHOP));
}

void PlayerRoomNavigator::OpenPuzzleSellect() {
    // As with collections, the tasks are told before the album's view exists.
    announcePuzzleTasks();
    _windowsList->addWindow(std::make_shared<PuzzleContentView>());
}

void PlayerRoomNavigator::OpenMarathon() {
    _windowsList->addWindow(std::make_shared<MarathonWindowView>());
}

void PlayerRoomNavigator::OpenAdReward() {
    _windowsList->addWindow(std::make_shared<AdRewardWindowView>());
}

void PlayerRoomNavigator::OpenDecors() {
    _windowsList->addWindow(std::make_shared<WindowDecorListView>());
}

}  // namespace game
