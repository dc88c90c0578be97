/*
 * Runs the window of one jigsaw puzzle from loading to storing. resourcesComplete makes sure the
 * pack gave a board; completed then puts it in the view, raises _boardBuilt and loads the saved
 * bytes. Until that flag is up the refresh methods return at once, so notifications may come
 * early. Ownership is read anew from the items controller and _puzzles at each refresh, never
 * cached here. The saved boards and the flag for the heroine's line share one object in the local
 * store.
 */
#include "game/view/laboratory/puzzles/PuzzleWindowMediator.h"

#include "game/GlobalConst.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/assets/download/PuzzleResourceItem.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/interviews/DialogLine.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/puzzles/JigsawPuzzle.h"
#include "game/model/puzzles/PuzzleCompleteParams.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/tutorials/TutorialStep.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfPuzzleChanged.h"
#include "game/notify/NtfPuzzleCompleted.h"
#include "game/notify/NtfPuzzlePieceAdded.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfTutorialCompleted.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/laboratory/interview/InterviewWindowView.h"
#include "game/view/laboratory/puzzles/PuzzleWindowView.h"
#include "game/view/windows/standart/FindPuzzleWindowView.h"
#include "platform/core/Log.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Log;
using platform::core::Value;

PuzzleWindowMediator::PuzzleWindowMediator() = default;
PuzzleWindowMediator::~PuzzleWindowMediator() = default;

void PuzzleWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _puzzles, _loop);
    // Notifications filled this way may stay null, so the code below tests each pointer before it
    // subscribes or dispatches.
    fillIfMapped(in, _ntfItemAdded);
    fillIfMapped(in, _ntfPieceAdded);
    fillIfMapped(in, _ntfScrollToMap);
    fillIfMapped(in, _ntfPuzzleCompleted);
    fillIfMapped(in, _ntfPuzzleChanged);
    fillIfMapped(in, _ntfTutorialCompleted);
    _store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
}

void PuzzleWindowMediator::initialize() {
    // These subscriptions start before the base class does, so an item can arrive while the packs
    // still load. That does no harm: the refresh methods wait for _boardBuilt, and completed
    // refreshes everything itself.
    if (_ntfItemAdded)
        _itemAdded = _ntfItemAdded->add(_life.guard([this](const std::shared_ptr<InventoryItemAsset>&, int) {
            refreshFindButton();
            refreshPieces();
        }));
    if (_ntfPieceAdded)
        _pieceAdded = _ntfPieceAdded->add(
            _life.guard([this](const std::shared_ptr<PuzzlePieceItemAsset>&) { refreshPieces(); }));
    if (_ntfScrollToMap)
        _scrollToMap = _ntfScrollToMap->add(
            _life.guard([this](const std::shared_ptr<platform::display::DisplayObject>&) {
                if (_ntfDeactivateStep) _ntfDeactivateStep->dispatch();
                closeWindow();
            }));
    BaseWindowMediator::initialize();
}

std::string PuzzleWindowMediator::puzzlePath() const {
    return _view->puzzleAsset() ? _view->puzzleAsset()->assetUrl().value_or("") : "";
}

std::shared_ptr<ItemsController> PuzzleWindowMediator::itemsController() const {
    return _puzzles->itemsController();
}

std::string PuzzleWindowMediator::tutorTargetId() const {
    return _view->windowName() + "#" + _view->id();
}

// The puzzle pack is asked for under JIGSAW_ALIAS, the key by which resourcesComplete finds it
// again; the two must stay the same.
void PuzzleWindowMediator::resourceList(std::vector<ResourceParam>& list) {
    BaseWindowMediator::resourceList(list);
    list.emplace_back(puzzlePath(), ResourceType::PUZZLE, std::string(JIGSAW_ALIAS), false, false);
}

// Tests the pack before the base class goes on, because completed uses _resource without a null
// check. A missing entry, an item of another type, a load error and a pack without a puzzle all
// end in closeWithoutBoard.
void PuzzleWindowMediator::resourcesComplete(const Items& dictionary) {
    const auto found = dictionary.find(JIGSAW_ALIAS);
    _resource =
        found == dictionary.end() ? nullptr : std::dynamic_pointer_cast<PuzzleResourceItem>(found->second);
    if (!_resource || _resource->hasError() || !_resource->puzzle()) {
        // The loader has reported why; a window without its board would wait for ever.
        closeWithoutBoard(_resource && _resource->hasError() ? _resource->error() : "no board was built");
        return;
    }
    BaseWindowMediator::resourcesComplete(dictionary);
}

