#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/mvc/Signal.h"

namespace game {

class FoodShopWindowView;
class ItemsController;
class NtfUserProfileHealthChanged;
class UIButton;

// The food shop: fills its four slots (coffee cup, cake, steak, the video) from the
// item records, and closes as soon as the player's energy reaches the energy the room
// asked for, or by its close button.
class FoodShopWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* OFFERS[] = {"coffee_cup", "cake", "steak", "reward_video"};

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

protected:
    void completed() override;

private:
    void onHealthChanged(int health);
    void btn_close_onClick(UIButton*);

    std::shared_ptr<FoodShopWindowView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<NtfUserProfileHealthChanged> _healthChanged;
    platform::mvc::ScopedConnection _health;
    bool _closing = false;
};

}  // namespace game
