/*
 * Builds a slot from the anomaly window's pack and shares ownership of the anomaly's record and
 * the room's profile.
 */
#include "game/view/windows/anomaly/AnomalySlotView.h"

#include "game/view/windows/anomaly/AnomalyWindowView.h"

namespace game {

AnomalySlotView::AnomalySlotView(std::shared_ptr<AnomalyAsset> asset,
                                 std::shared_ptr<PlayRoomProfile> roomProfile)
    : UIControlRenderer(AnomalyWindowView::SOURCE, LIBRARY_ITEM),
      _asset(std::move(asset)),
      _roomProfile(std::move(roomProfile)) {}

}  // namespace game
