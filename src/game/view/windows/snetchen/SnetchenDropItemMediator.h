#pragma once

#include <cstdint>
#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/mvc/Signal.h"

namespace game {

class CommonAssets;
class InventoryItemAsset;
class ItemWithInfoViget;
class NtfUpdateChangeCount;
class SnetchenDropItemView;

// Fills one drop cell of the exchange window: the item's picture, which shows the item's
// information when tapped, and, for a sure drop (chance 100) only, the count right-aligned
// for the window's multiplier: count × multiplier, or × the summed power of the item's
// "energy_recover" buffs as well, for an item that restores energy.
class SnetchenDropItemMediator : public UIControlMediator {
public:
    static constexpr const char* ENERGY_RECOVER = "energy_recover";

    // The shown count: count × multiplier, × the energy power when there is one.
    static int64_t shownCount(int32_t count, int32_t multiplier, double energyPower);

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void updateCount(int32_t multiplier);

protected:
    void completed() override;

private:
    double energyPower() const;

    std::shared_ptr<SnetchenDropItemView> _view;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<NtfUpdateChangeCount> _ntfUpdateChangeCount;
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<ItemWithInfoViget> _info;
    platform::mvc::ScopedConnection _changeCount;
};

}  // namespace game
