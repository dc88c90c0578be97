/*
 * Overrides the room controller's count of listed items at registration, with the record's count
 * raised to at least 1: a record of 3 gives 3, one of 0 gives 1.
 */
#include "game/view/room/anomaly/GargulyAnomaly.h"

#include <algorithm>
#include <utility>

#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/model/room/RoomController.h"
#include "game/model/room/roomMode/DefaultRoomController.h"
#include "platform/core/Log.h"

namespace game {

GargulyAnomaly::GargulyAnomaly(std::shared_ptr<GargulyAnomalyAsset> asset)
    : BaseAnomaly(asset), _record(std::move(asset)) {}

void GargulyAnomaly::inject(platform::mvc::Injector& in) {
    // The controller is optional; without the mapping the pointer stays empty and register_() only
    // logs.
    if (in.hasMapping<RoomController>()) in.fill(_roomController);
}

void GargulyAnomaly::register_() {
    // The exchange drops the anomaly's own hold on the controller, whether or not the cast
    // succeeds.
    const auto controller =
        std::dynamic_pointer_cast<DefaultRoomController>(std::exchange(_roomController, nullptr));
    if (!controller) {
        platform::core::Log::info("anomaly garguly: the room has no search list; nothing changes");
        return;
    }
    // A list of no names would leave nothing findable.
    controller->STACK_ITEMS_COUNT = std::max(1, _record->itemInStackCount());
}

}  // namespace game