void PuzzleWindowMediator::closeWithoutBoard(const std::string& reason) {
    Log::error("puzzle window: the puzzle " + _view->id() + " cannot be shown (" + reason + ")");
    // Taking the window off the list ends this mediator: locals only from here.
    const std::shared_ptr<WindowsList> windows = windowsList();
    // This copy keeps the view alive through removeWindow even when the mediator lets go of its
    // own pointer during the call.
    const std::shared_ptr<PuzzleWindowView> view = _view;
    if (windows) windows->removeWindow(view);
}

void PuzzleWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &PuzzleWindowMediator::btn_close_onClick);
    table.binding("btn_share_onClick", &PuzzleWindowMediator::btn_share_onClick);
    table.binding("btn_find_onClick", &PuzzleWindowMediator::btn_find_onClick);
}

void PuzzleWindowMediator::completed() {
    BaseWindowMediator::completed();
    // The board outlives the pack item: _board keeps it until destroy, and _resource is no longer
    // needed after this.
    _board = _resource->puzzle();
    _resource.reset();
    _complete = _board->addScopedEventListener(
        JigsawPuzzle::COMPLETE, _life.guard([this](platform::display::Event&) { onComplete(); }));
    _almost = _board->addScopedEventListener(JigsawPuzzle::ALMOST,
                                             _life.guard([this](platform::display::Event&) { onAlmost(); }));
    const std::shared_ptr<UIClip>& clip = controlClip();
    auto* back = clip ? clip->getChildByName("puzzle_back") : nullptr;
    // Both children are optional. Without container_bounds the background gets no stretch
    // rectangle, and without puzzle_back the board keeps its own position.
    if (back)
        if (const auto* bounds = dynamic_cast<const UIShape*>(clip->getChildByName("container_bounds")))
            setScale9BG(*back, bounds->rectangle());
    if (_ntfTutorPointerRequest)
        _tutorPointer = _ntfTutorPointerRequest->add(
            _life.guard([this](const Value& ids, const std::string&) { onTutorPointer(ids); }));
    showWindow();
    // The board is added to the view and not to the clip, so it must take over the clip's scale
    // itself. The background's position is scaled too: a back at x 40 with scale 0.5 puts the
    // board at x 20.
    const float scale = _view->clipScale();
    _board->setScale(scale);
    if (back) _board->setPosition(back->x() * scale, back->y() * scale);
    _view->setJigsaw(_board);
    // Raised only now, when the window is shown and the board is in it. It opens the refresh
    // methods, and also storeBoard, which destroy calls.
    _boardBuilt = true;
    refreshPieces();

    // The object under STORE_KEY holds one entry for each puzzlePath. If there is no object yet,
    // an empty one is written, and the board stays as it came from the pack.
    Value store = boardStore();
    if (store.isObject()) {
        const Value saved = store.get(puzzlePath());
        if (saved.isNullish()) {
            // Never stored: the board stays as the pack scattered it.
        } else {
            // Anything but bytes counts as no bytes.
            _board->load(
                saved.isBytes() ? std::optional<std::vector<uint8_t>>(saved.asBytes()) : std::nullopt,
                _puzzles->isCollected(_view->id()));
        }
    } else {
        _store->set(STORE_KEY, Value::object());
    }
    _store->flush();
    refreshView();
    // Opening with all but the locked piece is the first puzzle's moment for its line, as a
    // drop that leaves one piece is.
    onAlmost();
    // The tutorial's next step is requested when the view reports its animation finished, not
    // while the window is still being set up.
    _view->_onAnimFinishCallback = _life.guard([this] {
        if (_ntfTutorialStepRequest) _ntfTutorialStepRequest->dispatch();
    });
}

// Gives a default Value when nothing is stored; callers test isObject before they read or write
// entries.
Value PuzzleWindowMediator::boardStore() {
    return _store->has(STORE_KEY) ? _store->get(STORE_KEY) : Value();
}

