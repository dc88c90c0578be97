/*
 * Ties a power-up's record to the clip that shows it, taken from the enter window's own pack.
 */
#include "game/view/windows/room/RoomPowerupItemView.h"

#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/view/windows/room/EnterHogWindowView.h"

namespace game {

RoomPowerupItemView::RoomPowerupItemView(std::shared_ptr<PowerUPAsset> powerUp)
    : UIControlView(EnterHogWindowView::SOURCE, LIBRARY_ITEM, false, false), _powerUp(std::move(powerUp)) {}

}  // namespace game
