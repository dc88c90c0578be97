/*
 * Drives an interview from loading to its end. initialize() collects the lines, whose speakers
 * then decide which packs resourceList() asks for, and completed() hands the backdrop and frame
 * panels to the view. After start(), each step() either lets the dialog panel go on with the
 * current text or pushes the next line to the scene. The scene's signals come back to this
 * mediator, which passes them on to the panels. hide() ends the run, and the end is announced when
 * the panels have slid out.
 */
#include "game/view/laboratory/interview/InterviewMediator.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/common/interviews/InterviewAsset.h"
#include "game/asset/common/interviews/ReplicAsset.h"
#include "game/asset/common/interviews/ReplicAssetList.h"
#include "game/asset/uiElements/UICharactersPanel.h"
#include "game/asset/uiElements/UIDialogPanel.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/cases/CasesList.h"
#include "game/model/interviews/CharacterPosition.h"
#include "game/model/interviews/Interview.h"
#include "game/model/interviews/InterviewScene.h"
#include "game/model/interviews/NamePosition.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/laboratory/interview/InterviewView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace game {

using platform::core::Log;

InterviewMediator::InterviewMediator() = default;
InterviewMediator::~InterviewMediator() = default;

void InterviewMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _ntfInterviewEnd);
    _scene = in.getInstance<InterviewScene>();
    // The cases and the audio player may both be absent. Without the cases no speaker is found, so
    // no speaker packs are requested and no characters are added; without the player the interview
    // is silent.
    fillIfMapped(in, _cases);
    fillIfMapped(in, _audioPlayer);
}

// Counts changes of speaker, starting from an empty name, so the first named speaker is change
// one. Lines by A, A give 1 and make a monologue; A, A, B give 2 and do not. Null lines are
// skipped, and an empty list counts as a monologue.
bool InterviewMediator::monologue(const std::vector<std::shared_ptr<ReplicAsset>>& lines) {
    std::string speaker;
    int changes = 0;
    for (const auto& line : lines) {
        if (!line || line->characterID() == speaker) continue;
        speaker = line->characterID();
        if (++changes > 1) return false;
    }
    return true;
}

void InterviewMediator::initialize() {
    _view->setStartCallback(_life.guard([this] { start(); }));
    const auto& record = _view->interview()->interviewAsset();
    if (record && record->replics())
        for (size_t index = 0; index < record->replics()->size(); ++index)
            if (auto line = record->getReplic(index)) _allLines.push_back(std::move(line));
    // _lines is the queue that step() uses up. _allLines stays whole for the pack list and the
    // monologue check.
    _lines.assign(_allLines.begin(), _allLines.end());
    // The connections are kept in _sceneSignals, because a scoped connection ends with its holder;
    // destroy() clears them.
    _sceneSignals.push_back(_scene->onMessageChanged().add(_life.guard([this] {
        if (_view->dialogPanel()) _view->dialogPanel()->readSentences(*_scene);
    })));
    _sceneSignals.push_back(_scene->onAddCharacter().add(
        _life.guard([this](const std::string& id, int order) { onAddCharacter(id, order); })));
    _sceneSignals.push_back(_scene->onRemoveCharacter().add(
        _life.guard([this](const std::string& id, int order) { onRemoveCharacter(id, order); })));
    _sceneSignals.push_back(_scene->onMoveCharacter().add(
        _life.guard([this](const std::string& id, int from, int to) { onMoveCharacter(id, from, to); })));
    _sceneSignals.push_back(_scene->onChangeCharacter().add(
        _life.guard([this](const std::optional<std::string>& id) { onChangeCharacter(id); })));
    // The base comes last, so the lines and the scene listeners are in place for whatever it sets
    // off.
    UIControlMediator::initialize();
}

void InterviewMediator::resourceList(std::vector<ResourceParam>& list) {
    UIControlMediator::resourceList(list);
    const auto& record = _view->interview()->interviewAsset();
    if (record && record->background() && !record->background()->empty())
        list.emplace_back(*record->background(), ResourceType::KEYFRAME_ZIP, std::string(BACK_ALIAS));
    // Each pack is requested once, however many lines or speakers share it: lines by A, B, A with
    // both speakers in one pack add a single entry. Speakers without a pack are passed over.
    std::vector<std::string> packs;
    for (const auto& line : _allLines) {
        const auto speaker = character(line->characterID());
        if (!speaker || !speaker->src() || speaker->src()->empty()) continue;
        const std::string& src = *speaker->src();
        if (std::find(packs.begin(), packs.end(), src) != packs.end()) continue;
        packs.push_back(src);
        // The figures take their clips themselves; this only has the packs in first.
        list.emplace_back(src, ResourceType::UI_LIBRARY, src, true);
    }
}

