/*
 * Finds the parts of a bank pack by name inside the clip loaded from the bank window's file. The
 * lookups here go through part, so a caller gets null both before the root clip exists and when
 * the child is absent or of another type. Nothing is cached, so each call searches the clip again.
 */
#include "game/view/windows/bank/BankPackView.h"

#include "game/asset/common/bank/BankAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/windows/bank/BankWindowView.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

BankPackView::BankPackView(std::string libraryItem, std::shared_ptr<BankAsset> asset)
    : UIControlView(BankWindowView::SOURCE, std::move(libraryItem), false, false), _asset(std::move(asset)) {}

template <class T>
T* BankPackView::part(const std::string& name) const {
    return rootClip() ? dynamic_cast<T*>(rootClip()->getChildByName(name)) : nullptr;
}

// The template's body is in this source file, so other sources can link only against the types
// instantiated here. Calling part with a new type needs another line in this list.
template UIButton* BankPackView::part<UIButton>(const std::string&) const;
template UIImage* BankPackView::part<UIImage>(const std::string&) const;
template UITextField* BankPackView::part<UITextField>(const std::string&) const;
template DisplayObject* BankPackView::part<DisplayObject>(const std::string&) const;
template DisplayObjectContainer* BankPackView::part<DisplayObjectContainer>(const std::string&) const;

// The text is a child of the button and not of the root clip, so it takes a second lookup through
// buyButton, which the derived view supplies.
UITextField* BankPackView::buyLabel() const {
    UIButton* button = buyButton();
    return button ? dynamic_cast<UITextField*>(button->getChildByName("label")) : nullptr;
}

DisplayObject* BankPackView::bonusLabel() const {
    return part<DisplayObject>("bonus_label");
}

DisplayObjectContainer* BankPackView::noveltyPanel() const {
    return part<DisplayObjectContainer>("novelty_panel");
}

DisplayObjectContainer* BankPackView::profitPanel() const {
    return part<DisplayObjectContainer>("profit_panel");
}

// After this bankItemAsset() holds null, so code that needs the pack must take it before the view
// is disposed.
void BankPackView::dispose() {
    _asset.reset();
    UIControlView::dispose();
}

}  // namespace game
