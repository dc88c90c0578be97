/*
 * Holds what one slot of the buy power-ups window offers and where it stands, and finds the parts
 * of its clip by name. The clip comes from the window's own file. The mediator does the filling
 * and placing from these values.
 */
#include "game/view/windows/buyPowerUps/BuyPowerUpSlotView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowView.h"

namespace game {

BuyPowerUpSlotView::BuyPowerUpSlotView(std::string powerName, platform::display::Point point,
                                       std::string pack)
    : UIControlView(BuyPowerUpWindowView::SOURCE, LIBRARY_ITEM, true, false),
      _powerName(std::move(powerName)),
      _point(point),
      _pack(std::move(pack)) {}

template <class T>
T* BuyPowerUpSlotView::clipChild(const std::string& name) const {
    // Null before the root clip exists, and also for a missing child or one of another type.
    return rootClip() ? dynamic_cast<T*>(rootClip()->getChildByName(name)) : nullptr;
}

UIImage* BuyPowerUpSlotView::image() const {
    return clipChild<UIImage>("image");
}

UITextField* BuyPowerUpSlotView::count() const {
    return clipChild<UITextField>("count");
}

UIButton* BuyPowerUpSlotView::buyButton() const {
    return clipChild<UIButton>("btn_buy");
}

// The label is a child of the button, so it is searched for there.
UITextField* BuyPowerUpSlotView::buyLabel() const {
    UIButton* button = buyButton();
    return button ? dynamic_cast<UITextField*>(button->getChildByName("label")) : nullptr;
}

// The names are emptied here, and an empty pack elsewhere means a single item, so they must be
// read before disposal.
void BuyPowerUpSlotView::dispose() {
    _powerName.clear();
    _pack.clear();
    UIControlView::dispose();
}

}  // namespace game
