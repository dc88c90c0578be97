#include "game/view/playerRoom/PlayerRoomNavigator.h"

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
    if (_navigate.connected()) return;
    _navigate = _ntfNavigateTo->add([this](const std::string& name) { navigateTo(name); });
}

void PlayerRoomNavigator::remove() {
    _navigate.reset();
}

// Each running collection task, story first, hears that its collection is about to be
// shown: it goes into work.
void PlayerRoomNavigator::announceCollectionTasks() {
    if (!_injector->hasMapping<CaseProfile>() || !_injector->hasMapping<NtfCollectionReady>()) return;
    const auto ready = _injector->getInstance<NtfCollectionReady>();
    for (const auto& task : _injector->getInstance<CaseProfile>()->allActiveTasks()) {
        if (&task->questTaskType() != &QuestTaskType::COLLECTION || task->questTaskCompleteStatus()) continue;
        if (const auto asset = std::dynamic_pointer_cast<QuestTaskCollectionAsset>(task->taskAsset()))
            ready->dispatch(asset->collectionID());
    }
}

// Each running puzzle task, story first, hears that its puzzle is about to be shown.
void PlayerRoomNavigator::announcePuzzleTasks() {
    if (!_injector->hasMapping<CaseProfile>() || !_injector->hasMapping<NtfPuzzleReady>() ||
        !_injector->hasMapping<Puzzles>())
        return;
    const auto ready = _injector->getInstance<NtfPuzzleReady>();
    const auto puzzles = _injector->getInstance<Puzzles>();
    for (const auto& task : _injector->getInstance<CaseProfile>()->allActiveTasks()) {
        if (&task->questTaskType() != &QuestTaskType::PUZZLE) continue;
        if (const auto asset = std::dynamic_pointer_cast<QuestTaskPuzzleAsset>(task->taskAsset()))
            ready->dispatch(puzzles->getPuzzle(asset->puzzleID()));
    }
}

void PlayerRoomNavigator::navigateTo(const std::string& name) {
    if (name == "puzzles") {
        announcePuzzleTasks();
        _windowsList->addWindow(std::make_shared<PuzzleContentView>());
        return;
    }
    if (name == "collections") {
        announceCollectionTasks();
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
    // The daily login chain and the ad reward.
    if (name == "marathon") {
        _windowsList->addWindow(std::make_shared<MarathonWindowView>());
        return;
    }
    if (name == "gifts") {
        _windowsList->addWindow(std::make_shared<GiftsWindowView>());
        return;
    }
    if (name == "ad_reward") {
        _windowsList->addWindow(std::make_shared<AdRewardWindowView>());
        return;
    }
    if (name == "store" || name == "inventory") {
        _windowsList->addWindow(std::make_shared<StoreWindowView>(
            name == "store" ? StoreWindowView::SHOP : StoreWindowView::INVENTORY));
        return;
    }
    if (name == "decors") {
        _windowsList->addWindow(std::make_shared<WindowDecorListView>());
        return;
    }
    if (name == "friends") {
        _windowsList->addWindow(std::make_shared<FriendsWindowView>());
        return;
    }
    // "phone" leads nowhere on purpose; any other name is traced.
    if (name != "phone") platform::core::Log::info("PlayerRoomNavigator: no window for \"" + name + "\"");
}

}  // namespace game
