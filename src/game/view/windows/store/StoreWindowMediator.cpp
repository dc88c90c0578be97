#include "game/view/windows/store/StoreWindowMediator.h"

#include "game/model/binding/BindingDeclarations.h"
#include "game/model/sound/AudioPlayer.h"

namespace game {

void StoreWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &StoreWindowMediator::btn_close_onClick);
}

void StoreWindowMediator::completed() {
    BaseWindowMediator::completed();
    showWindow();
}

void StoreWindowMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

}  // namespace game
