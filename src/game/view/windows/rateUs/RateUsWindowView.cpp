/*
 * Finds the parts of the rating window by name and hands them to the mediator. The figures' panels
 * sit in "hero_panel", while the star row and the support offer sit in "rate_us_panel". Each
 * accessor searches the clip anew and keeps nothing, and a part that is absent or of another type
 * comes back as null, which callers must check.
 */
#include "game/view/windows/rateUs/RateUsWindowView.h"

#include <string>

#include "game/asset/uiElements/UICharactersPanel.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/utils/Links.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

RateUsWindowView::RateUsWindowView()
    : BaseWindowView(Links::WINDOWS_RATE_US, std::make_shared<StandartWindowDisplayParams>()) {}

void RateUsWindowView::setControlClip(std::shared_ptr<UIClip> clip) {
    BaseWindowView::setControlClip(std::move(clip));
    // Set after the base has taken the clip, and undone by the mediator once the characters are
    // ready.
    setVisible(false);
}

DisplayObjectContainer* RateUsWindowView::heroPanel() const {
    return clipChild<DisplayObjectContainer>("hero_panel");
}

UICharactersPanel* RateUsWindowView::leftPanel() const {
    DisplayObjectContainer* hero = heroPanel();
    // The cast also turns a child of another type into null, so a changed pack shows up as a
    // missing panel.
    return hero ? dynamic_cast<UICharactersPanel*>(hero->getChildByName("left_panel")) : nullptr;
}

UICharactersPanel* RateUsWindowView::rightPanel() const {
    DisplayObjectContainer* hero = heroPanel();
    return hero ? dynamic_cast<UICharactersPanel*>(hero->getChildByName("right_panel")) : nullptr;
}

DisplayObject* RateUsWindowView::ancor() const {
    return clipChild<DisplayObject>("ancor");
}

DisplayObjectContainer* RateUsWindowView::animationPanel() const {
    return clipChild<DisplayObjectContainer>("animation");
}

// Shared lookup for the two panels that replace each other: both are children of "rate_us_panel",
// not of the window's clip itself.
DisplayObjectContainer* RateUsWindowView::ratePanelChild(const std::string& name) const {
    auto* rate = clipChild<DisplayObjectContainer>("rate_us_panel");
    return rate ? dynamic_cast<DisplayObjectContainer*>(rate->getChildByName(name)) : nullptr;
}

DisplayObjectContainer* RateUsWindowView::likePanel() const {
    return ratePanelChild("panel_like");
}

DisplayObjectContainer* RateUsWindowView::supportPanel() const {
    return ratePanelChild("panel_support");
}

DisplayObjectContainer* RateUsWindowView::star(int number) const {
    // The path is "panel_like", "stars_panel", then the slot, so star(1) looks for "slot1". Any
    // missing step ends in null.
    DisplayObjectContainer* like = likePanel();
    auto* stars = like ? dynamic_cast<DisplayObjectContainer*>(like->getChildByName("stars_panel")) : nullptr;
    return stars
               ? dynamic_cast<DisplayObjectContainer*>(stars->getChildByName("slot" + std::to_string(number)))
               : nullptr;
}

}  // namespace game
