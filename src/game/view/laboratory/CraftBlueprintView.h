#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/uiElements/UIControlView.h"
#include "game/view/laboratory/DropItemView.h"

namespace game {

class CraftBlueprintItemAsset;
class InventoryItemAsset;
class ItemsController;
class UIButton;
class UITextField;

// A blueprint's card in the laboratory's list, a clip of its own: a blueprint of three
// requirements gets the recipe card ("recipe_panel": the requirement cells, the soft cost,
// the time, and the result slot with its craft and buy buttons), any other the
// examination card ("examination_panel": the cells, the time, the examined item's name
// and the examine button). The card's height in the list is that of its "panel_bounds".
class CraftBlueprintView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_craft.zip";
    static constexpr const char* RECIPE = "recipe_panel";
    static constexpr const char* EXAMINATION = "examination_panel";
    static constexpr const char* SOFT = "soft";

    explicit CraftBlueprintView(std::shared_ptr<CraftBlueprintItemAsset> blueprint);
    ~CraftBlueprintView() override;

    // The clip a blueprint's card is made of.
    static std::string clipFor(const CraftBlueprintItemAsset& blueprint);

    void setControlClip(std::shared_ptr<UIClip> clip) override;
    void dispose() override;
    // The card's own height, once its clip is in.
    float height() override;

    // Makes the cells over the clip's cell clips, hiding the cell clips left over; the
    // items controller gives each its record.
    void buildCells(ItemsController& items);

    const std::shared_ptr<CraftBlueprintItemAsset>& blueprint() const { return _blueprint; }
    bool recipe() const { return _recipe; }
    bool disabled() const { return _disabled; }
    void setDisabled(bool value) { _disabled = value; }
    bool noItem() const { return _noItem; }
    void setNoItem(bool value) { _noItem = value; }

    std::vector<DropItemView>& requiredItems() { return _cells; }
    DropItemView* finishedItem() { return _result ? &*_result : nullptr; }
    UIButton* startButton() const { return _start; }
    UIButton* buyButton() const { return _buy; }
    UITextField* nameText() const { return _name; }
    UITextField* infoText() const { return _info; }
    UITextField* moneyText() const { return _money; }
    UITextField* timerText() const { return _timer; }
    platform::display::DisplayObjectContainer* resultSlot() const { return _resultSlot; }
    platform::display::DisplayObject* resultImage() const { return _resultImage; }
    platform::display::DisplayObject* hinter() const { return _hinter; }
    UITextField* hinterText() const { return _hinterText; }

private:
    std::shared_ptr<CraftBlueprintItemAsset> _blueprint;
    bool _recipe;
    bool _disabled = false;
    bool _noItem = false;
    float _height = 0;
    std::vector<platform::display::DisplayObjectContainer*> _cellClips;
    std::vector<DropItemView> _cells;
    std::optional<DropItemView> _result;
    UIButton* _start = nullptr;
    UIButton* _buy = nullptr;
    UITextField* _name = nullptr;
    UITextField* _info = nullptr;
    UITextField* _money = nullptr;
    UITextField* _timer = nullptr;
    platform::display::DisplayObjectContainer* _resultSlot = nullptr;
    platform::display::DisplayObject* _resultImage = nullptr;
    platform::display::DisplayObject* _hinter = nullptr;
    UITextField* _hinterText = nullptr;
};

}  // namespace game
