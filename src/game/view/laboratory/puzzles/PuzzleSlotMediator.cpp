/*
 * Drives one slot of the puzzle album: its picture, name, count, and collected or locked look, all
 * read from the shared puzzles model by the slot's id. Model notifications refresh the look, and a
 * touch opens the puzzle's own window in place of the album. A second path serves tutorials: a
 * pointer request naming this slot shows a pointer and starts listening for global taps, and a tap
 * inside the slot reports the target and may open the puzzle. The callbacks are guarded by _life,
 * which destroy ends first.
 */
#include "game/view/laboratory/puzzles/PuzzleSlotMediator.h"

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/puzzles/PuzzleCompleteParams.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfPuzzleChanged.h"
#include "game/notify/NtfPuzzleCompleted.h"
#include "game/notify/NtfPuzzlePieceAdded.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/laboratory/puzzles/PuzzleSlotView.h"
#include "game/view/laboratory/puzzles/PuzzleWindowView.h"
#include "game/view/windows/BaseWindowView.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::DisplayObjectContainer;

namespace {

// A grey picture at 60 % opacity.
constexpr platform::display::ColorMatrixFilter::Matrix4x5 LOCKED{
    0.23f, 0.33f, 0.23f, 0, 0, 0.23f, 0.33f, 0.23f, 0, 0, 0.33f, 0.33f, 0.33f, 0, 0, 0, 0, 0, 0.6f, 0};

}  // namespace

void PuzzleSlotMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _puzzles, _windows, _injector);
    fillIfMapped(in, _ntfPieceAdded);
    fillIfMapped(in, _ntfPuzzleChanged);
    fillIfMapped(in, _ntfPuzzleCompleted);
}

// Both tutorial paths compare against this text, so it must stay the same in each. For the id
// "puzzle_9" it ends in "#puzzle_9".
std::string PuzzleSlotMediator::tutorTargetId() const {
    return _view->windowName() + "#" + _view->id();
}

// Null when the control clip, the child, or the container type is missing; callers check for that.
DisplayObjectContainer* PuzzleSlotMediator::stateClip(const char* name) const {
    return controlClip() ? dynamic_cast<DisplayObjectContainer*>(controlClip()->getChildByName(name))
                         : nullptr;
}

void PuzzleSlotMediator::completed() {
    if (_ntfPieceAdded)
        _pieceAdded = _ntfPieceAdded->add(
            _life.guard([this](const std::shared_ptr<PuzzlePieceItemAsset>&) { updateStates(); }));
    // The changed puzzle is not looked at: any change makes the slot read its own state again from
    // the model.
    if (_ntfPuzzleChanged)
        _changed =
            _ntfPuzzleChanged->add(_life.guard([this](const std::shared_ptr<Puzzle>&) { updateStates(); }));
    if (_ntfPuzzleCompleted)
        _puzzleCompleted = _ntfPuzzleCompleted->add(
            _life.guard([this](const std::shared_ptr<PuzzleCompleteParams>&) { changeStatusDone(); }));
    _touches = _view->addScopedEventListener<platform::display::TouchEvent>(
        platform::display::TouchEvent::TOUCH,
        _life.guard([this](platform::display::TouchEvent& event) { onTouch(event); }));
    if (_ntfTutorPointerRequest)
        _tutorPointer = _ntfTutorPointerRequest->add(_life.guard(
            [this](const platform::core::Value& ids, const std::string&) { onTutorPointer(ids); }));
    if (const auto album = _view->album())
        _albumReady = album->windowReadySignal().add(_life.guard([this](BaseWindowView*) {
            // Works once: dropping the connection keeps later ready signals of the album from
            // asking for another tutorial step.
            _albumReady.reset();
            if (_ntfTutorialStepRequest) _ntfTutorialStepRequest->dispatch();
        }));
    UIControlMediator::completed();
}

// Both the plain and the gold clip get the name, since a later change of state only switches which
// one is visible.
void PuzzleSlotMediator::updateView() {
    const auto& asset = _view->asset();
    if (auto* preview =
            controlClip() ? dynamic_cast<UIImage*>(controlClip()->getChildByName("preview")) : nullptr)
        preview->setImageSrc(asset->imgSource());
    setLabel(stateClip("puzzle"));
    setLabel(stateClip("puzzle_gold"));
    updateStates();
}

void PuzzleSlotMediator::setLabel(DisplayObjectContainer* clip) {
    if (auto* label = clip ? dynamic_cast<UITextField*>(clip->getChildByName("label")) : nullptr)
        label->setText(_view->asset()->displayName());
}

void PuzzleSlotMediator::updatePuzzleCounter(DisplayObjectContainer* clip) {
    if (auto* count = clip ? dynamic_cast<UITextField*>(clip->getChildByName("count")) : nullptr)
        count->setText(_puzzles->formatCountTxt(_view->id()));
}

// Reads everything anew from the model, so it can be called at any time and in any number.
void PuzzleSlotMediator::updateStates() {
    changeStatusDone();
    changeStatusLocked();
    updatePuzzleCounter(stateClip("puzzle"));
    updatePuzzleCounter(stateClip("puzzle_gold"));
}

// The two clips get opposite visibility, so the slot shows one of them and never both.
void PuzzleSlotMediator::changeStatusDone() {
    const bool collected = _puzzles->isCollected(_view->id());
    if (auto* gold = stateClip("puzzle_gold")) gold->setVisible(collected);
    if (auto* plain = stateClip("puzzle")) plain->setVisible(!collected);
}

