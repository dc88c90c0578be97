/*
 * Picks one play mode's picture by comparing child names with the name held by the view.
 */
#include "game/view/windows/levelup/LocationLevelUpModeMediator.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/view/windows/levelup/LocationLevelUpModeView.h"
#include "platform/core/Log.h"

namespace game {

void LocationLevelUpModeMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view);
}

void LocationLevelUpModeMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    auto* modes =
        clip ? dynamic_cast<platform::display::DisplayObjectContainer*>(clip->getChildByName("room_mode"))
             : nullptr;
    if (!modes) return;
    bool found = false;
    // Visibility is set both ways, so what the pack shows by default does not matter. With
    // pictures "a" and "b" and the mode "b", the first is hidden and the second shown; with the
    // mode "c" both are hidden and the warning below is logged.
    for (int i = 0; i < modes->numChildren(); ++i) {
        const auto picture = modes->getChildAt(i);
        const bool mine = picture->name() == _view->modeName();
        picture->setVisible(mine);
        found = found || mine;
    }
    if (!found)
        platform::core::Log::warning("mode_icon: no picture of the play mode \"" + _view->modeName() + "\"");
}

}  // namespace game
