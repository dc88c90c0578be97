/*
 * Holds one puzzle's asset and its board, and gives PuzzleWindowMediator access to the clip's
 * named children. Those children are looked up on each call and may be missing, so callers of the
 * getters have to test for null.
 */
#include "game/view/laboratory/puzzles/PuzzleWindowView.h"

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/puzzles/JigsawPuzzle.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

PuzzleWindowView::PuzzleWindowView(std::shared_ptr<PuzzleItemAsset> asset)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>()),
      _puzzleAsset(std::move(asset)),
      _id(_puzzleAsset ? _puzzleAsset->id().value_or("") : "") {}

PuzzleWindowView::~PuzzleWindowView() = default;

void PuzzleWindowView::setJigsaw(std::shared_ptr<JigsawPuzzle> board) {
    _jigsaw = std::move(board);
    if (_jigsaw) addChild(_jigsaw);
}

void PuzzleWindowView::updateCounts(const std::string& text) {
    // The text is dropped quietly if the panel or its field is missing.
    auto* panel = clipChild<platform::display::DisplayObjectContainer>("count_panel");
    if (auto* count = panel ? dynamic_cast<UITextField*>(panel->getChildByName("count")) : nullptr)
        count->setText(text);
}

UITextField* PuzzleWindowView::windowTitle() const {
    return clipChild<UITextField>("head");
}

platform::display::DisplayObject* PuzzleWindowView::glow() const {
    return clipChild<platform::display::DisplayObject>("glow");
}

void PuzzleWindowView::destroyJigsaw() {
    // Both the mediator's destroy and dispose come here. The null test and the reset below make
    // the second call do nothing, so the board is destroyed once.
    if (!_jigsaw) return;
    _jigsaw->destroy();
    _jigsaw.reset();
}

void PuzzleWindowView::dispose() {
    destroyJigsaw();
    BaseWindowView::dispose();
}

}  // namespace game
