#include "game/view/windows/CheckConnectWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

CheckConnectWindowView::CheckConnectWindowView(std::function<void()> action)
    : BaseWindowView("CheckConnectWindow", std::make_shared<StandartWindowDisplayParams>()),
      _action(std::move(action)) {
    _button = addButton("btn_ok", "OK", 0, 1);
    _closeButton = addCloseButton();
    _button->onClick().add([this] { onButton(); });
    _closeButton->onClick().add([this] { onButton(); });
}

void CheckConnectWindowView::setCanClose(bool value) {
    _canClose = value;
    _button->setVisible(value);
    _closeButton->setVisible(value);
}

void CheckConnectWindowView::onButton() {
    if (!_canClose) return;
    requestClose(_action);
}

}  // namespace game
