/*
 * Names the waiting window's pack, hands out the factory that opens it, and finds the two clip
 * children its mediator works on.
 */
#include "game/view/windows/waitingStore/WaitingStoreWindowView.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

WaitingStoreWindowView::WaitingStoreWindowView()
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)) {}

// The factory gets the window's name and a function, so a new view is made at each call of that
// function and not here.
std::shared_ptr<WaitingWindowFactory> WaitingStoreWindowView::factory() {
    return std::make_shared<WaitingWindowFactory>(windowNameOf(SOURCE),
                                                  [] { return std::make_shared<WaitingStoreWindowView>(); });
}

UITextField* WaitingStoreWindowView::infoText() const {
    return clipChild<UITextField>(INFO);
}

platform::display::DisplayObject* WaitingStoreWindowView::loadCircle() const {
    return clipChild<platform::display::DisplayObject>(CIRCLE);
}

}  // namespace game
