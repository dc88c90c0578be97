#include "game/view/windows/standart/FindPuzzleWindowMediator.h"

#include <string>

#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/ItemsFindController.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/location/GameLocation.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/windows/standart/FindPuzzleWindowView.h"
#include "platform/core/Random.h"

namespace game {

namespace {

// A room the pieces can be looked for in: an open location of the story (no character's
// place) whose room asks for no keys.
bool searchable(const GameLocation& location) {
    if (!location.active() || location.locationAsset()->character()) return false;
    const auto room = location.roomProfile();
    const auto level = room ? room->skillLevelAsset() : nullptr;
    return level && level->keysCount() == 0;
}

}  // namespace

void FindPuzzleWindowMediator::inject(platform::mvc::Injector& in) {
    BaseFindBuyWindowMediator::inject(in);
    _injector = &in;
    in.fill(_view, _items, _finder, _actors, _currentScreen, _random, _buy, _hideShowMeHow, _scrollToMapItem);
}

void FindPuzzleWindowMediator::offerMissingPieces() {
    const auto& puzzle = _view->puzzle();
    for (const std::string& id : puzzle->pieces()) {
        if (id == puzzle->locked_piece() || _items->getItemCount(id) > 0) continue;
        const auto record = _items->getItemAsset(id);
        if (!record) continue;
        if (const auto piece = std::dynamic_pointer_cast<PuzzlePieceItemAsset>(record))
            piece->setPrice(puzzle->piecesPrice(), puzzle->piecesCurrency().value_or("none"));
        const auto item = std::make_shared<InventoryItemIml>(record);
        _actors->registerActor(item);
        _pieces.push_back(item);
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
        LocalizationController::addLocalizationReady(
            DESCRIPTION,
            [weak = std::weak_ptr<UITextField>(std::static_pointer_cast<UITextField>(info->sharedSelf())),
             lockedOwned](const std::string& text) {
                const auto alive = weak.lock();
                if (!alive) return;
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
    _buy->dispatch(_pieces, true, nullptr, platform::core::Value::null());
    closeWindow();
}

void FindPuzzleWindowMediator::onFind() {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    std::vector<std::shared_ptr<GameLocation>> places;
    if (_injector->hasMapping<CaseProfile>())
        for (const auto& location : _injector->getInstance<CaseProfile>()->locations())
            if (searchable(*location)) places.push_back(location);
    const std::shared_ptr<GameLocation> chosen =
        places.empty()
            ? nullptr
            : places[static_cast<size_t>(_random->range(0, static_cast<int64_t>(places.size()) - 1))];
    // Locals: closing may end this mediator.
    const bool onMap = _currentScreen->locationType() == LocationType::MAP;
    const std::string item = _view->puzzle()->name().value_or("") + "_item";
    const auto finder = _finder;
    const auto hide = _hideShowMeHow;
    const auto scroll = _scrollToMapItem;
    closeWindow();
    if (!chosen || !onMap) return;
    finder->setGuarantedItem(item);
    finder->setGuarantedItemPlace(chosen->roomProfile()->roomName());
    hide->dispatch();
    // The map places each pin; before it has, there is nothing to scroll to.
    if (chosen->placeClip()) scroll->dispatch(chosen->placeClip());
}

void FindPuzzleWindowMediator::destroy() {
    for (const auto& piece : _pieces) piece->remove();
    _pieces.clear();
    BaseFindBuyWindowMediator::destroy();
}

}  // namespace game
