/*
 * Puts the localised room name, the room's preview and the locked words on the locked-room window,
 * then shows it. completed() does the filling, skips a text field the view does not return and
 * calls showWindow() last; the handler bound to "btn_close_onClick" plays the click and calls
 * closeWindow().
 */
#include "game/view/windows/room/LockedHogWindowMediator.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/windows/room/LockedHogWindowView.h"
#include "game/view/windows/room/RoomPreviewView.h"

namespace game {

void LockedHogWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view);
}

void LockedHogWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &LockedHogWindowMediator::btn_close_onClick);
}

void LockedHogWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto& room = _view->roomProfile();
    // Without a profile the name and the preview are left out, but the locked words are still set
    // and the window still opens.
    if (room) {
        if (UITextField* name = _view->roomNameText())
            LocalizationController::addLocalizationReady(
                std::static_pointer_cast<UITextField>(name->sharedSelf()),
                "locations/" + room->roomName() + "/name");
        _preview = std::make_shared<RoomPreviewView>(_view->roomImage(), room->roomName());
    }
    if (UITextField* locked = _view->lockedText())
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(locked->sharedSelf()),
            "window_locked_hog/locked_label/text");
    showWindow();
}

void LockedHogWindowMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

void LockedHogWindowMediator::destroy() {
    // The preview was built on an image of this window, so it is let go before the base class
    // tears the window down.
    _preview.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
