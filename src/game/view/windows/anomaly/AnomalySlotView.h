#pragma once

#include <memory>

#include "game/view/utils/UIControlRenderer.h"

namespace game {

class AnomalyAsset;
class PlayRoomProfile;

// One anomaly of the anomaly window's select panel: the item "anomaly_slot" of the
// window's pack, a clip of its own, for the anomaly's record and the room it would go to.
class AnomalySlotView : public UIControlRenderer {
public:
    static constexpr const char* LIBRARY_ITEM = "anomaly_slot";

    AnomalySlotView(std::shared_ptr<AnomalyAsset> asset, std::shared_ptr<PlayRoomProfile> roomProfile);

    const std::shared_ptr<AnomalyAsset>& asset() const { return _asset; }
    const std::shared_ptr<PlayRoomProfile>& roomProfile() const { return _roomProfile; }

private:
    std::shared_ptr<AnomalyAsset> _asset;
    std::shared_ptr<PlayRoomProfile> _roomProfile;
};

}  // namespace game