// Compares with "at least", so a surplus still counts as complete: with maxPieces 24, 24 owned
// gives true and 23 gives false. Without an asset the set is never complete.
bool PuzzleWindowMediator::completeSet() const {
    const auto& asset = _view->puzzleAsset();
    return asset && _puzzles->countAddedPieces(_view->id()) >= static_cast<int>(asset->maxPieces());
}

// True when the player is exactly one piece short and does not own the locked one. With maxPieces
// 24, 23 owned without the locked piece gives true, but 23 including it gives false, since an
// ordinary piece is missing then. An asset with an empty locked_piece counts as not owning it, so
// being one short is enough.
bool PuzzleWindowMediator::onlyLockedMissing() const {
    const auto& asset = _view->puzzleAsset();
    const auto items = itemsController();
    if (!asset || !items) return false;
    const int owned = _puzzles->countAddedPieces(_view->id());
    const bool lockedOwned = !asset->locked_piece().empty() && items->getItemCount(asset->locked_piece()) > 0;
    return owned == static_cast<int>(asset->maxPieces()) - 1 && !lockedOwned;
}

void PuzzleWindowMediator::refreshPieces() {
    if (!_boardBuilt || !_board) return;
    const auto& asset = _view->puzzleAsset();
    const auto items = itemsController();
    for (const auto& piece : _board->pieces()) {
        // Piece ids start at 1 and the asset's list at 0, so piece 1 is looked up at position 0.
        // An id outside the list, such as 0, counts as not owned; the range test must stay ahead
        // of the index.
        const int position = piece->id() - 1;
        const bool owned = asset && items && position >= 0 &&
                           position < static_cast<int>(asset->pieces().size()) &&
                           items->getItemCount(asset->pieces()[static_cast<size_t>(position)]) > 0;
        // Both flags go together, because onTutorPointer picks its piece by them.
        piece->setVisible(owned);
        piece->setTouchable(owned);
    }
    _view->updateCounts(_puzzles->formatCountTxt(_view->id()));
}

// Works with two separate conditions: all is about pieces owned, collected is what _puzzles
// reports for the puzzle. With all pieces owned but the puzzle not collected, the share button is
// visible yet disabled and untouchable.
void PuzzleWindowMediator::refreshView() {
    if (!_boardBuilt) return;
    const bool all = completeSet();
    const bool collected = _puzzles->isCollected(_view->id());
    if (auto* glow = _view->glow()) {
        glow->setVisible(all);
        glow->setTouchable(all);
    }
    if (auto* share = dynamic_cast<UIButton*>(controlClip()->getChildByName("btn_share"))) {
        share->setVisible(all);
        if (all) {
            share->setDisableState(!collected);
            share->setTouchable(collected);
        }
    }
    if (auto* find = dynamic_cast<UIButton*>(controlClip()->getChildByName("btn_find")))
        find->setVisible(!all);
    if (collected)
        if (UITextField* title = _view->windowTitle()) {
            const auto texts = LocalizationController::instance();
            // Without a localization controller the title shows the missing-key marker followed by
            // the key.
            title->setText(texts ? texts->getString(COMPLETED_TITLE)
                                 : LocalizationController::NO_KEY_FOUND + std::string(COMPLETED_TITLE));
        }
    _view->updateCounts(_puzzles->formatCountTxt(_view->id()));
    refreshFindButton();
    auto* find = dynamic_cast<UIButton*>(controlClip()->getChildByName("btn_find"));
    // A find button left disabled means the tutorial is still running, so its completion has to
    // trigger another refresh. The connected test keeps a later refreshView from subscribing a
    // second time.
    if (find && find->disableState() && _ntfTutorialCompleted && !_tutorialCompleted.connected())
        _tutorialCompleted = _ntfTutorialCompleted->add(
            _life.guard([this](const std::shared_ptr<Tutorial>&) { refreshFindButton(); }));
}

// The tutorial blocks the find button only between its start and its completion; a missing
// controller or tutor counts as not running. Visibility is a separate matter and follows
// completeSet, so a blocked button can still be seen.
void PuzzleWindowMediator::refreshFindButton() {
    if (!_boardBuilt || !controlClip()) return;
    const auto tutorials = tutorialController();
    const auto tutor = tutorials ? tutorials->getTutor(PUZZLE_TUTOR) : nullptr;
    const bool tutorRunning = tutor && tutor->started() && !tutor->completed();
    const bool all = completeSet();
    if (auto* find = dynamic_cast<UIButton*>(controlClip()->getChildByName("btn_find"))) {
        find->setDisableState(tutorRunning);
        find->setTouchable(!tutorRunning);
        find->setVisible(!all);
    }
    if (auto* share = dynamic_cast<UIButton*>(controlClip()->getChildByName("btn_share")))
        share->setVisible(all);
}

