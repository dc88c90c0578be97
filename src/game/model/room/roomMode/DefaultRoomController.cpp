/*
 * Runs one play of a room, from registration to the result window. register_ sets up a paused
 * score, subscribes to clicks and list changes, and schedules the fill of the search queue; the
 * score resumes once no windows are pending. A click on a listed item hides it, and the resulting
 * notifications shrink the queue and bring the next item onto the list. The play completes when
 * the last found item's flight lands. inject must come before register_, and remove ends the
 * subscriptions.
 */
#include "game/model/room/roomMode/DefaultRoomController.h"

#include <algorithm>

#include "game/asset/common/cases/QuestTaskRoomAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/powerUPs/PowerUPs.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomItemType.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/RoomWindows.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/screens/LocationType.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/windows/IWindowDisplayParams.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "game/notify/NtfPlayRoomItemFound.h"
#include "game/notify/NtfPlayRoomItemInStackChanged.h"
#include "game/notify/NtfPlayRoomItemInStackUpdated.h"
#include "game/notify/NtfPlayRoomItemRemovedFromStack.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfRoomInited.h"
#include "game/notify/NtfRoomTaskPickup.h"
#include "game/notify/NtfSaveTutorState.h"
#include "game/notify/NtfisWindowOpened.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Log.h"
#include "platform/runtime/EventLoop.h"

namespace game {

DefaultRoomController::DefaultRoomController(std::shared_ptr<PlayRoomProfile> profile)
    : _profile(std::move(profile)) {}

DefaultRoomController::~DefaultRoomController() {
    if (_loop && _fillTimer) _loop->cancel(_fillTimer);
}

void DefaultRoomController::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_openedRoom, _actorInjector, _loop, _ntfRoomInited, _ntfRoomReady, _ntfWindowOpened,
            _ntfInterviewEnd, _ntfItemClicked, _ntfInStackChanged, _ntfInStackUpdated, _ntfItemFound,
            _ntfRemovedFromStack, _ntfClearRoomEffects, _ntfSaveTutorState);
    // From here on the services are optional; they stay null when unmapped, and the code using
    // them tests for that.
    if (in.hasMapping<RoomWindows>()) in.fill(_windows);
    if (in.hasMapping<AudioPlayer>()) in.fill(_audioPlayer);
    if (in.hasMapping<CaseProfile>()) in.fill(_caseProfile);
    if (in.hasMapping<ItemsController>()) in.fill(_items);
    if (in.hasMapping<NtfRoomTaskPickup>()) in.fill(_ntfTaskPickup);
}

void DefaultRoomController::register_() {
    _score = std::make_shared<PlayRoomScore>();
    _score->pause();
    _actorInjector->registerService<PlayRoomScore>(_score);
    // Registering twice is harmless; this also registers it where no actor extension runs.
    _score->register_();
    _onItemClicked = _ntfItemClicked->add(
        [this](const std::shared_ptr<IPlayRoomItemInfo>& item) { playRoomItemClickHandler(item); });
    _onInStackChanged = _ntfInStackChanged->add([this](const Item& item) { onInStackChanged(item); });
    _ntfRoomInited->dispatch(shared_from_this());
    _onRoomReady =
        _ntfRoomReady->addOnce([this](const std::shared_ptr<PlayRoomInfo>& room) { onRoomReady(room); });
    _fillTimer = _loop->setTimeout(_life.guard([this] {
        // Cleared first, so remove() and the destructor do not cancel a timer that has already
        // fired.
        _fillTimer = 0;
        initItems();
    }),
                                   FILL_DELAY_MS);
    _score->setDisplayedTimeFunction([](int32_t time) { return time; });
}

// Subscriptions go first, so the teardown below does not set off these handlers; destroyInstance
// comes last, as the steps before it still use the members.
void DefaultRoomController::remove() {
    _onRoomReady.reset();
    _onItemClicked.reset();
    _onInStackChanged.reset();
    _onInterviewEnd.reset();
    _flights.clear();
    if (_fillTimer) _loop->cancel(_fillTimer);
    _fillTimer = 0;
    if (_injector->hasMapping<PlayRoomScore>()) _injector->unmap<PlayRoomScore>();
    if (_score) _score->remove();
    if (_injector->hasMapping<PowerUPs>()) _injector->unmap<PowerUPs>();
    _injector->destroyInstance(*this);
}

