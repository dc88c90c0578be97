/*
 * Copies the UI scale from the screen size model to the overlay, once at start and again on each
 * resize signal until destroy() disconnects it.
 */
#include "game/view/screen/UILayerMediator.h"

#include "game/model/ScreenSize.h"
#include "game/notify/NtfScreenResized.h"
#include "game/view/screen/UILayerView.h"

namespace game {

void UILayerMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _screenSize, _ntfScreenResized);
}

void UILayerMediator::initialize() {
    scale(*_screenSize);
    _resized = _ntfScreenResized->add([this](const std::shared_ptr<ScreenSize>& size) { scale(*size); });
}

void UILayerMediator::scale(const ScreenSize& size) {
    // Without a UI scale yet, the overlay keeps its present scale until a resize brings one.
    if (!size.uiScale()) return;
    _view->setScaleX(static_cast<float>(size.uiScale()->scaleX()));
    _view->setScaleY(static_cast<float>(size.uiScale()->scaleY()));
}

void UILayerMediator::destroy() {
    _resized.reset();
}

}  // namespace game
