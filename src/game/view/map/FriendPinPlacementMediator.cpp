#include "game/view/map/FriendPinPlacementMediator.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/view/map/FriendPinPlacementView.h"
#include "game/view/map/PinPlacementMediator.h"
#include "game/view/map/PinPlacementView.h"

namespace game {

void FriendPinPlacementMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view);
}

void FriendPinPlacementMediator::completed() {
    UIControlMediator::completed();
    const auto& clip = _view->rootClip();
    const auto* panel =
        clip ? dynamic_cast<const platform::display::DisplayObjectContainer*>(clip->getChildByName("bg"))
             : nullptr;
    platform::display::DisplayObject* simple =
        panel ? panel->getChildByName(PinPlacementView::BG_SIMPLE) : nullptr;
    PinPlacementMediator::standOn(*_view, simple, _view->placeClip().get());
}

}  // namespace game
