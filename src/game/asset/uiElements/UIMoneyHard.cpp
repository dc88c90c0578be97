#include "game/asset/uiElements/UIMoneyHard.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/model/profile/UserHardCurrencyValue.h"

namespace game {

void UIMoneyHard::inject(platform::mvc::Injector& in) {
    UIMoneyBase::inject(in);
    in.fill(_currency);
}

void UIMoneyHard::declareBindings(BindingDeclarations& table) const {
    UIMoneyBase::declareBindings(table);
    table.binding("button_plus_coins_onClick", &UIMoneyHard::button_plus_coins_onClick);
}

void UIMoneyHard::button_plus_coins_onClick(UIButton*) {
    openBank();
}

int32_t UIMoneyHard::amount() const {
    return _currency->hardCurrencyValue();
}

INotifyPropertyChanged& UIMoneyHard::currencyModel() {
    return *_currency;
}

}  // namespace game
