#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/room/RoomController.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::runtime {
class EventLoop;
}

namespace game {

class ActorInjector;
class AudioPlayer;
class CaseProfile;
class Interview;
class ItemsController;
class IPlayRoomItemInfo;
class NtfClearRoomEffects;
class NtfInterviewEnd;
class NtfisWindowOpened;
class NtfPlayRoomItemClicked;
class NtfPlayRoomItemFound;
class NtfPlayRoomItemInStackChanged;
class NtfPlayRoomItemInStackUpdated;
class NtfPlayRoomItemRemovedFromStack;
class NtfPlayRoomReady;
class NtfRoomInited;
class NtfRoomTaskPickup;
class NtfSaveTutorState;
class OpenedRoom;
class PlayRoomInfo;
class PlayRoomItemInfo;
class PlayRoomProfile;
class PlayRoomScore;
class QuestTaskAsset;
class RoomWindows;

// The search of a room's play: the queue of items still to find, the stack (the first
// `STACK_ITEMS_COUNT` queued items, on show in the search list and alone findable), a tap
// turned into a find, the refilling of the stack, and the completion with the result
// window. It owns the play's score, created paused at registration and started when the
// room view is ready and no interview window waits over the play room.
//
// The number to find is the profile's `numItemsToSearch`; a level that leaves none (or
// fewer) still searches one item.
//
// A won play also drops the item of the room's quest task: the first running task played in
// this room names it (`animateItem`), and the view pops its picture up over the result.
//
// A play ends once: at its completion or (in the timed modes) its failure. From then on
// it takes no more finds, and the flights still under way win nothing.
class DefaultRoomController : public RoomController,
                              public std::enable_shared_from_this<DefaultRoomController> {
public:
    using Item = std::shared_ptr<PlayRoomItemInfo>;
    using Items = std::vector<Item>;
    using Filter = std::function<bool(const Item&)>;

    static constexpr double FILL_DELAY_MS = 100;
    static constexpr const char* COMPLETE_SOUND = "app:/common/sounds/sounds/RoomComplete.mp3";

    explicit DefaultRoomController(std::shared_ptr<PlayRoomProfile> profile);
    ~DefaultRoomController() override;

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;

    // The first filling of the queue: the placed items of kind ITEM, the first N queued.
    virtual void initItems();
    virtual void onRoomReady(const std::shared_ptr<PlayRoomInfo>& room);
    void onInterviewEnd(const std::shared_ptr<Interview>& interview);
    // True when no window waits to show over the play room.
    bool checkWindows();
    virtual void playRoomItemClickHandler(const std::shared_ptr<IPlayRoomItemInfo>& item);
    virtual void complete();
    // The item the first of these tasks played in the room drops; none when no task is
    // played there or the first one drops nothing.
    static std::optional<std::string> taskDropItem(const std::vector<std::shared_ptr<QuestTaskAsset>>& tasks,
                                                   const std::string& roomName);

    int32_t STACK_ITEMS_COUNT = 4;
    int32_t stackItemsCount() const override { return STACK_ITEMS_COUNT; }
    int32_t searchProgressValue() const override;
    int32_t searchProgressMaximim() const override;
    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

    const std::shared_ptr<PlayRoomProfile>& profile() const { return _profile; }
    const std::shared_ptr<OpenedRoom>& openedRoom() const { return _openedRoom; }
    const std::shared_ptr<PlayRoomScore>& score() const { return _score; }
    Items collected() const { return _collected; }
    Items collectedSpecial() const;
    const Items& roomItems() const { return _roomItems; }
    const Items& searchQueue() const { return _searchQueue; }

protected:
    virtual void start();
    void addItems(const Items& items, const Filter& filter);
    void addToStack(const Item& item);
    void removeitem(const Item& item);
    void updateStack();
    // The number to find, never below 1.
    int32_t itemsToSearch() const;
    // Whether a click may still find an item: not once the play has ended.
    virtual bool takesFinds() const { return !_ended; }
    bool ended() const { return _ended; }
    // Marks the play ended and drops the waits of flights under way; false when it had
    // ended already.
    bool endPlay();
    RoomWindows* windows() const { return _windows.get(); }
    AudioPlayer* audioPlayer() const { return _audioPlayer.get(); }
    platform::mvc::Injector& injector() const { return *_injector; }
    const platform::core::Liveness& life() const { return _life; }

private:
    void onInStackChanged(const Item& item);
    void waitForFlight(const Item& item, bool last);
    // The picture of the item the room's quest task drops, when it has one.
    std::optional<std::string> taskPickupPicture() const;

    std::shared_ptr<PlayRoomProfile> _profile;
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<ActorInjector> _actorInjector;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<RoomWindows> _windows;
    std::shared_ptr<AudioPlayer> _audioPlayer;
    std::shared_ptr<NtfRoomInited> _ntfRoomInited;
    std::shared_ptr<NtfPlayRoomReady> _ntfRoomReady;
    std::shared_ptr<NtfisWindowOpened> _ntfWindowOpened;
    std::shared_ptr<NtfInterviewEnd> _ntfInterviewEnd;
    std::shared_ptr<NtfPlayRoomItemClicked> _ntfItemClicked;
    std::shared_ptr<NtfPlayRoomItemInStackChanged> _ntfInStackChanged;
    std::shared_ptr<NtfPlayRoomItemInStackUpdated> _ntfInStackUpdated;
    std::shared_ptr<NtfPlayRoomItemFound> _ntfItemFound;
    std::shared_ptr<NtfPlayRoomItemRemovedFromStack> _ntfRemovedFromStack;
    std::shared_ptr<NtfClearRoomEffects> _ntfClearRoomEffects;
    std::shared_ptr<NtfSaveTutorState> _ntfSaveTutorState;
    // Not every context plays a case.
    std::shared_ptr<CaseProfile> _caseProfile;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<NtfRoomTaskPickup> _ntfTaskPickup;

    std::shared_ptr<PlayRoomScore> _score;
    Items _roomItems;
    Items _searchQueue;
    Items _collected;
    PropertyChangedSignal _propertyChanged;
    uint64_t _fillTimer = 0;
    bool _ended = false;
    platform::core::Liveness _life;
    platform::mvc::ScopedConnection _onItemClicked;
    platform::mvc::ScopedConnection _onInStackChanged;
    platform::mvc::ScopedConnection _onRoomReady;
    platform::mvc::ScopedConnection _onInterviewEnd;
    std::list<platform::mvc::ScopedConnection> _flights;
};

}  // namespace game
