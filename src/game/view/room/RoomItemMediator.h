#pragma once

#include <memory>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class Touch;
class TouchEvent;
}  // namespace platform::display

namespace game {

class IPlayRoomItemInfo;
class NtfAddClickEffect;
class NtfAnimatePowerUp;
class NtfPlayRoomItemClicked;
class NtfPlayRoomItemInStackChanged;
class NtfPlayRoomItemInStackUpdated;
class NtfPlayRoomItemVisibleChanged;
class OpenedRoom;
class RoomItemPairSelection;
class RoomItemView;
class RoomModeFactories;

// Turns taps on an item's tap zone into clicks of its item: a tap is a touch of one
// finger (not the second of a double tap) with fewer than MAX_MOVES moves that ends at
// most SCROLL_OFFSET stage points from where it began. The tap zone takes touches only
// while an item of its name is on the search list; small zones are enlarged about their
// centre. A night room counts taps only in the spotlight; a pair room selects the first
// half of a pair and clicks both with the second.
class RoomItemMediator {
public:
    static constexpr float INCREASE_PERCENT = 0.7f;
    static constexpr float SCROLL_OFFSET = 20;
    static constexpr int MAX_MOVES = 20;
    static constexpr float SMALL_SIDE = 200;

    RoomItemMediator();
    ~RoomItemMediator();
    RoomItemMediator(const RoomItemMediator&) = delete;
    RoomItemMediator& operator=(const RoomItemMediator&) = delete;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void updateVisible();
    void updateTouchable();
    void enlargeTapZone();
    void onTouch(platform::display::TouchEvent& event);
    void onTap(const platform::display::Touch& touch, platform::display::Point at);
    bool inSpot(platform::display::Point at) const;
    void collect(platform::display::Point at);
    void pairClick(platform::display::Point at);
    void select(platform::display::Point at);
    bool isItem(const IPlayRoomItemInfo* item) const;

    std::shared_ptr<RoomItemView> _view;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<RoomModeFactories> _factories;
    std::shared_ptr<RoomItemPairSelection> _selection;
    std::shared_ptr<NtfPlayRoomItemInStackChanged> _ntfInStackChanged;
    std::shared_ptr<NtfPlayRoomItemInStackUpdated> _ntfInStackUpdated;
    std::shared_ptr<NtfPlayRoomItemVisibleChanged> _ntfVisibleChanged;
    std::shared_ptr<NtfPlayRoomItemClicked> _ntfItemClicked;
    std::shared_ptr<NtfAnimatePowerUp> _ntfAnimatePowerUp;
    std::shared_ptr<NtfAddClickEffect> _ntfAddClickEffect;

    platform::mvc::ScopedConnection _inStackChanged;
    platform::mvc::ScopedConnection _inStackUpdated;
    platform::mvc::ScopedConnection _visibleChanged;
    platform::mvc::ScopedConnection _itemClicked;
    platform::display::ScopedEventListener _touches;

    int _moves = 0;
    platform::display::Point _start{};
    bool _manyFingers = false;
};

}  // namespace game