// Unlike onAlmost, this does not look at DIALOG_KEY, so a click brings up the heroine's line each
// time while only the locked piece is missing.
void PuzzleWindowMediator::btn_find_onClick(UIButton*) {
    if (onlyLockedMissing()) {
        openPieceDialog();
        return;
    }
    windowsList()->addWindow(std::make_shared<FindPuzzleWindowView>(_view->puzzleAsset()));
}

void PuzzleWindowMediator::openPieceDialog() {
    if (!boardStore().isObject()) _store->set(STORE_KEY, Value::object());
    Value store = boardStore();
    store.set(DIALOG_KEY, true);
    // The flag was set inside the nested object, so the store is told which entry changed before
    // the flush. This happens before the window opens, so the line is already remembered when it
    // appears.
    _store->markChanged(STORE_KEY, DIALOG_KEY);
    _store->flush();
    DialogLine line;
    line.character = InterviewWindowView::HEROINE;
    line.field = DIALOG_FIELD;
    line.message = DIALOG_MESSAGE;
    windowsList()->addWindow(std::make_shared<InterviewWindowView>(std::vector<DialogLine>{line}));
}

// Reached both from the board's ALMOST event and once from completed. It speaks only for
// FIRST_PUZZLE and only until DIALOG_KEY holds a true boolean; an absent flag or one of another
// type does not hold the line back.
void PuzzleWindowMediator::onAlmost() {
    if (_view->id() != FIRST_PUZZLE) return;
    const Value store = boardStore();
    if (store.isObject() && store.get(DIALOG_KEY).isBoolean() && store.get(DIALOG_KEY).asBoolean()) return;
    if (onlyLockedMissing()) openPieceDialog();
}

void PuzzleWindowMediator::onComplete() {
    // Dropping the listener first means that a second COMPLETE event from the board is not
    // announced again.
    _complete.reset();
    const auto puzzle = _puzzles->getPuzzle(_view->id());
    if (_ntfPuzzleCompleted)
        _ntfPuzzleCompleted->dispatch(std::make_shared<PuzzleCompleteParams>(puzzle, _view->id()));
    audioPlayer()->startPlayEffect(COMPLETE_SOUND);
    // Comes after the dispatch, so a collected state set by its listeners already shows in the
    // title and the share button.
    refreshView();
}

void PuzzleWindowMediator::btn_share_onClick(UIButton*) {
    closeByButton();
}

void PuzzleWindowMediator::btn_close_onClick(UIButton*) {
    closeByButton();
}