int32_t DefaultRoomController::itemsToSearch() const {
    // A profile count of 0 still asks for one item.
    return std::max(1, _profile->numItemsToSearch());
}

int32_t DefaultRoomController::searchProgressValue() const {
    // With 12 items to search and 9 queued the value is 3; an empty queue gives the maximum.
    return itemsToSearch() - static_cast<int32_t>(_searchQueue.size());
}

int32_t DefaultRoomController::searchProgressMaximim() const {
    return itemsToSearch();
}

DefaultRoomController::Items DefaultRoomController::collectedSpecial() const {
    Items special;
    for (const auto& item : _collected)
        if (&item->type() == &PlayRoomItemType::SPECIAL) special.push_back(item);
    return special;
}

void DefaultRoomController::initItems() {
    const auto& info = _openedRoom->info();
    if (!info) return;
    _roomItems = info->getItems(PlayRoomItemType::ITEM);
    const auto limit = static_cast<size_t>(itemsToSearch());
    // The filter reads the queue's size as it grows: with a limit of 12 and 30 distinct items, the
    // first 12 are queued and all 30 become visible.
    addItems(_roomItems, [this, limit](const Item&) { return _searchQueue.size() < limit; });
}

// Items are made visible before updateStack, because setInStack(true) on a hidden item is turned
// into false and updateStack goes through visible items only.
void DefaultRoomController::addItems(const Items& items, const Filter& filter) {
    for (const auto& item : items) {
        if (filter(item)) addToStack(item);
        item->setVisible(true);
    }
    updateStack();
}

void DefaultRoomController::addToStack(const Item& item) {
    if (std::find(_searchQueue.begin(), _searchQueue.end(), item) == _searchQueue.end())
        _searchQueue.push_back(item);
}

void DefaultRoomController::removeitem(const Item& item) {
    _searchQueue.erase(std::remove(_searchQueue.begin(), _searchQueue.end(), item), _searchQueue.end());
}

// Puts the front of the queue on the search list. setInStack can call back through
// onInStackChanged into this method; the nesting ends because an unchanged flag sends nothing.
void DefaultRoomController::updateStack() {
    const auto& info = _openedRoom->info();
    if (info)
        for (const auto& item : info->visibleItems()) {
            // Matched by name without the number, so a visible variant of a queued name takes that
            // name's position as well.
            const auto queued =
                std::find_if(_searchQueue.begin(), _searchQueue.end(),
                             [&](const Item& other) { return other->name() == item->name(); });
            if (queued == _searchQueue.end()) continue;
            item->setInStack(queued - _searchQueue.begin() < STACK_ITEMS_COUNT);
        }
    _propertyChanged.dispatch(this, "searchProgressValue", platform::core::Value(searchProgressValue()));
}

// If STACK_ITEMS_COUNT were 3 and the queue a, b, c, d, finding a removes it, d moves to position
// 2 and goes on the list, and this handler runs again for d. The queue is refilled before the
// updated notification, so its listeners see the new list.
void DefaultRoomController::onInStackChanged(const Item& item) {
    if (!item->inStack() && std::find(_searchQueue.begin(), _searchQueue.end(), item) != _searchQueue.end()) {
        removeitem(item);
        updateStack();
    }
    _ntfInStackUpdated->dispatch(item);
    updateStack();
}

void DefaultRoomController::playRoomItemClickHandler(const std::shared_ptr<IPlayRoomItemInfo>& clicked) {
    const auto item = std::dynamic_pointer_cast<PlayRoomItemInfo>(clicked);
    // A second click on a found item stops here, as hiding it took it off the list.
    if (!item || !item->inStack() || !takesFinds()) return;
    item->setVisible(false);
    _ntfItemFound->dispatch(item);
    _collected.push_back(item);
    // Hiding the item has already removed it from the queue through onInStackChanged, so an empty
    // queue means this was the last one to find.
    waitForFlight(item, _searchQueue.empty());
}

