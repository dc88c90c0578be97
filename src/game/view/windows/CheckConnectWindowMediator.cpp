/*
 * Prepares the connection window's clip, shows it when loading is complete and passes button
 * presses on to the view. The base sets up the clip first, then controlClipAfter fits the
 * background, and completed makes the window visible. The OK and close buttons do the same thing:
 * a click sound, then the view's pressButton.
 */
#include "game/view/windows/CheckConnectWindowMediator.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/view/windows/CheckConnectWindowView.h"

namespace game {

void CheckConnectWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view);
}

void CheckConnectWindowMediator::declareBindings(BindingDeclarations& table) const {
    // The base declares its bindings first, so this window adds two handlers to the table.
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_ok_onClick", &CheckConnectWindowMediator::btn_ok_onClick);
    table.binding("btn_close_onClick", &CheckConnectWindowMediator::btn_close_onClick);
}

void CheckConnectWindowMediator::controlClipAfter(const std::shared_ptr<UIClip>& clip) {
    BaseWindowMediator::controlClipAfter(clip);
    auto* bg = clip->getChildByName("bg");
    const auto* bounds = dynamic_cast<const UIShape*>(clip->getChildByName("bg_bounds"));
    // The background is fitted when the clip holds both children; otherwise it stays as the pack
    // has it.
    if (bg && bounds) setScale9BG(*bg, bounds->rectangle());
}

void CheckConnectWindowMediator::completed() {
    BaseWindowMediator::completed();
    // The view starts hidden, so without this call the loaded window would stay unseen.
    showWindow();
}

void CheckConnectWindowMediator::btn_ok_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // The window is not closed here; what a press leads to is left to the view.
    _view->pressButton();
}

void CheckConnectWindowMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    _view->pressButton();
}

}  // namespace game
