/*
 * Shows the puzzle help window when its control is complete and removes it when the close button
 * is clicked. The page buttons are bound too, though their handlers are empty.
 */
#include "game/view/laboratory/puzzles/PuzzleHelpMediator.h"

#include "game/model/binding/BindingDeclarations.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/laboratory/puzzles/PuzzleHelpView.h"

namespace game {

void PuzzleHelpMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _windows);
}

void PuzzleHelpMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("btn_close_onClick", &PuzzleHelpMediator::btn_close_onClick);
    table.binding("skroll_l_onClick", &PuzzleHelpMediator::skroll_l_onClick);
    table.binding("skroll_r_onClick", &PuzzleHelpMediator::skroll_r_onClick);
}

void PuzzleHelpMediator::completed() {
    UIControlMediator::completed();
    _view->showWindow();
}

void PuzzleHelpMediator::btn_close_onClick(UIButton*) {
    // Taking the window off the list ends this mediator.
    const std::shared_ptr<WindowsList> windows = _windows;
    // Local copies keep the list and the window alive during the call, even if the members go with
    // the mediator.
    const std::shared_ptr<PuzzleHelpView> view = _view;
    windows->removeWindow(view);
}

}  // namespace game
