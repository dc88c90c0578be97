#pragma once

#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"

namespace game {

// An interview frame panel docked to a screen side, for screens that fit their content
// between docked panels: the bottom one ("control_bottom_panel") along the bottom edge,
// the top one ("control_top_panel") along the top, both keeping their proportions. Its
// bounds are its clip's shape "bounds", the zero rectangle until the clip is in.
class DialogBottomPanelView : public UIControlView, public ScreenSidePanel {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_dialog.zip";
    static constexpr const char* BOT_PANEL = "control_bottom_panel";
    static constexpr const char* TOP_PANEL = "control_top_panel";

    explicit DialogBottomPanelView(const std::string& source);

    // The panel's item: BOT_PANEL or TOP_PANEL.
    const std::string& type() const { return _type; }
    bool isTop() const { return _type == TOP_PANEL; }

    void setControlClip(std::shared_ptr<UIClip> clip) override;

    platform::display::Rect fakeBounds() const override { return _bounds; }
    ChangeSignal& changeSignal() override { return _changeSignal; }
    platform::display::DisplayObject& displayObject() override { return *this; }
    platform::display::DisplayObject* rootDisplayObject() override;
    const ScreenSide& side() const override;

private:
    std::string _type;
    platform::display::Rect _bounds{};
    ChangeSignal _changeSignal;
};

}  // namespace game
