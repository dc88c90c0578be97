/*
 * Gives the bank's mediator access to the named parts of the window's clip, and gives other code a
 * factory that opens the window on a chosen tab. The names must match those in the clip exactly. A
 * part can be missing, so callers test the pointer before use.
 */
#include "game/view/windows/bank/BankWindowView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

// The currency is stored unchecked; the mediator decides which tab it stands for when the window
// completes.
BankWindowView::BankWindowView(std::string currency)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _currency(std::move(currency)) {}

// Callers can open the bank through the factory type without knowing this class. Each call of the
// function inside makes a new window.
std::shared_ptr<BankWindowFactory> BankWindowView::factory() {
    return std::make_shared<BankWindowFactory>(
        [](const std::string& currency) { return std::make_shared<BankWindowView>(currency); });
}

UIButton* BankWindowView::softTab() const {
    return clipChild<UIButton>("btn_soft");
}

UIButton* BankWindowView::hardTab() const {
    return clipChild<UIButton>("btn_hard");
}

UIButton* BankWindowView::closeButton() const {
    return clipChild<UIButton>("btn_close");
}

UIScrollArea* BankWindowView::slotsList() const {
    return clipChild<UIScrollArea>("slots_list");
}

// This shape is read for its rectangle: it tells the mediator where the window's parts go in the
// narrow layout.
UIShape* BankWindowView::secondBounds() const {
    return clipChild<UIShape>("second_bounds");
}

UITextField* BankWindowView::textInfo() const {
    return clipChild<UITextField>("text_info");
}

DisplayObjectContainer* BankWindowView::loadPanel() const {
    return clipChild<DisplayObjectContainer>("load_panel");
}

// The text sits inside the load panel, so it is looked up there and not in the window's clip.
// Without the panel, or with a child of another type, the result is null.
UITextField* BankWindowView::loadText() const {
    auto* panel = loadPanel();
    return panel ? dynamic_cast<UITextField*>(panel->getChildByName("load_text")) : nullptr;
}

// Also a child of the load panel. A plain display object is enough here, as the mediator only sets
// its pivot and rotation.
DisplayObject* BankWindowView::loadCircle() const {
    auto* panel = loadPanel();
    return panel ? panel->getChildByName("load_circle") : nullptr;
}

DisplayObjectContainer* BankWindowView::offerPanel() const {
    return clipChild<DisplayObjectContainer>("offerPanel");
}

DisplayObject* BankWindowView::background() const {
    return clipChild<DisplayObject>("bg");
}

DisplayObject* BankWindowView::moneyPanel() const {
    return clipChild<DisplayObject>("money_panel");
}

}  // namespace game
