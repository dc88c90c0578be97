/*
 * Runs one tutorial as a loop. nextStep() picks a step asset, builds the step and registers it as
 * an actor; the step's completion comes back to onStepCompleted(), which advances the index, saves
 * it if the step asks for that, and calls nextStep() again until completeTutorial() ends the run.
 * inject() must come first, then register_(), then start(), because the loop relies on the notices
 * and the stored record. Many calls here can lead back into this object, so state is set before
 * notices go out and local shared pointers hold what may be released.
 */
#include "game/model/tutorials/TutorialImpl.h"

#include "game/asset/common/tutorials/TutorialAsset.h"
#include "game/asset/common/tutorials/TutorialStepAsset.h"
#include "game/asset/common/tutorials/TutorialStepAssetList.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/TutorTableRecord.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/tutorials/ConditionBase.h"
#include "game/model/tutorials/ITutorialLayer.h"
#include "game/model/tutorials/TutorialDialogs.h"
#include "game/model/tutorials/TutorialStepImpl.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfManualConditionTargetCLicked.h"
#include "game/notify/NtfRequestFirstTimePlay.h"
#include "game/notify/NtfResetTutorProgress.h"
#include "game/notify/NtfSaveTutorState.h"
#include "game/notify/NtfTutorialCompleted.h"
#include "game/notify/NtfTutorialStepCompleted.h"
#include "game/notify/NtfTutorialStepReady.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/StaticConstSheet.h"
#include "game/utils/extensions/actor/ActorInjector.h"

namespace game {

namespace {

// A name found in either enum makes the tutorial a room-mode one, and onStepReady() then leaves
// its steps unwired.
bool isRoomModeName(const std::string& name) {
    return Enum::parse<RoomGameModeType>(name, nullptr) || Enum::parse<AnomalyStack>(name, nullptr);
}

// The room's mode name: its anomaly's when it has one, else its play mode's.
std::string modeName(const PlayRoomInfo& room) {
    if (room.anomaly()) return room.anomaly()->toString();
    return room.mode() ? room.mode()->toString() : std::string();
}

// Records of another type are left out, so the step indexes and the count in nextStep() refer to
// this filtered list and not to the raw asset list.
std::vector<std::shared_ptr<TutorialStepAsset>> stepAssets(const TutorialAsset& asset) {
    std::vector<std::shared_ptr<TutorialStepAsset>> out;
    if (!asset.tutorialSteps()) return out;
    for (const auto& record : asset.tutorialSteps()->list())
        if (auto step = std::dynamic_pointer_cast<TutorialStepAsset>(record)) out.push_back(step);
    return out;
}

}  // namespace

// The initializers build on each other: _name reads _asset and _roomMode reads _name, so the
// members must stay declared in that order. The asset must not be null; a missing id gives an
// empty name.
TutorialImpl::TutorialImpl(std::shared_ptr<TutorialAsset> asset)
    : _asset(std::move(asset)), _name(_asset->id().value_or("")), _roomMode(isRoomModeName(_name)) {}

// Others may still hold the step, so it is stopped explicitly instead of relying on its
// destructor.
TutorialImpl::~TutorialImpl() {
    if (_step) _step->removeStep();
}

void TutorialImpl::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_actors, _dataStorage, _ntfStepReady, _ntfStepCompleted, _ntfCompleted, _ntfClicked,
            _ntfManualClicked, _ntfReset, _ntfFirstTimePlay, _ntfSaveState);
    // The layer is optional, so its uses below test for null first.
    fillIfMapped(in, _layer);
}

const DataTableType& TutorialImpl::dataStorageTable() const {
    return DataTableType::TUTOR;
}

std::vector<platform::core::Value> TutorialImpl::dataStorageLocation() const {
    return {platform::core::Value(_name)};
}

void TutorialImpl::statisticsCase(const char* type, bool withStep) const {
    platform::core::Value args = platform::core::Value::object();
    args.set("tutor_id", _name);
    if (withStep) args.set("tutor_step_id", _currentIndex);
    const Statistics::Case logged(StatisticsEvent(type, args));
}

