#include "game/view/FaderEffector.h"

#include "game/view/FaderEffectorView.h"

namespace game {

void FaderEffector::inject(platform::mvc::Injector& in) {
    in.fill(_view);
}

void FaderEffector::initialize() {
    _current = _view;
}

void FaderEffector::destroy() {
    if (_current.lock() == _view) _current.reset();
}

void FaderEffector::release(const std::function<void()>& callback) {
    if (const auto view = _current.lock()) {
        view->message().setText("");
        view->message().setVisible(false);
        view->setVisible(false);
    }
    if (callback) callback();
}

}  // namespace game
