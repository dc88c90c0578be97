#include "game/view/windows/bank/BankWindowMediator.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/view/windows/bank/BankWindowView.h"

namespace game {

void BankWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view);
}

void BankWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &BankWindowMediator::btn_close_onClick);
}

void BankWindowMediator::completed() {
    BaseWindowMediator::completed();
    showWindow();
}

void BankWindowMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    _view->pressClose();
}

}  // namespace game
