#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/core/Value.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObjectContainer;
class TouchEvent;
}  // namespace platform::display

namespace game {

class NtfPuzzleChanged;
class NtfPuzzleCompleted;
class NtfPuzzlePieceAdded;
class PuzzleSlotView;
class Puzzles;
class TutorialController;
class WindowsList;

// Draws one album slot: the puzzle's picture (grey while locked, with the request panel),
// name and owned count, in the plain or the collected state clip; it redraws itself on
// every puzzle notification. A touch on an unlocked puzzle closes the album and opens the
// puzzle's window. Its tutorial target is "control_puzzle_screen_control_puzzle#" and the
// puzzle's id.
class PuzzleSlotMediator : public UIControlMediator {
public:
    static constexpr const char* PUZZLE_TUTOR = "puzzle_tutor";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

    void updateStates();
    void changeStatusDone();
    void changeStatusLocked();
    void updatePuzzleCounter(platform::display::DisplayObjectContainer* clip);
    void setLabel(platform::display::DisplayObjectContainer* clip);
    std::string tutorTargetId() const;

protected:
    void completed() override;
    void updateView() override;

private:
    platform::display::DisplayObjectContainer* stateClip(const char* name) const;
    void onTouch(platform::display::TouchEvent& event);
    void openPuzzle();
    void onTutorPointer(const platform::core::Value& ids);
    void onTutorTap(platform::display::Point point);

    std::shared_ptr<PuzzleSlotView> _view;
    std::shared_ptr<Puzzles> _puzzles;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<NtfPuzzlePieceAdded> _ntfPieceAdded;
    std::shared_ptr<NtfPuzzleChanged> _ntfPuzzleChanged;
    std::shared_ptr<NtfPuzzleCompleted> _ntfPuzzleCompleted;
    platform::mvc::ScopedConnection _pieceAdded;
    platform::mvc::ScopedConnection _changed;
    platform::mvc::ScopedConnection _puzzleCompleted;
    platform::mvc::ScopedConnection _albumReady;
    platform::mvc::ScopedConnection _tutorPointer;
    platform::mvc::ScopedConnection _tutorTap;
    platform::display::ScopedEventListener _touches;
    platform::core::Liveness _life;
};

}  // namespace game
