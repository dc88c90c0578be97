/*
 * Passes the panel's pack and item to UIControlView and keeps the top bar the panel is placed
 * under.
 */
#include "game/view/playerRoom/StarsPanelView.h"

#include "game/view/controlMenu/top/TopMenuView.h"

namespace game {

StarsPanelView::StarsPanelView(std::shared_ptr<TopMenuView> topMenu)
    : UIControlView(SOURCE, ITEM, true, false), _topMenu(std::move(topMenu)) {
    setName("stars_panel");
}

StarsPanelView::~StarsPanelView() = default;

}  // namespace game
