#pragma once

#include <memory>

#include "game/asset/uiElements/UIMoneyBase.h"

namespace game {

class UIButton;
class UserSoftCurrencyValue;

// The soft-currency counter of a window ("ui_type" "soft"), skinned by "money_soft" with
// the plus button "button_plus_green".
class UIMoneySoft : public UIMoneyBase {
public:
    void inject(platform::mvc::Injector& in) override;
    void declareBindings(BindingDeclarations& table) const override;

    void button_plus_green_onClick(UIButton* button);

protected:
    std::string skinName() const override { return "money_soft"; }
    std::string plusButtonName() const override { return "button_plus_green"; }
    std::string currency() const override { return "soft"; }
    int32_t amount() const override;
    INotifyPropertyChanged& currencyModel() override;

private:
    std::shared_ptr<UserSoftCurrencyValue> _currency;
};

}  // namespace game
