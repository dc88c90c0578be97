/*
 * Keeps the laboratory's backdrop and its parts and takes them down together. The backdrop goes
 * into the screen's content, while parts are added to the screen itself. The part fields are
 * public and filled from outside, and addPart() does not fill them, so disposeScreen() disposes
 * just the parts that were also stored in a field.
 */
#include "game/view/laboratory/LaboratoryScreenView.h"

#include "game/model/location/GameLocation.h"
#include "game/model/screens/queue/ScreenQueueItem.h"
#include "game/view/laboratory/CraftAdView.h"
#include "game/view/laboratory/CraftBlueprintListView.h"
#include "game/view/laboratory/CraftSlotView.h"
#include "game/view/laboratory/CraftTopMenuView.h"
#include "game/view/laboratory/LaboratoryView.h"

namespace game {

// The location is read through this->item(), because the parameter has already been moved into the
// base by then.
LaboratoryScreenView::LaboratoryScreenView(std::shared_ptr<ScreenQueueItem> item)
    : BaseScreen(std::move(item)), _gameLocation(this->item()->data().object<GameLocation>()) {
    setName(NAME);
}

LaboratoryScreenView::~LaboratoryScreenView() = default;

void LaboratoryScreenView::setViewClip(std::shared_ptr<LaboratoryView> view) {
    _viewClip = std::move(view);
    content().addChildAt(_viewClip, 0);
}

void LaboratoryScreenView::addPart(const std::shared_ptr<platform::display::DisplayObject>& part) {
    addChild(part);
}

void LaboratoryScreenView::disposeScreen() {
    for (const std::shared_ptr<platform::display::DisplayObject>& part :
         std::initializer_list<std::shared_ptr<platform::display::DisplayObject>>{
             characterPanel, topMenu, adPanel, recipeList, slot1, slot2}) {
        // A part that was not set is skipped, so a half-built screen can be disposed too.
        if (!part) continue;
        part->removeFromParent();
        part->dispose();
    }
    characterPanel.reset();
    topMenu.reset();
    adPanel.reset();
    recipeList.reset();
    slot1.reset();
    slot2.reset();
    _viewClip.reset();
    BaseScreen::disposeScreen();
}

}  // namespace game
