/*
 * Sets the background, if the clip has one, to the view's width after the base's completion;
 * injection fills only an empty view.
 */
#include "game/view/controlMenu/bottom/BottomMenuMediator.h"

#include "game/view/controlMenu/bottom/BottomMenuView.h"

namespace game {

void BottomMenuMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    if (!_view) in.fill(_view);
}

void BottomMenuMediator::completed() {
    UIControlMediator::completed();
    if (platform::display::DisplayObject* bg = _view->bg()) bg->setWidth(_view->width());
}

}  // namespace game
