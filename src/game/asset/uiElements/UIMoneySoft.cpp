#include "game/asset/uiElements/UIMoneySoft.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/model/profile/UserSoftCurrencyValue.h"

namespace game {

void UIMoneySoft::inject(platform::mvc::Injector& in) {
    UIMoneyBase::inject(in);
    in.fill(_currency);
}

void UIMoneySoft::declareBindings(BindingDeclarations& table) const {
    UIMoneyBase::declareBindings(table);
    table.binding("button_plus_green_onClick", &UIMoneySoft::button_plus_green_onClick);
}

void UIMoneySoft::button_plus_green_onClick(UIButton*) {
    openBank();
}

int32_t UIMoneySoft::amount() const {
    return _currency->softCurrencyValue();
}

INotifyPropertyChanged& UIMoneySoft::currencyModel() {
    return *_currency;
}

}  // namespace game
