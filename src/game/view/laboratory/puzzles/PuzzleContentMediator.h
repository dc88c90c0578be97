#pragma once

#include <memory>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class CurrentScreen;
class NtfPuzzleCompleted;
class NtfResetTutorProgress;
class PuzzleContentView;
class PuzzleSlotView;
class Puzzles;
class UIButton;

// The album's pages: page p holds the slots of "puzzle_" 8 × (p − 1) + 1 onwards in the
// first eight holders of "panel_puzzles"; the page buttons show where a page lies to that
// side. Closing by the close button resets the puzzle tutorial; leaving through a slot
// does not. Destroyed while interviews wait, it takes the player to the map for them.
class PuzzleContentMediator : public BaseWindowMediator {
public:
    static constexpr int MAX_SLOTS = 8;
    static constexpr const char* CLOSE_SOUND = "app:/common/sounds/sounds/PuzzleDown.mp3";
    static constexpr const char* PUZZLE_TUTOR = "puzzle_tutor";

    // The last page for that many puzzles.
    static int lastPageFor(int puzzles);
    // How many slots page `page` holds.
    static int slotsOnPage(int puzzles, int page);

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    void btn_close_onClick(UIButton*);
    void skroll_l_onClick(UIButton*);
    void skroll_r_onClick(UIButton*);

    void initSlots();
    void clearSlots();
    void updateProgressTxt(int max, int cur);
    void updateButtonsView(bool left, bool right);

    int currentPage() const { return _currentPage; }
    int lastPage() const { return _lastPage; }
    // The slots of the page shown, holder by holder.
    const std::vector<std::shared_ptr<PuzzleSlotView>>& slots() const { return _slots; }

protected:
    void completed() override;

private:
    void fillPage(int page);
    void updateProgress();

    std::shared_ptr<PuzzleContentView> _view;
    std::shared_ptr<Puzzles> _puzzles;
    std::shared_ptr<NtfPuzzleCompleted> _ntfPuzzleCompleted;
    std::shared_ptr<NtfResetTutorProgress> _ntfResetTutorProgress;
    std::shared_ptr<CurrentScreen> _currentScreen;
    int _currentPage = 1;
    int _firstPage = 1;
    int _lastPage = 1;
    std::vector<platform::display::DisplayObjectContainer*> _holders;
    std::vector<std::shared_ptr<PuzzleSlotView>> _slots;
    platform::mvc::ScopedConnection _completed;
};

}  // namespace game
