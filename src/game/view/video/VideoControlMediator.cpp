/*
 * Waits for the overlay's content and then lays out the skip hint once, from the interface scale
 * and the view port.
 */
#include "game/view/video/VideoControlMediator.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/model/NativeRoot.h"
#include "game/model/ScreenSize.h"
#include "game/view/video/VideoControlView.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

void VideoControlMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _screenSize);
}

void VideoControlMediator::initialize() {
    // Connected before the base initializes, so content that becomes ready during that call is not
    // missed. The handler holds a bare `this`, which is why destroy() drops the connection first.
    _contentReady = _view->contentReady().addOnce(
        [this](const std::shared_ptr<platform::display::DisplayObjectContainer>&) { placeSkipHint(); });
    UIControlMediator::initialize();
}

void VideoControlMediator::destroy() {
    _contentReady.reset();
    UIControlMediator::destroy();
}

void VideoControlMediator::placeSkipHint() {
    platform::display::DisplayObject* hint = _view->btnSkip();
    if (!hint) return;
    hint->setX(0);
    if (const auto& scale = _screenSize->uiScale()) {
        hint->setScaleX(static_cast<float>(scale->scaleX()));
        hint->setScaleY(static_cast<float>(scale->scaleY()));
    }
    // Comes after the scaling, since the height read here must be the scaled one.
    hint->setY(NativeRoot::viewPort().height - hint->height());
    if (auto* panel = dynamic_cast<platform::display::DisplayObjectContainer*>(hint))
        if (auto* label = dynamic_cast<UITextField*>(panel->getChildByName("_label")))
            label->setColor(LABEL_COLOR);
}

}  // namespace game
