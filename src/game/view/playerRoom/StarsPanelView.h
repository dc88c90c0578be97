#pragma once

#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class TopMenuView;

// The comfort stars at the top right of the apartment, under the top bar: the item
// "stars_panel" of the room's pack (a clip of its own), with the star slots "slot1" …
// "slot5" (each holding its full star "clip") and the size shape "panel_bounds".
class StarsPanelView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/player_room.zip";
    static constexpr const char* ITEM = "stars_panel";
    static constexpr const char* SLOT = "slot";
    static constexpr const char* STAR = "clip";
    static constexpr const char* BOUNDS = "panel_bounds";

    explicit StarsPanelView(std::shared_ptr<TopMenuView> topMenu);
    ~StarsPanelView() override;

    const std::shared_ptr<TopMenuView>& topMenu() const { return _topMenu; }

private:
    std::shared_ptr<TopMenuView> _topMenu;
};

}  // namespace game
