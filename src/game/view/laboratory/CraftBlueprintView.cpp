/*
 * Chooses the clip for a blueprint's card, finds the clip's named parts and lays item cells over
 * its slots. `setControlClip` must run before `buildCells`, because it collects the slot
 * containers that the cells are built on. The parts are kept as raw pointers into the clip, so
 * they hold only until `dispose`, which clears them before the base class goes.
 */
#include "game/view/laboratory/CraftBlueprintView.h"

#include "game/asset/common/AssetItemWithCount.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/inventory/ItemsController.h"
#include "game/view/laboratory/LabClips.h"

namespace game {

namespace pd = platform::display;

namespace {

// A blueprint without a requirement list yields an empty vector, so callers can loop over the
// result or take its size without a null check.
std::vector<std::shared_ptr<AssetItemWithCount>> requirementsOf(const CraftBlueprintItemAsset& blueprint) {
    const auto& list = blueprint.requirementItemAssetList();
    return list ? list->getListAssetItemWithCount() : std::vector<std::shared_ptr<AssetItemWithCount>>{};
}

}  // namespace

// The blueprint must not be null, since it is dereferenced at once. The base class is initialised
// first, so `clipFor` reads the blueprint before it is moved into the member.
CraftBlueprintView::CraftBlueprintView(std::shared_ptr<CraftBlueprintItemAsset> blueprint)
    : UIControlView(SOURCE, clipFor(*blueprint), true, false),
      _blueprint(std::move(blueprint)),
      _recipe(libraryItemName() == RECIPE) {}

CraftBlueprintView::~CraftBlueprintView() = default;

// Only exactly three requirements select the recipe card; two, four or none give the examination
// card.
std::string CraftBlueprintView::clipFor(const CraftBlueprintItemAsset& blueprint) {
    return requirementsOf(blueprint).size() == 3 ? RECIPE : EXAMINATION;
}

void CraftBlueprintView::setControlClip(std::shared_ptr<UIClip> clip) {
    if (clip) {
        _cellClips.clear();
        if (auto* first = dynamic_cast<pd::DisplayObjectContainer*>(clip->getChildByName("slot")))
            _cellClips.push_back(first);
        // Cells are numbered without gaps: the search stops at the first missing number, so with
        // "slot1" and "slot3" present but no "slot2", "slot3" is not found.
        for (int n = 1;; ++n) {
            auto* cell =
                dynamic_cast<pd::DisplayObjectContainer*>(clip->getChildByName("slot" + std::to_string(n)));
            if (!cell) break;
            _cellClips.push_back(cell);
        }
        if (const auto* bounds = labclips::find<UIShape>(clip.get(), "panel_bounds"))
            _height = bounds->rectangle().height;
        _name = dynamic_cast<UITextField*>(clip->getChildByName("name_txt"));
        _info = dynamic_cast<UITextField*>(clip->getChildByName("info_txt"));
        _money = dynamic_cast<UITextField*>(clip->getChildByName("money_txt"));
        _timer = dynamic_cast<UITextField*>(clip->getChildByName("timer_txt"));
        for (UITextField* text : {_name, _info})
            if (text) text->setAlign("left", "center");
        _resultSlot = dynamic_cast<pd::DisplayObjectContainer*>(clip->getChildByName("slot_result"));
        _start = dynamic_cast<UIButton*>(clip->getChildByName("btn_examine"));
        // An examination card has its button directly on the clip, while a recipe card keeps its
        // craft button inside the result slot. Both end up in `_start`, so the mediator can treat
        // them alike.
        if (!_start) _start = labclips::find<UIButton>(_resultSlot, "btn_craft");
        _buy = labclips::find<UIButton>(_resultSlot, "btn_craft_buy");
        _resultImage = labclips::find(_resultSlot, "image");
        _hinter = clip->getChildByName("hinter_slot");
        _hinterText =
            labclips::find<UITextField>(dynamic_cast<pd::DisplayObjectContainer*>(_hinter), "hinter_txt");
        if (_timer) _timer->setText(_blueprint->durationConverted());
    }
    // The clip is moved away here, so every lookup has to be done above this line.
    UIControlView::setControlClip(std::move(clip));
}

// Can be called again: the old cells are dropped first, which invalidates references taken from
// `requiredItems`.
void CraftBlueprintView::buildCells(ItemsController& items) {
    _cells.clear();
    size_t next = 0;
    for (const auto& requirement : requirementsOf(*_blueprint)) {
        const std::string id = requirement->id().value_or("");
        // A card with a money text shows the soft cost there, not in a cell.
        if (id == SOFT && _money) continue;
        // Requirements beyond the number of cell clips get no cell. `next` advances only when a
        // cell is made, so a skipped soft cost leaves no hole: for item, soft, item, the two items
        // take the first two clips.
        if (next >= _cellClips.size()) break;
        _cells.emplace_back(_cellClips[next++], id, requirement->count(), items.getItemAsset(id));
    }
    // Cell clips beyond the requirements stay out of sight.
    for (size_t unused = next; unused < _cellClips.size(); ++unused) _cellClips[unused]->setVisible(false);
    const auto& result = _blueprint->resultItem();
    if (_resultSlot && result) {
        const std::string id = result->id().value_or("");
        _result.emplace(_resultSlot, id, result->count(), items.getItemAsset(id));
    }
}

// Until a clip with "panel_bounds" is in, `_height` is 0 and the base class's height is used.
// Afterwards a panel of 120 at a scale of 0.5 counts as 60.
float CraftBlueprintView::height() {
    return _height > 0 ? _height * scaleY() : UIControlView::height();
}

void CraftBlueprintView::dispose() {
    // The cells were built on containers inside the clip, so they are released before the base
    // class disposes it.
    _cells.clear();
    _result.reset();
    _cellClips.clear();
    _start = _buy = nullptr;
    _name = _info = _money = _timer = _hinterText = nullptr;
    _resultSlot = nullptr;
    _resultImage = _hinter = nullptr;
    UIControlView::dispose();
}

}  // namespace game
