#pragma once

#include <cstddef>
#include <memory>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class ItemsController;
class LocationUnlockedView;
class UIButton;

// Fills the location-unlocked window (the location's name and picture, its reward row,
// centred for one to three rewards) and, when the player dismisses it by either button,
// credits the rewards once, inside the change-log case "location_unloced_reward".
class LocationUnlockedMediator : public BaseWindowMediator {
public:
    static constexpr const char* REWARD_CASE = "location_unloced_reward";

    // Where "drop_list" stands for `rewards` entries; the pack's place from four on.
    static float dropListX(size_t rewards, float packX);

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void dismiss();
    void btn_ok_onClick(UIButton*);
    void btn_close_onClick(UIButton*);

    std::shared_ptr<LocationUnlockedView> _view;
    // Not every context has it.
    std::shared_ptr<ItemsController> _items;
    bool _credited = false;
};

}  // namespace game
