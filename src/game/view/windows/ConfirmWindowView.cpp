#include "game/view/windows/ConfirmWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

ConfirmWindowView::ConfirmWindowView()
    : BaseWindowView("ConfirmWindow", std::make_shared<StandartWindowDisplayParams>()) {
    _confirm = addButton("btn_confirm", "OK", 0, 2);
    _cancel = addButton("btn_cancel", "X", 1, 2);
    _close = addCloseButton();
    _confirmX = _confirm->x();
    // The callbacks are read when the button is pressed: callers set them after creation.
    _confirm->onClick().add([this] { requestClose(_onConfirm); });
    _cancel->onClick().add([this] { requestClose(_onCancel); });
    _close->onClick().add([this] { requestClose(_onCancel); });
}

void ConfirmWindowView::setOnlyInfo(bool value) {
    _onlyInfo = value;
    _cancel->setVisible(!value);
    _close->setVisible(!value);
    // Alone, the OK button stands in the middle.
    _confirm->setX(value ? (WIDTH - _confirm->width()) / 2 : _confirmX);
}

}  // namespace game
