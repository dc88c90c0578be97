/*
 * Turns each button press into a close request followed by the matching callback. requestClose()
 * gets an empty function because the callback is run here directly, without waiting for the window
 * to go.
 */
#include "game/view/windows/ConfirmWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

ConfirmWindowView::ConfirmWindowView(std::string item)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true), false),
      _item(std::move(item)) {}

namespace {

// A callback may drop the window's last holder: it runs from a copy.
void run(const std::function<void()>& callback) {
    if (const auto copy = callback) copy();
}

}  // namespace

void ConfirmWindowView::pressConfirm() {
    requestClose({});
    run(_onConfirm);
}

void ConfirmWindowView::pressCancel() {
    requestClose({});
    run(_onCancel);
}

void ConfirmWindowView::pressOk() {
    requestClose({});
    if (_onlyInfo) {
        run(_onConfirm);
        return;
    }
    _takeItem.dispatch(_item);
    run(_onItem);
}

void ConfirmWindowView::dispose() {
    // Releases whatever the callbacks captured, so a callback that holds this window cannot keep
    // it alive.
    _onConfirm = nullptr;
    _onCancel = nullptr;
    _onItem = nullptr;
    BaseWindowView::dispose();
}

}  // namespace game
