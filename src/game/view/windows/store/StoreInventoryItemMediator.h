#pragma once

#include <cstdint>
#include <memory>

#include "game/view/windows/store/StoreItemMediator.h"

namespace game {

class StoreInventoryItemView;

// A slot of the inventory: "X" and the units held, and the use button, which only an
// inventory item has enabled, and only once its cooldown is over: meanwhile the slot
// counts the cooldown down ("01:05:09") every second and enables the button when it ends.
// Using the last unit asks the store to rebuild its grid without the item. A tap on the
// slot shows the item's info (a chest's with its Open button).
class StoreInventoryItemMediator : public StoreItemMediator {
public:
    static constexpr const char* ENERGY_TUTORIAL = "recovery_energy_tutor";
    static constexpr double TICK_MS = 1000;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

    bool counting() const { return _tick != 0; }

protected:
    void completed() override;
    void beforeUse() override;
    void used() override;

private:
    void showCount();
    void showCooldown();
    void stopCooldown();

    std::shared_ptr<StoreInventoryItemView> _view;
    uint64_t _tick = 0;
    platform::mvc::ScopedConnection _useClicked;
};

}  // namespace game
