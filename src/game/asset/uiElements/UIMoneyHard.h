#pragma once

#include <memory>

#include "game/asset/uiElements/UIMoneyBase.h"

namespace game {

class UIButton;
class UserHardCurrencyValue;

// The hard-currency counter of a window ("ui_type" "hard"), skinned by "money_hard" with
// the plus button "button_plus_coins".
class UIMoneyHard : public UIMoneyBase {
public:
    void inject(platform::mvc::Injector& in) override;
    void declareBindings(BindingDeclarations& table) const override;

    void button_plus_coins_onClick(UIButton* button);

protected:
    std::string skinName() const override { return "money_hard"; }
    std::string plusButtonName() const override { return "button_plus_coins"; }
    std::string currency() const override { return "hard"; }
    int32_t amount() const override;
    INotifyPropertyChanged& currencyModel() override;

private:
    std::shared_ptr<UserHardCurrencyValue> _currency;
};

}  // namespace game
