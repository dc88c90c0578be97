/*
 * Gathers the puzzle pieces the player lacks, prices them and offers them as one purchase. fill()
 * first runs offerMissingPieces(), which builds _pieces and _total, and then writes the texts, the
 * picture and the sum on the buy button. onBuy() sends the whole list, onFind() passes the
 * puzzle's name to the finder, and destroy() removes the pieces that were registered as actors.
 */
#include "game/view/windows/standart/FindPuzzleWindowMediator.h"

#include <string>

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/ItemsFindController.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/windows/standart/FindPuzzleWindowView.h"

namespace game {

void FindPuzzleWindowMediator::inject(platform::mvc::Injector& in) {
    BaseFindBuyWindowMediator::inject(in);
    in.fill(_view, _items, _finder, _actors, _buy);
}

void FindPuzzleWindowMediator::offerMissingPieces() {
    const auto& puzzle = _view->puzzle();
    for (const std::string& id : puzzle->pieces()) {
        // Of pieces a, b, c and d, with a held and c locked, only b and d are offered. An id
        // without a record is passed over as well.
        if (id == puzzle->locked_piece() || _items->getItemCount(id) > 0) continue;
        const auto record = _items->getItemAsset(id);
        if (!record) continue;
        // The price is set before the total reads it below. A record that is no puzzle piece keeps
        // the price it has.
        if (const auto piece = std::dynamic_pointer_cast<PuzzlePieceItemAsset>(record))
            piece->setPrice(puzzle->piecesPrice(), puzzle->piecesCurrency().value_or("none"));
        const auto item = std::make_shared<InventoryItemIml>(record);
        _actors->registerActor(item);
        _pieces.push_back(item);
        // Two missing pieces at 15 each bring the total to 30.
        _total += record->price();
    }
}

void FindPuzzleWindowMediator::fill() {
    if (!_view->puzzle()) return;
    offerMissingPieces();
    if (UITextField* title = titleText())
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(title->sharedSelf()), TITLE);
    if (UITextField* info = infoText()) {
        // Owning the locked piece, the player needs no word on how to get it.
        const bool lockedOwned = _items->getItemCount(_view->puzzle()->locked_piece()) > 0;
        // The text may arrive after the window has gone, so the callback holds the field weakly
        // and captures no this.
        LocalizationController::addLocalizationReady(
            DESCRIPTION,
            [weak = std::weak_ptr<UITextField>(std::static_pointer_cast<UITextField>(info->sharedSelf())),
             lockedOwned](const std::string& text) {
                const auto alive = weak.lock();
                if (!alive) return;
                // The text is cut at its first '<': "A piece. <b>Look" becomes "A piece. " for a
                // player who owns the locked piece. Without a '<' it stays whole.
                const auto cut = text.find('<');
                alive->setText(lockedOwned && cut != std::string::npos ? text.substr(0, cut) : text);
            });
    }
    if (UIImage* image = slotImage()) image->setImageSrc(PICTURE);
    showMoneyPanel("hard");
    appendToBuyLabel(" " + std::to_string(_total));
    if (UIButton* buy = buyButton()) buy->setCurrencyIcon("hard");
}

void FindPuzzleWindowMediator::onBuy() {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // Sent before closing, since destroy() removes the pieces and empties the list.
    _buy->dispatch(_pieces, true, nullptr, platform::core::Value::null());
    closeWindow();
}

void FindPuzzleWindowMediator::onFind() {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // Locals: closing may end this mediator.
    const auto finder = _finder;
    // Copied while the view is still held; a puzzle without a name passes an empty string.
    const std::string name = _view->puzzle()->name().value_or("");
    closeWindow();
    finder->findPuzzlePieces(name);
}

void FindPuzzleWindowMediator::destroy() {
    for (const auto& piece : _pieces) piece->remove();
    _pieces.clear();
    BaseFindBuyWindowMediator::destroy();
}

}  // namespace game
