#pragma once

#include <memory>

#include "game/view/windows/bank/BankPackMediator.h"

namespace game {

class BankOfferView;
class UIButton;

// The bank's one-time offer panel: its picture, title, amount, the looping marks and the
// price over its stretched background; before the player's first purchase it shows the
// doubled amount over the normal one struck through.
class BankOfferMediator : public BankPackMediator {
public:
    static constexpr const char* OFFER_ANIMATION = "app:/common/x1/special_offer_panel.zip";
    static constexpr float REWARD_X = 130;

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    BankPackView& pack() const override;
    void fillPack() override;
    void applyFirstPurchaseLook(bool paid) override;

private:
    void buy_btn_offer_onClick(UIButton*) { buy(); }

    std::shared_ptr<BankOfferView> _view;
};

}  // namespace game