void TutorialImpl::register_() {
    _record = std::static_pointer_cast<TutorTableRecord>(_dataStorage->getRecord(*this));
    if (!_record->isExists()) {
        platform::core::Value args = platform::core::Value::object();
        args.set("tutor_id", _name);
        // A named local keeps the case alive until createRecord() has returned.
        const Statistics::Case registered(StatisticsEvent(StatisticsEventType::TUTOR_REGISTERED, args));
        _record->createRecord();
    }
    _currentIndex = _record->steps();
}

// The current step is left alone: completeTutorial() has dropped it by the time it calls this, and
// otherwise the destructor stops it.
void TutorialImpl::remove() {
    _stepReady.reset();
    _reset.reset();
    _firstTimePlay.reset();
    _saveState.reset();
    _clicked.reset();
    _manualClicked.reset();
    _stepDone.reset();
}

bool TutorialImpl::completed() const {
    return _record && _record->completed();
}

int TutorialImpl::steps() const {
    return _record ? _record->steps() : 0;
}

void TutorialImpl::setSteps(int value) {
    if (_record) _record->setSteps(value);
}

std::shared_ptr<TutorialStep> TutorialImpl::tutorialStep() const {
    return _step;
}

// A second call does nothing, so the notices are connected once. For a completed record it returns
// before _started is set, and started() stays false.
void TutorialImpl::start() {
    if (completed() || _started) return;
    _started = true;
    _stepReady = _ntfStepReady->add([this](const std::shared_ptr<TutorialStep>& step) { onStepReady(step); });
    _reset = _ntfReset->add([this](const std::string& name) { onReset(name); });
    _firstTimePlay =
        _ntfFirstTimePlay->add([this](const std::shared_ptr<PlayRoomInfo>& room) { onFirstTimePlay(room); });
    _saveState =
        _ntfSaveState->add([this](const std::shared_ptr<PlayRoomProfile>& profile) { onRoomSaved(profile); });
    // Must come last: a step whose screen is already current announces itself ready from its own
    // register_(), and onStepReady() has to be connected by then.
    nextStep();
}

void TutorialImpl::nextStep() {
    if (_done) return;
    const auto assets = stepAssets(*_asset);
    // The two numbers part when a step is not saved. With a saved count of 1 and an unsaved step 1
    // just finished, _currentIndex is 2 and step 2 runs, while a restart would resume at 1.
    const int index = _justSaved ? steps() : _currentIndex;
    const auto count = static_cast<int>(assets.size());
    // With three steps, indexes 0 to 2 run and 3 completes the tutorial; a saved count of 3
    // completes it too, whatever the index. An empty list completes at once, since 0 >= 0.
    if (steps() >= count || index >= count || index < 0) {
        completeTutorial();
        return;
    }
    // Set before registering, because onStepReady() compares the announced step with _step. The
    // local copy keeps the step alive through the call even if _step is replaced meanwhile.
    _step = std::make_shared<TutorialStepImpl>(assets[static_cast<size_t>(index)]);
    const auto step = _step;
    _actors->registerActor(step);
}

// The notice also carries the steps of other tutorials, hence the identity check. A step can be
// announced again after a deactivation; assigning the connections then replaces the earlier ones.
void TutorialImpl::onStepReady(const std::shared_ptr<TutorialStep>& step) {
    if (!wiresSteps() || !_step || step.get() != _step.get()) return;
    _clicked = _ntfClicked->add([this](const std::string& id) { onClick(id); });
    _stepDone = _step->stepCompleted().add([this] { onStepCompleted(); });
}

void TutorialImpl::onClick(const std::string& id) {
    if (_step && id == _step->condition()->conditionId()) _step->condition()->completeCondition();
}

