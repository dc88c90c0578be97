#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/core/Value.h"
#include "platform/display/EventDispatcher.h"
#include "platform/runtime/EventLoop.h"

namespace platform::runtime {
class LocalStore;
}

namespace game {

class ItemsController;
class JigsawPuzzle;
class NtfInventoryItemAssetAdded;
class NtfPuzzleChanged;
class NtfPuzzleCompleted;
class NtfPuzzlePieceAdded;
class NtfScrollToMapViewItemRequested;
class NtfTutorialCompleted;
class Puzzle;
class PuzzlePiece;
class PuzzleResourceItem;
class PuzzleWindowView;
class Puzzles;
class UIButton;

// Plays one puzzle in its window. It loads the window's pack and the puzzle pack, restores
// the stored board ("rur3" "puzzles", keyed by the pack's address) and shows only the
// pieces the player owns; the find button opens the find-or-buy window, or, when only the
// locked piece is missing, the heroine's line about it (once remembered as
// "puzzle_dialog"); the share button closes the window as the close button does. A finished
// board announces the puzzle's completion with its sound. Closing stores the board without
// its placed pieces. A puzzle pack that cannot be had closes the window.
class PuzzleWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* JIGSAW_ALIAS = "jigsaw_puzzle";
    static constexpr const char* STORE_KEY = "puzzles";
    static constexpr const char* DIALOG_KEY = "puzzle_dialog";
    static constexpr const char* PUZZLE_TUTOR = "puzzle_tutor";
    static constexpr const char* FIRST_PUZZLE = "puzzle_1";
    static constexpr const char* COMPLETED_TITLE = "window_puzzle/head_completed/title";
    static constexpr const char* COMPLETE_SOUND = "app:/common/sounds/sounds/PuzzleComplete.mp3";
    static constexpr const char* DIALOG_FIELD = "puzzle_pieces";
    static constexpr const char* DIALOG_MESSAGE = "replic_1";
    static constexpr double TUTOR_STEP_DELAY_MS = 400;

    PuzzleWindowMediator();
    ~PuzzleWindowMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;
    void declareBindings(BindingDeclarations& table) const override;

    void btn_close_onClick(UIButton*);
    void btn_share_onClick(UIButton*);
    void btn_find_onClick(UIButton*);

    // The puzzle item's pack address.
    std::string puzzlePath() const;
    std::shared_ptr<ItemsController> itemsController() const;
    // The window's tutorial target id: "window_puzzle#" and the puzzle's id.
    std::string tutorTargetId() const;

protected:
    void completed() override;

private:
    void refreshPieces();
    void refreshView();
    void refreshFindButton();
    bool completeSet() const;
    bool onlyLockedMissing() const;
    void openPieceDialog();
    void onAlmost();
    void onComplete();
    void onTutorPointer(const platform::core::Value& ids);
    void onTutorTap();
    void onTutorBoardEvent(bool moved);
    void closeByButton();
    void storeBoard();
    platform::core::Value boardStore();
    void closeWithoutBoard(const std::string& reason);

    std::shared_ptr<PuzzleWindowView> _view;
    std::shared_ptr<Puzzles> _puzzles;
    std::shared_ptr<NtfInventoryItemAssetAdded> _ntfItemAdded;
    std::shared_ptr<NtfPuzzlePieceAdded> _ntfPieceAdded;
    std::shared_ptr<NtfScrollToMapViewItemRequested> _ntfScrollToMap;
    std::shared_ptr<NtfPuzzleCompleted> _ntfPuzzleCompleted;
    std::shared_ptr<NtfPuzzleChanged> _ntfPuzzleChanged;
    std::shared_ptr<NtfTutorialCompleted> _ntfTutorialCompleted;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<platform::runtime::LocalStore> _store;
    std::shared_ptr<PuzzleResourceItem> _resource;
    std::shared_ptr<JigsawPuzzle> _board;
    std::shared_ptr<PuzzlePiece> _tutorPiece;
    platform::runtime::EventLoop::Handle _tutorStepDelay = 0;
    bool _boardBuilt = false;
    platform::mvc::ScopedConnection _itemAdded;
    platform::mvc::ScopedConnection _pieceAdded;
    platform::mvc::ScopedConnection _scrollToMap;
    platform::mvc::ScopedConnection _tutorialCompleted;
    platform::mvc::ScopedConnection _tutorPointer;
    platform::mvc::ScopedConnection _tutorTap;
    platform::display::ScopedEventListener _complete;
    platform::display::ScopedEventListener _almost;
    platform::display::ScopedEventListener _rotate;
    platform::display::ScopedEventListener _tutorMove;
    platform::core::Liveness _life;
};

}  // namespace game