void InterviewMediator::resourcesComplete(const Items& dictionary) {
    // Packs the loader holds already come under their addresses.
    const auto& background = _view->interview()->interviewAsset()->background();
    auto back = dictionary.find(BACK_ALIAS);
    if (back == dictionary.end() && background) back = dictionary.find(*background);
    // An item of another type becomes null here, which completed() treats like a backdrop that did
    // not load.
    _backItem =
        back == dictionary.end() ? nullptr : std::dynamic_pointer_cast<KeyframeZipResourceItem>(back->second);
    UIControlMediator::resourcesComplete(dictionary);
}

// The clip is returned unchanged; this hook is used to create the two frame panels from the same
// library. Each has its own try block, so one that fails stays null and the other is still made.
std::shared_ptr<UIClip> InterviewMediator::controlClipBefore(std::shared_ptr<UIClip> clip,
                                                             UIResourceItem& item) {
    const auto& library = item.library();
    for (auto [name, panel] : {std::pair{TOP_PANEL, &_top}, std::pair{BOTTOM_PANEL, &_bottom}}) {
        try {
            *panel = library->createClip(name);
        } catch (const std::exception& error) {
            // The interview runs without that frame.
            Log::error(std::string("interview: no frame panel ") + name + ": " + error.what());
        }
    }
    return clip;
}

void InterviewMediator::controlClipAfter(const std::shared_ptr<UIClip>& clip) {
    if (_screenSize && _screenSize->uiScale()) {
        const auto& scale = *_screenSize->uiScale();
        clip->setScaleX(static_cast<float>(scale.scaleX()));
        clip->setScaleY(static_cast<float>(scale.scaleY()));
        // The frame panels take the horizontal scale as their vertical one. With scales of 1.5 and
        // 1.2 the main clip becomes 1.5 by 1.2, while the panels get a scaleY of 1.5.
        for (const auto& panel : {_top, _bottom})
            if (panel) panel->setScaleY(static_cast<float>(scale.scaleX()));
    }
    _view->updateView();
}

void InterviewMediator::initializeControl() {
    // Fails during set-up, since without this panel step() would use up the lines with nothing to
    // show them.
    if (!_view->dialogPanel()) throw platform::core::Error("interview: the clip has no dialog panel");
    _view->dialogPanel()->changeMsgText(monologue(_allLines));
}

void InterviewMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("btn_next_onClick", &InterviewMediator::btn_next_onClick);
    table.binding("btn_skip_onClick", &InterviewMediator::btn_skip_onClick);
    table.binding("main_panel_onClick", &InterviewMediator::main_panel_onClick);
}

void InterviewMediator::completed() {
    UIControlMediator::completed();
    // A missing movie or a failed load is logged and leaves _back null, and the view is still laid
    // out. An interview that names no background is not an error.
    if (_backItem && _backItem->library()) {
        if (_backItem->library()->library()->hasSymbol(BACK_MOVIE))
            _back = _backItem->library()->createMovie(BACK_MOVIE);
        else
            Log::error("interview " + _view->interview()->name() + ": the backdrop has no movie " +
                       BACK_MOVIE);
    } else if (_view->interview()->interviewAsset()->background()) {
        Log::error("interview " + _view->interview()->name() + ": the backdrop " +
                   *_view->interview()->interviewAsset()->background() + " did not load");
    }
    _backItem.reset();
    const float uiScaleX =
        _screenSize && _screenSize->uiScale() ? static_cast<float>(_screenSize->uiScale()->scaleX()) : 1.0f;
    const auto width = static_cast<float>(_screenSize ? _screenSize->currentScreenWidth() : 0);
    const auto height = static_cast<float>(_screenSize ? _screenSize->currentScreenHeight() : 0);
    // Called in every case, with a scale of 1 and a size of 0 by 0 when there is no screen size to
    // ask.
    _view->setBack(_back, _top, _bottom, uiScaleX, width, height);
}

void InterviewMediator::start() {
    // A repeated call does nothing. The first step waits until the panels have slid in.
    if (_started) return;
    _started = true;
    _view->animatePanel(true, _life.guard([this] { step(); }));
}