// The handler resets its own subscription through the slot pointer, so _flights must be a
// container that leaves its elements in place as it grows. The landing of the last found item
// completes the play even if earlier ones are still on their way.
void DefaultRoomController::waitForFlight(const Item& item, bool last) {
    // One wait per found item: only the flight of this very item ends it.
    auto* slot = &_flights.emplace_back();
    *slot = _ntfRemovedFromStack->add([this, item, last, slot](const Item& landed) {
        if (landed != item) return;
        slot->reset();
        if (last) complete();
    });
}

void DefaultRoomController::onRoomReady(const std::shared_ptr<PlayRoomInfo>&) {
    if (checkWindows()) {
        start();
        return;
    }
    // Not a one-time subscription: after one interview ends, other windows may still be pending.
    _onInterviewEnd = _ntfInterviewEnd->add(
        [this](const std::shared_ptr<Interview>& interview) { onInterviewEnd(interview); });
}

void DefaultRoomController::onInterviewEnd(const std::shared_ptr<Interview>&) {
    if (!checkWindows()) return;
    // Dropped before the start, so a later interview does not resume the score again.
    _onInterviewEnd.reset();
    start();
}

// Listeners add their waiting windows to the shared vector during the dispatch, so an empty one
// afterwards means that nothing holds the play back.
bool DefaultRoomController::checkWindows() {
    auto pending = std::make_shared<std::vector<std::shared_ptr<IWindowDisplayParams>>>();
    _ntfWindowOpened->dispatch(pending, &LocationType::PLAY_ROOM);
    return pending->empty();
}

void DefaultRoomController::start() {
    _score->resume();
}

bool DefaultRoomController::endPlay() {
    // Only the first caller gets true, which keeps complete() from showing the result twice.
    if (_ended) return false;
    _ended = true;
    // Reset, not erased: the wait that ends the play may be running.
    for (auto& flight : _flights) flight.reset();
    return true;
}

void DefaultRoomController::complete() {
    if (!endPlay()) return;
    _ntfClearRoomEffects->dispatch();
    _ntfSaveTutorState->dispatch(_profile);
    auto params = std::make_shared<PlayRoomCompleteParams>(_profile, true, _score->score(), _score->time(),
                                                           collectedSpecial(), _score);
    // Has to come before openRoomComplete, or the result window would be closed with the others.
    if (_windows) _windows->closeAllWindows();
    if (_audioPlayer) _audioPlayer->startPlayEffect(COMPLETE_SOUND);
    if (_windows)
        _windows->openRoomComplete(std::move(params));
    else
        platform::core::Log::warning("room: no room windows, the result of " + _profile->roomName() +
                                     " is not shown");
    if (const auto picture = taskPickupPicture(); picture && _ntfTaskPickup)
        _ntfTaskPickup->dispatch(*picture);
}

std::optional<std::string> DefaultRoomController::taskDropItem(
    const std::vector<std::shared_ptr<QuestTaskAsset>>& tasks, const std::string& roomName) {
    // The first room task that lists this room decides, even when it has no item: a later task for
    // the same room is not consulted.
    for (const auto& task : tasks) {
        const auto room = std::dynamic_pointer_cast<QuestTaskRoomAsset>(task);
        if (!room) continue;
        const auto rooms = room->roomList();
        if (std::find(rooms.begin(), rooms.end(), roomName) == rooms.end()) continue;
        if (!room->animateItem() || room->animateItem()->empty()) return std::nullopt;
        return room->animateItem();
    }
    return std::nullopt;
}

std::optional<std::string> DefaultRoomController::taskPickupPicture() const {
    if (!_caseProfile || !_items) return std::nullopt;
    std::vector<std::shared_ptr<QuestTaskAsset>> tasks;
    for (const auto& task : _caseProfile->allActiveTasks())
        if (task) tasks.push_back(task->taskAsset());
    // The tasks are still in the order of allActiveTasks(), which settles the one that answers for
    // the room.
    const auto name = taskDropItem(tasks, _profile->roomName());
    if (!name) return std::nullopt;
    const auto item = _items->getItemAsset(*name);
    if (!item || item->imgSource().empty()) {
        platform::core::Log::warning("room " + _profile->roomName() + ": the task's item " + *name +
                                     " has no picture, nothing is dropped");
        return std::nullopt;
    }
    return item->imgSource();
}

}  // namespace game
