#pragma once

#include <memory>

#include "game/view/windows/bank/BankPackMediator.h"

namespace game {

class BankItemSlotView;
class UIButton;

// One pack of a bank tab: its picture, the currency icon, the amount, its mark ("new" or
// "best") and the price; before the player's first purchase a hard pack shows its doubled
// amount over the normal one struck through.
class BankItemSlotMediator : public BankPackMediator {
public:
    static constexpr float X2_ICON_X = 30;
    static constexpr float X2_REWARD_X = 70;
    static constexpr float REWARD_X = 90;

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    BankPackView& pack() const override;
    void fillPack() override;
    void applyFirstPurchaseLook(bool paid) override;

private:
    void buy_btn_item_onClick(UIButton*) { buy(); }

    std::shared_ptr<BankItemSlotView> _view;
};

}  // namespace game
