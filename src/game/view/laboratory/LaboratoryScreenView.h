#pragma once

#include <memory>

#include "game/view/screen/BaseScreen.h"

namespace game {

class CraftAdView;
class CraftBlueprintListView;
class CraftCharacterPanelView;
class CraftSlotView;
class CraftTopMenuView;
class GameLocation;
class LaboratoryView;

// The screen of a laboratory (location "laboratory"), made for the queue item whose data
// is the laboratory's location. Its content is the laboratory's backdrop; its parts (the
// character, the top bar, the video panel below it, the recipe list and the two research
// slots) lie over it, set by its mediator.
class LaboratoryScreenView final : public BaseScreen {
public:
    static constexpr const char* NAME = "laboratory";

    explicit LaboratoryScreenView(std::shared_ptr<ScreenQueueItem> item);
    ~LaboratoryScreenView() override;

    const std::shared_ptr<GameLocation>& gameLocation() const { return _gameLocation; }

    // Keeps the backdrop and adds it at the bottom of the content.
    void setViewClip(std::shared_ptr<LaboratoryView> view);
    const std::shared_ptr<LaboratoryView>& viewClip() const { return _viewClip; }

    // Adds a part over the backdrop.
    void addPart(const std::shared_ptr<platform::display::DisplayObject>& part);

    std::shared_ptr<CraftCharacterPanelView> characterPanel;
    std::shared_ptr<CraftTopMenuView> topMenu;
    std::shared_ptr<CraftAdView> adPanel;
    std::shared_ptr<CraftBlueprintListView> recipeList;
    std::shared_ptr<CraftSlotView> slot1;
    std::shared_ptr<CraftSlotView> slot2;
    const std::shared_ptr<CraftSlotView>& firstSlot() const { return slot1; }
    const std::shared_ptr<CraftSlotView>& secondSlot() const { return slot2; }

    void disposeScreen() override;

private:
    std::shared_ptr<GameLocation> _gameLocation;
    std::shared_ptr<LaboratoryView> _viewClip;
};

}  // namespace game
