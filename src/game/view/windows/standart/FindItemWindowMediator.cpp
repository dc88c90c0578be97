/*
 * Fills the find-or-buy window from the view's item record and answers its two buttons. fill()
 * takes the layout from the view's kind string, and the same string decides whether the money
 * panel shows. onBuy() either sends a one-unit purchase or opens the store, and closes the window
 * last; onFind() closes it first and calls the finder last. They all work on the injected members,
 * so inject() has to run before them.
 */
#include "game/view/windows/standart/FindItemWindowMediator.h"

#include <string>

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/ItemsFindController.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/view/windows/collections/CollectionWindowView.h"
#include "game/view/windows/standart/FindItemWindowView.h"
#include "game/view/windows/store/StoreWindowView.h"

namespace game {

namespace {

// A button alone on the window, at the anchor's horizontal place, the other one gone.
void keepAlone(UIButton* kept, UIButton* gone, const platform::display::DisplayObject* anchor) {
    // Without an anchor the kept button stays at its own place, but the other one is still hidden.
    if (kept && anchor) kept->setX(anchor->x());
    if (gone) {
        gone->setVisible(false);
        gone->setTouchable(false);
    }
}

}  // namespace

void FindItemWindowMediator::inject(platform::mvc::Injector& in) {
    BaseFindBuyWindowMediator::inject(in);
    in.fill(_view, _items, _finder, _buy);
}

void FindItemWindowMediator::fill() {
    const auto& asset = _view->asset();
    if (!asset) return;
    if (UITextField* title = titleText()) title->setText(asset->displayName());
    if (UITextField* info = infoText()) info->setText(asset->description());
    if (UIImage* image = slotImage()) image->setImageSrc(asset->imgSource());

    const std::string& kind = _view->type();
    // The leading blank parts the number from the label's own text: a price of 30 is appended as "
    // 30".
    const std::string price = " " + std::to_string(asset->price());
    if (kind == FindItemWindowView::BUY_ITEM) {
        keepAlone(buyButton(), findButton(), anchor());
        if (UIButton* buy = buyButton()) buy->setCurrencyIcon(asset->currency());
        appendToBuyLabel(price);
    } else if (kind == FindItemWindowView::FIND_ITEM) {
        keepAlone(findButton(), buyButton(), anchor());
    } else {
        if (UIButton* buy = buyButton()) buy->setCurrencyIcon(asset->currency());
        // With both buttons shown, a price of 0 leaves the label without a number; the buy-only
        // kind above appends it even then.
        if (asset->price() != 0) appendToBuyLabel(price);
    }
    if (kind == FindItemWindowView::FIND_ITEM)
        hideMoneyPanel();
    else
        showMoneyPanel(asset->currency());
}

void FindItemWindowMediator::onBuy() {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    const auto& asset = _view->asset();
    if (_view->withoutShop()) {
        const auto item = std::make_shared<InventoryItemIml>(asset);
        injector()->injectInto(item);
        // The false asks for no accept window, so the request goes out without a further question.
        _buy->dispatch({item}, false, nullptr, platform::core::Value::null());
    } else {
        windowsList()->addWindow(
            std::make_shared<StoreWindowView>(StoreWindowView::SHOP, _items->getItemCategory(asset)));
    }
    closeWindow();
}

void FindItemWindowMediator::onFind() {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // Locals: on the map the finder closes every window, this one and its mediator too.
    const auto finder = _finder;
    // A copy of the pointer, not a reference into the view as in onBuy(), because it is used after
    // closeWindow().
    const auto asset = _view->asset();
    const auto windows = windowsList();
    if (const auto collections = windows->getWindowByClass<CollectionWindowView>())
        windows->removeWindow(collections);
    closeWindow();
    finder->findItem(asset);
}

}  // namespace game
