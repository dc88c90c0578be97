/*
 * Fills the puzzle album and turns its pages. Once the pack is in, the page count is worked out,
 * the holders are collected from the layout, and the first page is filled before the window is
 * shown. Each page turn changes _currentPage and rebuilds all the slots through fillPage, which
 * also sets the page buttons. The holders are borrowed from the clip while the slots are owned
 * here, so destroy clears both before the base class ends.
 */
#include "game/view/laboratory/puzzles/PuzzleContentMediator.h"

#include <string>

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/puzzles/PuzzleCompleteParams.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfPuzzleCompleted.h"
#include "game/notify/NtfResetTutorProgress.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/FaderEffector.h"
#include "game/view/laboratory/puzzles/PuzzleContentView.h"
#include "game/view/laboratory/puzzles/PuzzleSlotView.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

using platform::display::DisplayObjectContainer;

// Rounds up: 17 puzzles give (17 + 7) / 8 = 3 pages. No puzzles still give page 1, so the current
// page always has a valid range.
int PuzzleContentMediator::lastPageFor(int puzzles) {
    return puzzles > MAX_SLOTS ? (puzzles + MAX_SLOTS - 1) / MAX_SLOTS : 1;
}

// Expects a page from 1 to the last. The last page holds the rest: with 20 puzzles page 3 has 20 -
// 16 = 4, and with 16 puzzles page 2 has a full 8.
int PuzzleContentMediator::slotsOnPage(int puzzles, int page) {
    if (puzzles < MAX_SLOTS) return puzzles;
    const int last = lastPageFor(puzzles);
    return page == last ? puzzles - MAX_SLOTS * (last - 1) : MAX_SLOTS;
}

// The view and the puzzles are used without a check. The fillIfMapped ones may stay null, so each
// use of them tests first.
void PuzzleContentMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _puzzles);
    fillIfMapped(in, _ntfPuzzleCompleted);
    fillIfMapped(in, _ntfResetTutorProgress);
    fillIfMapped(in, _currentScreen);
}

void PuzzleContentMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &PuzzleContentMediator::btn_close_onClick);
    table.binding("skroll_l_onClick", &PuzzleContentMediator::skroll_l_onClick);
    table.binding("skroll_r_onClick", &PuzzleContentMediator::skroll_r_onClick);
}

void PuzzleContentMediator::completed() {
    BaseWindowMediator::completed();
    // Has to precede fillPage, which compares the page with _lastPage to decide on the right
    // button. It is not worked out again later.
    _lastPage = lastPageFor(static_cast<int>(_puzzles->puzzlesList().size()));
    initSlots();
    updateProgress();
    fillPage(_currentPage);
    if (_ntfPuzzleCompleted)
        _completed = _ntfPuzzleCompleted->add(
            [this](const std::shared_ptr<PuzzleCompleteParams>&) { updateProgress(); });
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (auto* bg = clip->getChildByName("bg"))
        if (const auto* bounds = dynamic_cast<const UIShape*>(clip->getChildByName("bounds")))
            setScale9BG(*bg, bounds->rectangle());
    if (auto* sample = clip->getChildByName("control_puzzle")) sample->setVisible(false);
    showWindow();
}

// Children that are not containers are skipped and use up no place. Without the panel the list
// stays empty, and fillPage then creates no slots.
void PuzzleContentMediator::initSlots() {
    _holders.clear();
    auto* panel = dynamic_cast<DisplayObjectContainer*>(controlClip()->getChildByName("panel_puzzles"));
    if (!panel) return;
    for (int i = 0; i < panel->numChildren() && static_cast<int>(_holders.size()) < MAX_SLOTS; ++i)
        if (auto* holder = dynamic_cast<DisplayObjectContainer*>(panel->getChildAt(i).get()))
            _holders.push_back(holder);
}

// Slots are taken out of their holders before disposal, so the holders stay empty and ready for
// the next page.
void PuzzleContentMediator::clearSlots() {
    for (const auto& slot : _slots) {
        slot->removeFromParent();
        slot->dispose();
    }
    _slots.clear();
}

void PuzzleContentMediator::fillPage(int page) {
    clearSlots();
    const int puzzles = static_cast<int>(_puzzles->puzzlesList().size());
    const int count = slotsOnPage(puzzles, page);
    for (int i = 0; i < count && i < static_cast<int>(_holders.size()); ++i) {
        // Ids count from 1 across pages: the first slot of page 3 is 8 × 2 + 0 + 1, "puzzle_17".
        const std::string id = "puzzle_" + std::to_string(MAX_SLOTS * (page - 1) + i + 1);
        const auto asset = _puzzles->getPuzzleItemAsset(id);
        // An id without an asset leaves its holder empty, so an index in _slots need not match the
        // holder's index.
        if (!asset) continue;
        auto slot = std::make_shared<PuzzleSlotView>(asset, _view);
        _holders[static_cast<size_t>(i)]->addChild(slot);
        _slots.push_back(std::move(slot));
    }
    updateButtonsView(page > 1, page < _lastPage);
}

void PuzzleContentMediator::updateProgress() {
    updateProgressTxt(static_cast<int>(_puzzles->puzzlesList().size()), _puzzles->getCollectedCount());
}

// The total comes first in the arguments but last in the text: (20, 3) shows "3/20".
void PuzzleContentMediator::updateProgressTxt(int max, int cur) {
    auto* panel = dynamic_cast<DisplayObjectContainer*>(controlClip()->getChildByName("panel_progress"));
    if (auto* text = panel ? dynamic_cast<UITextField*>(panel->getChildByName("progress_txt")) : nullptr)
        text->setText(std::to_string(cur) + "/" + std::to_string(max));
}

void PuzzleContentMediator::updateButtonsView(bool left, bool right) {
    if (auto* button = controlClip()->getChildByName("skroll_l")) button->setVisible(left);
    if (auto* button = controlClip()->getChildByName("skroll_r")) button->setVisible(right);
}

// The check holds the page within the range even if a click arrives while the button should be
// hidden.
void PuzzleContentMediator::skroll_r_onClick(UIButton*) {
    if (_currentPage >= _lastPage) return;
    fillPage(++_currentPage);
}

void PuzzleContentMediator::skroll_l_onClick(UIButton*) {
    if (_currentPage <= _firstPage) return;
    fillPage(--_currentPage);
}

void PuzzleContentMediator::btn_close_onClick(UIButton*) {
    // The callback takes its own pointer instead of this, so it does not depend on the mediator
    // still being there when it runs.
    const auto reset = _ntfResetTutorProgress;
    closeWindow(std::string(CLOSE_SOUND), [reset] {
        if (reset) reset->dispatch(PUZZLE_TUTOR);
    });
}

void PuzzleContentMediator::destroy() {
    // Disconnected first, so a completed puzzle can no longer update a clip that is being taken
    // down.
    _completed.reset();
    clearSlots();
    _holders.clear();
    if (_currentScreen && !_currentScreen->getIntermediateScreens().empty()) {
        // The fade's callback keeps the screen alive by itself and touches no member of this
        // mediator.
        const auto screen = _currentScreen;
        FaderEffector::fadeIn([screen] { screen->changeLocation(LocationType::MAP); });
    }
    BaseWindowMediator::destroy();
}

}  // namespace game