// The common path of both buttons. The scroll-to-map handler in initialize takes the same steps
// without the click sound.
void PuzzleWindowMediator::closeByButton() {
    if (_ntfDeactivateStep) _ntfDeactivateStep->dispatch();
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

// ---- the tutorial's piece

void PuzzleWindowMediator::onTutorPointer(const Value& ids) {
    // The request may name several targets; this window answers only to its own, which for
    // puzzle_1 is window_puzzle#puzzle_1.
    if (!ids.isList() || !_board) return;
    for (const Value& id : ids.asList()) {
        if (!id.isText() || id.asText() != tutorTargetId()) continue;
        _tutorPiece.reset();
        // Takes the first piece that refreshPieces left visible and touchable. If the player owns
        // none, no pointer is shown and no tap is awaited.
        for (const auto& piece : _board->pieces())
            if (piece->visible() && piece->touchable()) {
                _tutorPiece = piece;
                break;
            }
        if (!_tutorPiece) continue;
        // A repeated pointer request may choose another piece, but the tap subscription is made
        // only once.
        if (_ntfSendGlobalTutorPoint && !_tutorTap.connected())
            _tutorTap = _ntfSendGlobalTutorPoint->add(
                _life.guard([this](const std::shared_ptr<platform::display::TouchEvent>&,
                                   const platform::display::Point&) { onTutorTap(); }));
        // The pointer is aimed at the middle of the piece's top edge: bounds with x 100, y 40 and
        // width 60 give the point 130, 40.
        const auto bounds = _tutorPiece->getBounds(nullptr);
        if (_ntfShowTutorItem)
            _ntfShowTutorItem->dispatch(
                _tutorPiece, platform::display::Point{bounds.x + bounds.width / 2, bounds.y}, "top");
        return;
    }
}

// A tap only arms the wait for the player's real action. The step's condition type decides which
// board event ends it: ROTATE for tutor_click, TUTOR_MOVE for tutor_move, and none for other
// kinds.
void PuzzleWindowMediator::onTutorTap() {
    const auto tutorials = tutorialController();
    if (!tutorials || !tutorials->isActiveTutor() || !_tutorPiece ||
        !tutorials->isActiveTarget(tutorTargetId()))
        return;
    refreshFindButton();
    // Both listeners are dropped before one is chosen, so repeated taps replace the wait instead
    // of adding to it.
    _rotate.reset();
    _tutorMove.reset();
    const auto tutor = tutorials->getTutor(PUZZLE_TUTOR);
    const auto step = tutor ? tutor->tutorialStep() : nullptr;
    const std::string kind = step ? step->conditionType() : "";
    if (kind == "tutor_click")
        _rotate = _board->addScopedEventListener(
            JigsawPuzzle::ROTATE,
            _life.guard([this](platform::display::Event&) { onTutorBoardEvent(false); }));
    else if (kind == "tutor_move")
        _tutorMove = _board->addScopedEventListener(
            JigsawPuzzle::TUTOR_MOVE,
            _life.guard([this](platform::display::Event&) { onTutorBoardEvent(true); }));
    if (_ntfDeactivateStep) _ntfDeactivateStep->dispatch();
}

// Ends the tutorial step once the awaited board event has come; moved tells which of the two
// listeners fired and is to be dropped.
void PuzzleWindowMediator::onTutorBoardEvent(bool moved) {
    const auto tutorials = tutorialController();
    if (!_tutorPiece || !tutorials || !tutorials->isActiveTarget(tutorTargetId())) return;
    (moved ? _tutorMove : _rotate).reset();
    _tutorTap.reset();
    if (_ntfConditionTargetCLicked) _ntfConditionTargetCLicked->dispatch(tutorTargetId());
    // With the piece gone, the test at the top turns away further events until a new pointer
    // request picks a piece.
    _tutorPiece.reset();
    if (moved) refreshFindButton();
    // Cancelling first leaves at most one delay running, so two quick events request one next
    // step. The handle is 0 while no delay is pending.
    _loop->cancel(_tutorStepDelay);
    _tutorStepDelay = _loop->setTimeout(_life.guard([this] {
        _tutorStepDelay = 0;
        if (_ntfTutorialStepRequest) _ntfTutorialStepRequest->dispatch();
    }),
                                        TUTOR_STEP_DELAY_MS);
}

// ---- closing

void PuzzleWindowMediator::storeBoard() {
    // A window that closes before its board was built stores nothing, which leaves the entry of an
    // earlier visit as it was.
    if (!_boardBuilt || !_board) return;
    if (!boardStore().isObject()) _store->set(STORE_KEY, Value::object());
    Value store = boardStore();
    // The entry uses the same puzzlePath key under which completed looks for the bytes it passes
    // to load.
    store.set(puzzlePath(), Value::bytes(_board->save(false)));
    _store->markChanged(STORE_KEY, puzzlePath());
    _store->flush();
}

void PuzzleWindowMediator::destroy() {
    // Ending _life comes first, so guarded callbacks no longer run while the members below are
    // taken apart.
    _life.end();
    _loop->cancel(_tutorStepDelay);
    _tutorStepDelay = 0;
    _almost.reset();
    _rotate.reset();
    _tutorMove.reset();
    _complete.reset();
    _tutorPointer.reset();
    _tutorTap.reset();
    _scrollToMap.reset();
    _itemAdded.reset();
    _pieceAdded.reset();
    _tutorialCompleted.reset();
    // Announced while _view and _puzzles are still in use, before the base class tears down.
    if (_ntfPuzzleChanged) _ntfPuzzleChanged->dispatch(_puzzles->getPuzzle(_view->id()));
    // Must come before destroyJigsaw: save needs a board that has not been destroyed.
    storeBoard();
    _view->destroyJigsaw();
    _board.reset();
    _tutorPiece.reset();
    _resource.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
