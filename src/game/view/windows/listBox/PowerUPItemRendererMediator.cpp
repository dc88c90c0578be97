/*
 * The base class finishes its own completion first, and only then does the view's ready signal
 * tell listeners about the clip.
 */
#include "game/view/windows/listBox/PowerUPItemRendererMediator.h"

#include "game/view/windows/listBox/PowerUPItemRendererView.h"

namespace game {

void PowerUPItemRendererMediator::inject(platform::mvc::Injector& in) {
    UIControlMediatorOLD::inject(in);
    in.fill(_view);
}

void PowerUPItemRendererMediator::completed() {
    UIControlMediatorOLD::completed();
    _view->readySignal().dispatch();
}

}  // namespace game
