/*
 * Sets a time-mode controller's remaining time once at registration, then adds the record's bonus
 * on each item-clicked report until removal.
 */
#include "game/view/room/anomaly/RaceTimeAnomaly.h"

#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/model/room/RoomController.h"
#include "game/model/room/roomMode/TimeModeRoomController.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "platform/core/Log.h"

namespace game {

RaceTimeAnomaly::RaceTimeAnomaly(std::shared_ptr<RaceTimeAnomalyAsset> asset)
    : BaseAnomaly(asset), _record(std::move(asset)) {}

void RaceTimeAnomaly::inject(platform::mvc::Injector& in) {
    in.fill(_ntfItemClicked);
    if (in.hasMapping<RoomController>()) in.fill(_roomController);
}

void RaceTimeAnomaly::register_() {
    const auto controller = std::dynamic_pointer_cast<TimeModeRoomController>(_roomController);
    // The strong reference is given up here and only a weak one is kept, so the anomaly does not
    // prolong the controller's life.
    _roomController.reset();
    if (!controller) {
        platform::core::Log::info("anomaly race_time: the room has no countdown; nothing changes");
        return;
    }
    _controller = controller;
    controller->setTimeLess(_record->baseTime());
    _onClicked = _ntfItemClicked->add([this](const std::shared_ptr<IPlayRoomItemInfo>&) {
        // Locked on every click: once the controller has gone, a late report adds nothing.
        if (const auto running = _controller.lock()) running->addBonusTime(_record->bonusTime());
    });
}

void RaceTimeAnomaly::remove() {
    // Disconnected first, since the callback captures this object.
    _onClicked.reset();
    _controller.reset();
    BaseAnomaly::remove();
}

}  // namespace game