// The request panel sits inside the plain clip, so it can be seen only while the puzzle is not
// collected. A null filter gives an unlocked preview its normal colours back.
void PuzzleSlotMediator::changeStatusLocked() {
    const bool locked = _puzzles->isLocked(_view->id());
    if (auto* plain = stateClip("puzzle"))
        if (auto* request = plain->getChildByName("request_panel")) request->setVisible(locked);
    if (auto* preview =
            controlClip() ? dynamic_cast<UIImage*>(controlClip()->getChildByName("preview")) : nullptr)
        preview->setFilter(locked ? std::make_shared<platform::display::ColorMatrixFilter>(LOCKED) : nullptr);
}

void PuzzleSlotMediator::onTouch(platform::display::TouchEvent& event) {
    // Reacts to the press itself, not to the release; moves and ends of a touch are ignored.
    if (!event.getTouch(_view.get(), platform::display::TouchPhase::Began)) return;
    openPuzzle();
}

void PuzzleSlotMediator::openPuzzle() {
    if (_puzzles->isLocked(_view->id())) return;
    // Closing the album ends this mediator: locals only from here.
    const std::shared_ptr<WindowsList> windows = _windows;
    const std::shared_ptr<PuzzleItemAsset> asset = _view->asset();
    // Closing has to come before adding, or the new puzzle window would be closed along with the
    // rest.
    windows->closeAllWindows();
    windows->addWindow(std::make_shared<PuzzleWindowView>(asset));
}

void PuzzleSlotMediator::onTutorPointer(const platform::core::Value& ids) {
    // Requests that are not lists are ignored, and so are entries that are not text. The first
    // match ends the search, so a repeated id shows one pointer.
    if (!ids.isList()) return;
    for (const platform::core::Value& id : ids.asList()) {
        if (!id.isText() || id.asText() != tutorTargetId()) continue;
        auto* plain = stateClip("puzzle");
        auto* back = plain ? plain->getChildByName("back") : nullptr;
        if (!back || !controlClip()) return;
        platform::display::Point origin = controlClip()->localToGlobal({0, 0});
        if (_screenSize && _screenSize->uiScale())
            origin.y *= static_cast<float>(_screenSize->uiScale()->scaleX());
        // A repeated request finds the connection in place and does not add a second listener,
        // which would handle each tap twice.
        if (_ntfSendGlobalTutorPoint && !_tutorTap.connected())
            _tutorTap = _ntfSendGlobalTutorPoint->add(
                _life.guard([this](const std::shared_ptr<platform::display::TouchEvent>&,
                                   const platform::display::Point& point) { onTutorTap(point); }));
        if (_ntfShowTutorItem) _ntfShowTutorItem->dispatch(back->sharedSelf(), origin, "bottom");
        return;
    }
}

// Receives taps from anywhere on the screen, so it first asks whether a tutorial is running and
// waits for this slot. The controller is looked up at each tap and may not be mapped at all.
void PuzzleSlotMediator::onTutorTap(platform::display::Point point) {
    const auto tutorials =
        _injector->hasMapping<TutorialController>() ? _injector->getInstance<TutorialController>() : nullptr;
    if (!tutorials || !tutorials->isActiveTutor() || !tutorials->isActiveTarget(tutorTargetId())) return;
    auto* plain = stateClip("puzzle");
    auto* back = plain ? plain->getChildByName("back") : nullptr;
    if (!back || !controlClip()) return;
    // Without a screen size or a UI scale the bounds are used as measured.
    const float scale =
        _screenSize && _screenSize->uiScale() ? static_cast<float>(_screenSize->uiScale()->scaleX()) : 1.0f;
    const platform::display::Point origin = controlClip()->localToGlobal({0, 0});
    const platform::display::Rect bounds = back->getBounds(back);
    // The area starts at the control clip's origin and has the scaled size of "back", edges
    // included. An origin of (100, 50), a size of 80 × 60 and a scale of 2 accept x from 100 to
    // 260 and y from 50 to 170.
    if (point.x < origin.x || point.y < origin.y || point.x > origin.x + bounds.width * scale ||
        point.y > origin.y + bounds.height * scale)
        return;
    // Dropped only after a hit, so a miss leaves the slot listening; dropped before the report, so
    // the target is reported once per pointer.
    _tutorTap.reset();
    if (_ntfConditionTargetCLicked) _ntfConditionTargetCLicked->dispatch(tutorTargetId());
    // The same press may already have opened the puzzle through onTouch, and a window found here
    // prevents a second one.
    if (_puzzles->isLocked(_view->id()) || _windows->getWindowByClass<PuzzleWindowView>()) return;
    openPuzzle();
}

void PuzzleSlotMediator::destroy() {
    // Ended before the connections are dropped, so a guarded callback arriving during the teardown
    // finds the mediator over.
    _life.end();
    _pieceAdded.reset();
    _changed.reset();
    _puzzleCompleted.reset();
    _albumReady.reset();
    _tutorPointer.reset();
    _tutorTap.reset();
    _touches.reset();
    // The picture is released while the control clip can still be reached, ahead of the base
    // class's own teardown.
    if (auto* preview =
            controlClip() ? dynamic_cast<UIImage*>(controlClip()->getChildByName("preview")) : nullptr)
        preview->clearImage();
    UIControlMediator::destroy();
}

}  // namespace game
