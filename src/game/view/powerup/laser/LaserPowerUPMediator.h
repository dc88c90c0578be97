#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace platform::display {
class Tween;
}

namespace game {

class ActorInjector;
class ItemImage;
class LaserCross;
class LaserMarkerLayer;
class LaserPowerUPView;
class NtfFindItemInRoom;
class NtfScrollToInRoom;
class OpenedRoom;
class RoomItemView;
class RoomView;
class Suspended;

// Sets a laser marker up: holds its item, hides the item's view and shows in its place a
// glowing copy that pulses in size, sends a cross flying to it and scrolls the room so
// that it comes into view. When the marker leaves the layer everything is undone: the
// view shows again, the hold is released and the room has no laser mark any more.
class LaserPowerUPMediator {
public:
    static constexpr uint32_t GLOW_COLOR = 0x9FCCFF;
    static constexpr float GLOW_BLUR = 3;
    static constexpr double PULSE_SECONDS = 0.4;
    static constexpr float LARGE_SIDE = 100;
    static constexpr double LARGE_PULSE = 1.3;
    static constexpr double SMALL_PULSE = 1.8;

    // How far a copy pulses: less for a copy whose larger side exceeds LARGE_SIDE.
    static double pulseFactor(float largerSide);

    LaserPowerUPMediator();
    ~LaserPowerUPMediator();
    LaserPowerUPMediator(const LaserPowerUPMediator&) = delete;
    LaserPowerUPMediator& operator=(const LaserPowerUPMediator&) = delete;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void makeCross(RoomView& room);
    void startPulse(const RoomView& room);
    void placeCopy(RoomView& room);

    std::shared_ptr<LaserPowerUPView> _view;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<ActorInjector> _actors;
    std::shared_ptr<LaserMarkerLayer> _markers;
    std::shared_ptr<NtfFindItemInRoom> _ntfFindItem;
    std::shared_ptr<NtfScrollToInRoom> _ntfScrollTo;

    std::shared_ptr<Suspended> _suspended;
    std::shared_ptr<RoomItemView> _itemView;
    std::shared_ptr<ItemImage> _copy;
    std::shared_ptr<platform::display::Tween> _pulse;
    std::shared_ptr<LaserCross> _cross;
};

}  // namespace game
