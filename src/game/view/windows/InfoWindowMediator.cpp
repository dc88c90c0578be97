#include "game/view/windows/InfoWindowMediator.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/view/windows/InfoWindowView.h"

namespace game {

void InfoWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view);
}

void InfoWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_ok_onClick", &InfoWindowMediator::btn_ok_onClick);
}

void InfoWindowMediator::completed() {
    BaseWindowMediator::completed();
    showWindow();
}

void InfoWindowMediator::btn_ok_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    _view->pressOk();
}

}  // namespace game
