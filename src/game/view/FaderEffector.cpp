#include "game/view/FaderEffector.h"

#include "game/utils/TweenAnimationUtils.h"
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

void FaderEffector::showSplash(const std::function<void()>& callback) {
    const auto view = _current.lock();
    if (!view || !view->stage()) {
        if (callback) callback();
        return;
    }
    const auto curtain = view->curtainPtr();
    TweenAnimationUtils::juggler().removeTweens(curtain);
    view->message().setVisible(false);
    curtain->setAlpha(0);
    view->setVisible(true);
    const auto tween = TweenAnimationUtils::fade(curtain, 1, SPLASH_SECONDS, "linear");
    tween->setOnComplete([callback] {
        if (callback) callback();
    });
}

}  // namespace game
