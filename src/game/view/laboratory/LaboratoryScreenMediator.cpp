/*
 * Creates the parts of the laboratory screen, lays each one out when its content is ready, and
 * keeps the two slots in step with the researches. initialize() connects the signals before it
 * adds the parts, and the recipe list is added only once the top bar has been laid out, since its
 * place depends on the bar's height. Started researches go through placeResearch() and removed
 * ones through removeResearch(), which also starts the timer that closes the laboratory. destroy()
 * stops the timer and the signals before it reports the room closed.
 */
#include "game/view/laboratory/LaboratoryScreenMediator.h"

#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/model/NativeRoot.h"
#include "game/model/ScreenSize.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/location/GameLocation.h"
#include "game/model/research/CraftItem.h"
#include "game/model/research/Researches.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfCraftRemoved.h"
#include "game/notify/NtfCraftStarted.h"
#include "game/notify/NtfNoCraftsAvailable.h"
#include "game/notify/NtfNotHOGRoomClosed.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/view/laboratory/CraftAdView.h"
#include "game/view/laboratory/CraftBlueprintListView.h"
#include "game/view/laboratory/CraftSlotView.h"
#include "game/view/laboratory/CraftTopMenuView.h"
#include "game/view/laboratory/LaboratoryScreenView.h"
#include "game/view/laboratory/LaboratoryView.h"
#include "platform/core/Error.h"
#include "platform/mvc/Injector.h"

namespace game {

namespace pd = platform::display;

LaboratoryScreenMediator::LaboratoryScreenMediator() = default;

LaboratoryScreenMediator::~LaboratoryScreenMediator() = default;

void LaboratoryScreenMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _screenSize, _currentScreen, _items, _researches, _ntfCraftStarted, _ntfCraftRemoved,
            _ntfNoCrafts, _ntfRoomClosed, _ntfTutorialStepRequest, _loop);
}

// Before the screen has a UI scale, parts are laid out at their own size.
float LaboratoryScreenMediator::scaleX() const {
    const auto& scale = _screenSize->uiScale();
    return scale ? static_cast<float>(scale->scaleX()) : 1.0f;
}

float LaboratoryScreenMediator::scaleY() const {
    const auto& scale = _screenSize->uiScale();
    return scale ? static_cast<float>(scale->scaleY()) : 1.0f;
}

void LaboratoryScreenMediator::initialize() {
    const auto& location = _view->gameLocation();
    if (!location)
        throw platform::core::Error("LaboratoryScreenMediator: the laboratory screen has no location");
    // Kept for destroy(), which reports this room as closed.
    _room = location->roomProfile();
    if (NativeRoot::instance() && _screenSize->uiScale()) {
        const pd::Rect port = NativeRoot::viewPort();
        _view->resizeScreen(static_cast<int>(port.width), static_cast<int>(port.height),
                            *_screenSize->uiScale());
    }
    const std::string name = location->locationName();
    const std::string character = location->locationAsset()->character().value_or("");

    const auto backdrop = std::make_shared<LaboratoryView>(location);
    // Connected before the backdrop is handed to the view, so that its ready signal cannot be
    // missed.
    _connections.push_back(backdrop->ready().add(_life.guard([this] { screenReady(); })));
    _view->setViewClip(backdrop);

    _view->characterPanel = std::make_shared<CraftCharacterPanelView>(character);
    _view->topMenu = std::make_shared<CraftTopMenuView>(character);
    _view->adPanel = std::make_shared<CraftAdView>(name);
    _view->recipeList = std::make_shared<CraftBlueprintListView>(name);
    _view->slot1 = std::make_shared<CraftSlotView>(CraftSlotView::ITEM, name, true, true);
    // One item is enough to open the second slot. It is read only here, so an item gained later
    // does not open the slot through this code.
    _view->slot2 = std::make_shared<CraftSlotView>(CraftSlotView::ITEM, name,
                                                   _items->getItemCount(name + SLOT_SUFFIX) > 0);
    for (const std::shared_ptr<UIControlView>& part : std::initializer_list<std::shared_ptr<UIControlView>>{
             _view->characterPanel, _view->topMenu, _view->adPanel, _view->recipeList, _view->slot1,
             _view->slot2}) {
        // The part's own signal stores this callback; a strong pointer in it would make the part
        // keep itself alive, hence the weak one.
        _connections.push_back(part->contentReady().add(
            _life.guard([this, weak = std::weak_ptr<UIControlView>(part)](const auto&) {
                if (const auto ready = weak.lock()) layOutPart(ready);
            })));
    }
    // The recipe list is left out here on purpose: layOutPart() adds it after the top bar.
    _view->addPart(_view->characterPanel);
    _view->addPart(_view->topMenu);
    _view->addPart(_view->adPanel);
    _view->addPart(_view->slot1);
    _view->addPart(_view->slot2);

    _connections.push_back(_ntfCraftStarted->add(
        _life.guard([this](const std::shared_ptr<CraftItem>& research) { placeResearch(research); })));
    _connections.push_back(_ntfCraftRemoved->add(
        _life.guard([this](const std::shared_ptr<CraftItem>& research) { removeResearch(research); })));
    // Researches already running send no start signal now, so they are placed by hand through the
    // same method.
    for (const auto& research : _researches->getActiveResearchesForLab(name)) placeResearch(research);
}

