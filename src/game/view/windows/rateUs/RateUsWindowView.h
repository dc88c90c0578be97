#pragma once

#include "game/view/windows/BaseWindowView.h"

namespace game {

class UICharactersPanel;

// Asks for one to five stars beside two story characters. No pop-up: it waits while
// another window is open; it stays hidden until both characters are in.
class RateUsWindowView : public BaseWindowView {
public:
    static constexpr int STARS = 5;

    RateUsWindowView();

    // Keeps the window hidden until the mediator slides it in.
    void setControlClip(std::shared_ptr<UIClip> clip) override;

    platform::display::DisplayObjectContainer* heroPanel() const;
    UICharactersPanel* leftPanel() const;
    UICharactersPanel* rightPanel() const;
    platform::display::DisplayObject* ancor() const;
    platform::display::DisplayObjectContainer* animationPanel() const;
    platform::display::DisplayObjectContainer* likePanel() const;
    platform::display::DisplayObjectContainer* supportPanel() const;
    // The star "slot<number>" of "panel_like"'s "stars_panel", 1 … 5; null without it.
    platform::display::DisplayObjectContainer* star(int number) const;

private:
    platform::display::DisplayObjectContainer* ratePanelChild(const std::string& name) const;
};

}  // namespace game