void TutorialImpl::onStepCompleted() {
    // Dropping the step or completing the tutorial below may release the last other reference to
    // either object, so both are held until the end.
    const auto self = shared_from_this();
    const std::shared_ptr<TutorialStepImpl> step = _step;
    _stepDone.reset();
    // Sent before the index moves, so a listener that reads currentStepIndex() still gets the
    // finished step's index.
    _ntfStepCompleted->dispatch(step);
    if (_layer) _layer->clearAll();
    ++_currentIndex;
    _justSaved = step->tutorialStepAsset()->saveAfterComplete();
    if (_justSaved && steps() != _currentIndex) {
        platform::core::Value args = platform::core::Value::object();
        args.set("tutor_id", _name);
        args.set("tutor_step_id", _currentIndex);
        const Statistics::Case updated(StatisticsEvent(StatisticsEventType::TUTOR_UPDATE, args));
        _record->setSteps(_currentIndex);
    }
    // The index has already advanced, so finishing the first step (index 0) is logged as 1.
    if (_name != StaticConstSheet::PUZZLE_TUTOR)
        statisticsCase(StatisticsEventType::TUTORIAL_STEP_FINISHED, true);
    // The old step must go before nextStep() stores the new one in _step, or the new one would be
    // removed.
    dropStep();
    nextStep();
}

void TutorialImpl::dropStep() {
    _clicked.reset();
    _manualClicked.reset();
    // _step is emptied before removeStep() runs, so anything that call reaches finds no current
    // step.
    if (const auto step = std::exchange(_step, nullptr)) step->removeStep();
}

void TutorialImpl::completeTutorial() {
    if (_done) return;
    // Set first, so that a listener calling back in cannot complete the tutorial twice or start
    // another step through nextStep().
    _done = true;
    const auto self = shared_from_this();
    _stepDone.reset();
    platform::core::Value args = platform::core::Value::object();
    args.set("tutor_id", _name);
    {
        // The inner block keeps this case alive while the record is written and the completion
        // notice is dispatched.
        const Statistics::Case completedCase(StatisticsEvent(StatisticsEventType::TUTOR_COMPLETED, args));
        dropStep();
        _record->setCompleted(true);
        _ntfCompleted->dispatch(self);
    }
    remove();
}

void TutorialImpl::manualRunStep() {
    if (!_step) return;
    _manualClicked = _ntfManualClicked->addOnce([this](const std::string& id) { onClick(id); });
    // Connected before the run, since the step may complete while manualRun() is still on the
    // stack.
    _stepDone = _step->stepCompleted().add([this] { onStepCompleted(); });
    const auto step = _step;
    step->manualRun();
}

void TutorialImpl::skipCurrentStep(bool end) {
    if (end) {
        completeTutorial();
        return;
    }
    if (!_step) return;
    // The step may never have been announced, so its completion is wired here; otherwise the
    // tutorial would not hear it and would not move on.
    _stepDone = _step->stepCompleted().add([this] { onStepCompleted(); });
    const auto step = _step;
    step->condition()->completeCondition();
}

// The dropped step counts as removed, not completed: no step-completed notice goes out. The stored
// count is not written here.
void TutorialImpl::onReset(const std::string& name) {
    if (name != _name) return;
    _currentIndex = 0;
    dropStep();
    _stepDone.reset();
    nextStep();
}

// Greets with the first step's lines whatever the current index is, and only if that step has the
// opening line.
void TutorialImpl::onFirstTimePlay(const std::shared_ptr<PlayRoomInfo>& room) {
    if (completed() || !room || modeName(*room) != _name || !_layer) return;
    const auto assets = stepAssets(*_asset);
    if (assets.empty() || !TutorialDialogs::opensWithDialog(*assets.front())) return;
    _layer->openDialog(TutorialDialogs::lines(*assets.front()), "", nullptr);
}

// An anomaly takes precedence as in modeName(): a room with one completes the anomaly's tutorial,
// not the play mode's.
void TutorialImpl::onRoomSaved(const std::shared_ptr<PlayRoomProfile>& profile) {
    if (!profile) return;
    const std::string mode =
        profile->gameAnomaly() ? profile->gameAnomaly()->toString() : profile->gameMode().toString();
    if (mode == _name) completeTutorial();
}

}  // namespace game