void LaboratoryScreenMediator::layOutPart(const std::shared_ptr<pd::DisplayObject>& part) {
    const float width = static_cast<float>(_view->screenWidth());
    const float height = static_cast<float>(_view->screenHeight());
    const float sx = scaleX();
    if (part == _view->characterPanel) {
        const auto& bounds = _view->characterPanel->bounds();
        part->setScale(scaleY());
        // The scaled height is taken from the screen's, so the panel stands on the bottom edge:
        // 768 high with bounds of 400 at scale 0.5 gives y = 568.
        part->setPosition(width / 4 - bounds.width / 2, height - bounds.height * part->scaleY());
    } else if (part == _view->slot1 || part == _view->slot2) {
        const auto& bounds = _view->slot1->bounce();
        part->setScale(sx);
        // The second slot starts where the first one ends: with a scale of 0.5 and a width of 300
        // they stand at x = 5 and x = 155.
        const float x = 10 * sx + (part == _view->slot2 ? bounds.width * sx : 0.0f);
        part->setPosition(x, height - static_cast<const CraftSlotView&>(*part).bounce().height * sx);
    } else if (part == _view->topMenu) {
        part->setScale(sx);
        part->setPosition(0, 0);
        // The bar may be laid out more than once, but the list must be added only once.
        if (!_view->recipeList->parent()) _view->addPart(_view->recipeList);
        // The video panel hangs below the bar. If its clip came first it was placed at the top, so
        // it is placed again now that the bar's height is known.
        if (_view->adPanel->rootClip()) layOutPart(_view->adPanel);
    } else if (part == _view->adPanel) {
        // Below the top bar, on the character's side of the screen.
        const float top =
            _view->topMenu->rootClip() ? _view->topMenu->bounds().height * _view->topMenu->scaleY() : 0.0f;
        part->setScale(sx);
        part->setPosition(10 * sx, top);
    } else if (part == _view->recipeList) {
        // The list fills what is left under the bar: on a 1000 x 700 screen with a bar 100 high it
        // starts at (450, 100) and is 500 x 600.
        const float top = _view->topMenu->bounds().height * _view->topMenu->scaleY();
        part->setPosition(0.45f * width, top);
        _view->recipeList->setListSize(width / 2, height - top);
        _view->recipeList->updateView();
        _listReady = true;
    }
}

void LaboratoryScreenMediator::screenReady() {
    // The tutorial step is asked for only if the list has been laid out by the time the report
    // calls back.
    _ready.report(*_view, _currentScreen, _life.guard([this] {
        if (_listReady) _ntfTutorialStepRequest->dispatch();
    }));
}

// Only isEmpty() is asked, so a slot that is not open has to answer false to it. With two free
// slots the first research gives false and the cards stay enabled; the second one gives true. A
// third finds no slot and gives no value.
std::optional<bool> LaboratoryScreenMediator::placeInSlots(CraftSlotView& first, CraftSlotView& second,
                                                           const std::shared_ptr<CraftItem>& research) {
    if (!research) return std::nullopt;
    if (first.isEmpty()) {
        first.setCraft(research);
        return !second.isEmpty();
    }
    if (second.isEmpty()) {
        second.setCraft(research);
        return !first.isEmpty();
    }
    return std::nullopt;
}

bool LaboratoryScreenMediator::removeFromSlots(CraftSlotView& first, CraftSlotView& second,
                                               const std::shared_ptr<CraftItem>& research) {
    if (!research) return false;
    // Compares pointers, so the research must be the very object that was placed, not an equal
    // one.
    for (CraftSlotView* slot : {&first, &second})
        if (slot->craftItem() == research) {
            slot->setCraft(nullptr);
            return true;
        }
    return false;
}

void LaboratoryScreenMediator::placeResearch(const std::shared_ptr<CraftItem>& research) {
    if (!_view->slot1 || !_view->slot2) return;
    // When no slot took the research, the cards stay as they were.
    if (const auto disable = placeInSlots(*_view->slot1, *_view->slot2, research))
        _view->recipeList->setDisable(*disable);
}

void LaboratoryScreenMediator::removeResearch(const std::shared_ptr<CraftItem>& research) {
    if (!research || !_view->slot1 || !_view->slot2) return;
    removeFromSlots(*_view->slot1, *_view->slot2, research);
    // The cards are disabled although a slot has just become free, because the laboratory is about
    // to close. This and the timer follow even when no slot held the research.
    _view->recipeList->setDisable(true);
    // A second result taken within the delay starts it anew, so the closing is told once, a full
    // delay after the last one.
    if (_close) _loop->cancel(_close);
    _close = _loop->setTimeout(_life.guard([this] {
        // Cleared before the dispatch: a listener may take the screen down, and destroy() must not
        // cancel a timer that has already fired.
        _close = 0;
        _ntfNoCrafts->dispatch();
    }),
                               CLOSE_DELAY_MS);
}

void LaboratoryScreenMediator::destroy() {
    _ready.cancel();
    if (_close) _loop->cancel(_close);
    _close = 0;
    // Signals and guarded callbacks are ended before the room is reported closed, so that nothing
    // a listener does there comes back into this mediator.
    _connections.clear();
    _life.end();
    if (!_closedReported) {
        // Set before the dispatch, so a listener that calls destroy() again does not cause a
        // second report.
        _closedReported = true;
        _ntfRoomClosed->dispatch(_room);
    }
}

}  // namespace game