void InterviewMediator::step() {
    if (_ended) return;
    if (_audioPlayer) _audioPlayer->startPlayEffect(NEXT_SOUND);
    // A true result ends the step with the queue untouched, so a line with several pieces takes
    // several steps before the next one is pushed.
    if (_view->dialogPanel() && _view->dialogPanel()->readSentences(*_scene)) return;
    // The interview ends on the step after the last piece, not together with it, so the player
    // gets to read that piece.
    if (_lines.empty()) {
        hide();
        return;
    }
    // The line is held here and taken off the queue before the push, so it outlives the call and
    // scene listeners already find the queue moved on.
    const auto line = _lines.front();
    _lines.pop_front();
    _scene->push(_view->interview()->name(), *line);
}

void InterviewMediator::hide() {
    // While the panels are not shown nothing happens and _ended stays false, so a later call can
    // still end the interview.
    if (_ended || !_view->panelsShown()) return;
    // Set before the characters are removed, so that step() and a second hide() are refused from
    // here on, including during the slide out.
    _ended = true;
    _scene->removeAll();
    // The notice waits for the slide to finish. If the mediator is destroyed first, the guard
    // drops it.
    _view->animatePanel(false, _life.guard([this] { _ntfInterviewEnd->dispatch(_view->interview()); }));
}

void InterviewMediator::btn_next_onClick(UIButton*) {
    step();
}

void InterviewMediator::main_panel_onClick(UIButton*) {
    step();
}

void InterviewMediator::btn_skip_onClick(UIButton*) {
    if (_ended) return;
    hide();
    // hide() makes no sound itself; when the interview ends through step(), the sound has already
    // been played there.
    if (_audioPlayer) _audioPlayer->startPlayEffect(NEXT_SOUND);
}

// Returns null for an empty id or when there are no cases. The add, remove and move handlers then
// leave both panels alone, which keeps the two in step with each other.
std::shared_ptr<CharacterAsset> InterviewMediator::character(const std::string& id) const {
    return _cases && !id.empty() ? _cases->getCharacterAsset(id) : nullptr;
}

void InterviewMediator::onAddCharacter(const std::string& id, int order) {
    const auto speaker = character(id);
    if (!speaker) return;
    if (auto* panel = _view->charactersPanel()) panel->addCharacter(speaker, order);
    if (auto* panel = _view->dialogPanel()) panel->addCharacter(*speaker, order);
}

void InterviewMediator::onRemoveCharacter(const std::string& id, int order) {
    const auto speaker = character(id);
    if (!speaker) return;
    if (auto* panel = _view->charactersPanel()) panel->removeCharacter(speaker, order);
    if (auto* panel = _view->dialogPanel()) panel->removeCharacter(*speaker, order);
}

void InterviewMediator::onMoveCharacter(const std::string& id, int from, int to) {
    const auto speaker = character(id);
    if (!speaker) return;
    if (auto* panel = _view->charactersPanel()) panel->moveCharacter(speaker, from, to);
    if (auto* panel = _view->dialogPanel()) panel->moveCharacter(*speaker, from, to);
}

void InterviewMediator::onChangeCharacter(const std::optional<std::string>& id) {
    // Unlike the other handlers, this one passes a null speaker on to the characters panel, so a
    // change to nobody reaches it as well.
    const auto speaker = id ? character(*id) : nullptr;
    auto* characters = _view->charactersPanel();
    const CharacterPosition* position = characters ? characters->bringupCharacter(speaker) : nullptr;
    // The position is compared by address, so it must be the shared RIGHT object itself: RIGHT
    // selects the name position of order 0, any other position order 1. With no position the
    // active name stays as it was.
    if (position && _view->dialogPanel())
        _view->dialogPanel()->setIsActive(
            NamePosition::byOrder(position == &CharacterPosition::RIGHT ? 0 : 1));
}

void InterviewMediator::destroyControl() {
    // The loop goes over pointers to the members, so reset() clears the members themselves and not
    // copies. Panels that were never created are null and are not disposed.
    for (auto& panel : {&_top, &_bottom}) {
        if (*panel) (*panel)->dispose();
        panel->reset();
    }
    if (_back) _back->dispose();
    _back.reset();
    UIControlMediator::destroyControl();
}

void InterviewMediator::destroy() {
    // Ended first, so guarded callbacks still pending in the view or the scene no longer reach
    // this mediator while the rest is taken down.
    _life.end();
    _sceneSignals.clear();
    UIControlMediator::destroy();
}

}  // namespace game
