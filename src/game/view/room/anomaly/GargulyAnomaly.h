#pragma once

#include "game/view/room/anomaly/BaseAnomaly.h"

namespace game {

class GargulyAnomalyAsset;
class RoomController;

// Fewer names at once: the room's search list shows the record's count of names. The
// count is set before the controller forms its first list and is not restored: the
// controller ends with the room.
class GargulyAnomaly final : public BaseAnomaly {
public:
    explicit GargulyAnomaly(std::shared_ptr<GargulyAnomalyAsset> asset);

    void inject(platform::mvc::Injector& in) override;
    void register_() override;

private:
    std::shared_ptr<GargulyAnomalyAsset> _record;
    std::shared_ptr<RoomController> _roomController;
};

}  // namespace game
