#pragma once

#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class BaseScreen;
class ScreenSidePanel;
class UIScrollArea;
class UIShape;

// The panel at the right edge of the city map, under the top panel: a strip of buff
// icons that lines up from the right edge leftwards (with the collection indicator at
// its end while some collection is complete) and a column of special-offer icons. The
// item "right_panel" of the map's UI pack, loaded in the background, one clip per panel.
class RightPanelView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_map_ui.zip";
    static constexpr const char* ITEM = "right_panel";

    // Sits below `topMenu`.
    explicit RightPanelView(std::shared_ptr<ScreenSidePanel> topMenu);

    void setControlClip(std::shared_ptr<UIClip> clip) override;

    ScreenSidePanel& topMenu() const { return *_topMenu; }
    // None before the clip, each.
    const UIShape* panelBounds() const { return _panelBounds; }
    UIScrollArea* buffsPanel() const { return _buffsPanel; }
    UIScrollArea* offerPanel() const { return _offerPanel; }
    // A strip's picture "bg": the size of its visible window; none without it.
    static platform::display::DisplayObject* stripBackground(UIScrollArea* strip);

    void dispose() override;

private:
    std::shared_ptr<ScreenSidePanel> _topMenu;
    const UIShape* _panelBounds = nullptr;
    UIScrollArea* _buffsPanel = nullptr;
    UIScrollArea* _offerPanel = nullptr;
};

// Adds a new right panel to the screen under the top panel; none without a top panel.
void addRightPanel(BaseScreen& screen, std::shared_ptr<ScreenSidePanel> topMenu);

}  // namespace game
