#pragma once

#include "game/view/room/anomaly/BaseAnomaly.h"
#include "platform/mvc/Signal.h"

namespace game {

class NtfPlayRoomItemClicked;
class RaceTimeAnomalyAsset;
class RoomController;
class TimeModeRoomController;

// A race against the clock: the countdown starts from the record's base time, whatever
// the room and the buffs, and every tap on a listed item adds the bonus. Without a
// countdown controller it does nothing.
class RaceTimeAnomaly final : public BaseAnomaly {
public:
    explicit RaceTimeAnomaly(std::shared_ptr<RaceTimeAnomalyAsset> asset);

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;

private:
    std::shared_ptr<RaceTimeAnomalyAsset> _record;
    std::shared_ptr<RoomController> _roomController;
    std::shared_ptr<NtfPlayRoomItemClicked> _ntfItemClicked;
    // The controller ends with the room, before the anomaly is removed.
    std::weak_ptr<TimeModeRoomController> _controller;
    platform::mvc::ScopedConnection _onClicked;
};

}  // namespace game
