/*
 * Fills the info window for one item of a collection and carries out its buttons. completed() sets
 * up the texts and picture, then decides from the view's type and the finder which of buy, wish,
 * find and the money panel are offered, and shows the window last. The button handlers pass the
 * work on to the finder, the wishes or the buy notification. Connections, the picture and the
 * money panel are kept as members so that destroy() can release them.
 */
#include "game/view/windows/collections/CollectionInfoWindowMediator.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/MoneyPanelControl.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/ItemsFindController.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/social/UserWishes.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/view/windows/collections/CollectionInfoWindowView.h"

namespace game {

void CollectionInfoWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _finder, _wishes, _buy);
}

// Gives null when there is no clip, no child of that name or a child of another type. The static
// cast holds because the dynamic cast has already proved the type. A shared pointer is returned so
// that callers can take weak ones for late callbacks.
std::shared_ptr<UIButton> CollectionInfoWindowMediator::button(const char* name) const {
    auto* found = controlClip() ? dynamic_cast<UIButton*>(controlClip()->getChildByName(name)) : nullptr;
    return found ? std::static_pointer_cast<UIButton>(found->sharedSelf()) : nullptr;
}

void CollectionInfoWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto& clip = controlClip();
    const auto& asset = _view->asset();
    if (!clip || !asset) return;
    if (auto* title = dynamic_cast<UITextField*>(clip->getChildByName("title_txt"))) {
        title->setWordWrap(false);
        title->setText(asset->displayName());
    }
    if (auto* info = dynamic_cast<UITextField*>(clip->getChildByName("info_txt")))
        info->setText(asset->description());
    if (auto* slot = dynamic_cast<platform::display::DisplayObjectContainer*>(clip->getChildByName("slot")))
        if (auto* image = dynamic_cast<UIImage*>(slot->getChildByName("image"))) showPicture(*image);
    // Both pieces are needed: the shape supplies the rectangle by which the background is scaled.
    if (auto* bg = clip->getChildByName("bg"))
        if (const auto* bounds = dynamic_cast<UIShape*>(clip->getChildByName("bg_bounds")))
            setScale9BG(*bg, bounds->rectangle());

    // Governs the money panel only. The buy button has its own test below, so an item opened with
    // an empty type may offer buy without the panel.
    const bool activator = _view->type() == CollectionInfoWindowView::ACTIVATOR_ITEM;
    const auto buy = button("btn_buy");
    const auto wish = button("btn_wish");
    if (buy) {
        if (_view->type() == CollectionInfoWindowView::COLLECTION_ITEM ||
            !_finder->itemAvailableToFind(asset)) {
            buy->setVisible(false);
            // Wish moves into the gap left by the hidden buy button: with buy at y 300 and wish at
            // 360, wish goes to 300.
            if (wish) wish->setY(buy->y());
        } else {
            buy->setCurrencyIcon(asset->currency());
            // The text may arrive after the window has gone, hence the weak pointer to the button.
            LocalizationController::addLocalizationReady(
                std::string(BUY_LABEL), [weak = std::weak_ptr<UIButton>(buy)](const std::string& text) {
                    if (const auto alive = weak.lock()) alive->setLabel(text);
                });
            _buyPressed = buy->onClick().add([this](UIButton*) { onBuy(); });
        }
    }
    if (const auto find = button("btn_find")) {
        find->setVisible(asset->canBeFind());
        _findPressed = find->onClick().add([this](UIButton*) { onFind(); });
    }
    if (auto* panel =
            dynamic_cast<platform::display::DisplayObjectContainer*>(clip->getChildByName("money_panel"))) {
        if (activator) {
            _moneyPanel = std::make_shared<MoneyPanelControl>(
                std::static_pointer_cast<platform::display::DisplayObjectContainer>(panel->sharedSelf()));
            // Registered as an actor: injected, then following the balances.
            injector()->injectInto(_moneyPanel);
            _moneyPanel->register_();
            _moneyPanel->setCurrency(asset->currency());
        } else {
            panel->setVisible(false);
        }
    }
    if (wish) {
        // The label changes only for an item already wished for; otherwise the button keeps the
        // one from the clip.
        if (_wishes->isItemInWishes(asset->id().value_or("")))
            LocalizationController::addLocalizationReady(
                std::string(WISH_REMOVE_LABEL),
                [weak = std::weak_ptr<UIButton>(wish)](const std::string& text) {
                    if (const auto alive = weak.lock()) alive->setLabel(text);
                });
        _wishPressed = wish->onClick().add([this](UIButton*) { onWish(); });
    }
    if (const auto close = button("btn_close"))
        _closePressed = close->onClick().add([this](UIButton*) {
            audioPlayer()->startPlayEffect(CLICK_SOUND);
            closeWindow();
        });
    showWindow();
}

// The item's picture, or the unknown item when it has none or its file cannot be had.
void CollectionInfoWindowMediator::showPicture(UIImage& image) {
    // Kept so that destroy() can take the failure handler off again.
    _image = std::static_pointer_cast<UIImage>(image.sharedSelf());
    // Set before the source, so that even an immediate failure is caught. The comparison stops a
    // loop: if the unknown item's own file fails, it is not requested again.
    image.onFailed = [weak = std::weak_ptr<UIImage>(_image)] {
        const auto alive = weak.lock();
        if (alive && alive->imageSrc() != UNKNOWN_ITEM) alive->setImageSrc(UNKNOWN_ITEM);
    };
    const std::string& source = _view->asset()->imgSource();
    image.setImageSrc(source.empty() ? UNKNOWN_ITEM : source);
}

void CollectionInfoWindowMediator::destroy() {
    if (_image) _image->onFailed = nullptr;
    _image.reset();
    _closePressed.reset();
    _findPressed.reset();
    _buyPressed.reset();
    _wishPressed.reset();
    // The panel was injected and registered by hand in completed(), so it is also destroyed by
    // hand.
    if (_moneyPanel) _moneyPanel->destroy();
    _moneyPanel.reset();
    BaseWindowMediator::destroy();
}

void CollectionInfoWindowMediator::onFind() {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    _finder->findItem(_view->asset());
}

// The notification carries an inventory item, not an asset, so one is built around the asset. It
// is injected and registered before the dispatch so that listeners receive it fully set up.
void CollectionInfoWindowMediator::onBuy() {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    const auto item = std::make_shared<InventoryItemIml>(_view->asset());
    injector()->injectInto(item);
    item->register_();
    _buy->dispatch({item}, true, nullptr, platform::core::Value::object());
    closeWindow();
}

void CollectionInfoWindowMediator::onWish() {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    const std::string id = _view->asset()->id().value_or("");
    // The wish state is read again at the press and not taken from the label, so the toggle
    // follows the current list. Either way the window closes, and the label never needs updating.
    if (_wishes->isItemInWishes(id))
        _wishes->removeFromWishes(id);
    else
        _wishes->addToWishes(id);
    closeWindow();
}

}  // namespace game
