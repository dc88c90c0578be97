#include "game/view/windows/BaseWindowMediator.h"

#include "game/model/windows/WindowsList.h"
#include "game/view/windows/BaseWindowView.h"

namespace game {

void BaseWindowMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _windowsList);
}

void BaseWindowMediator::initialize() {
    _closeRequested =
        _view->closeRequested().add([this](const std::function<void()>& then) { closeWindow(then); });
}

void BaseWindowMediator::destroy() {
    _closeRequested.reset();
}

void BaseWindowMediator::closeWindow(std::function<void()> then) {
    _view->setTouchable(false);
    // Locals only: removing the window takes it off the stage, which ends this mediator.
    const std::shared_ptr<BaseWindowView> view = _view;
    const std::shared_ptr<WindowsList> windows = _windowsList;
    view->closeWindow([view, windows, then = std::move(then)] {
        windows->removeWindow(view);
        if (then) then();
    });
}

}  // namespace game
