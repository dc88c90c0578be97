/*
 * Holds the window's texts and its closable flag in fields, and one routine, fill(), copies them
 * all into the clip. The setters and the arrival of the clip both end in that routine, so values
 * set before the clip exists wait in the fields and appear once it is there.
 */
#include "game/view/windows/CheckConnectWindowView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

CheckConnectWindowView::CheckConnectWindowView(std::function<void()> action)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _action(std::move(action)) {}

void CheckConnectWindowView::setTitleText(std::string text) {
    _title = std::move(text);
    fill();
}

void CheckConnectWindowView::setMessageText(std::string text) {
    _message = std::move(text);
    fill();
}

void CheckConnectWindowView::setBtnText(std::string text) {
    _btnText = std::move(text);
    fill();
}

void CheckConnectWindowView::setCanClose(bool value) {
    _canClose = value;
    fill();
}

void CheckConnectWindowView::pressButton() {
    // Hidden buttons are not the only guard: a press that still arrives while closing is barred
    // neither closes the window nor runs the action.
    if (!_canClose) return;
    requestClose(_action);
}

void CheckConnectWindowView::setControlClip(std::shared_ptr<UIClip> clip) {
    BaseWindowView::setControlClip(std::move(clip));
    fill();
}

void CheckConnectWindowView::fill() {
    if (auto* title = clipChild<UITextField>("name_txt")) title->setText(_title);
    if (auto* info = clipChild<UITextField>("info_txt")) info->setText(_message);
    if (auto* button = clipChild<UIButton>("btn_ok")) {
        button->setLabel(_btnText);
        button->setVisible(_canClose);
    }
    if (auto* close = clipChild<UIButton>("btn_close")) close->setVisible(_canClose);
}

}  // namespace game
