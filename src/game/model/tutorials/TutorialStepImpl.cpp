/*
 * Turns a completion condition into a step that is shown at the right place. register_() starts
 * the condition and the listening, announceReady() puts the step in action, and
 * onConditionComplete() stops everything and fires stepCompleted(), which the tutorial waits for.
 * _inAction keeps a shown step from being announced twice. inject() must precede register_(),
 * which hands the stored injector on to the condition.
 */
#include "game/model/tutorials/TutorialStepImpl.h"

#include "game/asset/common/tutorials/CompletionStateAsset.h"
#include "game/asset/common/tutorials/ConditionAsset.h"
#include "game/asset/common/tutorials/TutorialStepAsset.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/tutorials/ConditionBase.h"
#include "game/model/tutorials/ConditionType.h"
#include "game/model/tutorials/ITutorialLayer.h"
#include "game/model/windows/IWindow.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfTutorialStepReady.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/utils/FillIfMapped.h"
#include "platform/core/Error.h"

namespace game {

// Only the first completion state is used. A step without one, or whose first state has no
// condition, throws, so a constructed step can use _condition unchecked.
TutorialStepImpl::TutorialStepImpl(std::shared_ptr<TutorialStepAsset> asset) : _asset(std::move(asset)) {
    const auto states = _asset->completionSteps() ? _asset->completionSteps()->list()
                                                  : std::vector<std::shared_ptr<AssetItem>>{};
    const auto state =
        states.empty() ? nullptr : std::dynamic_pointer_cast<CompletionStateAsset>(states.front());
    if (!state || !state->conditionAsset())
        throw platform::core::Error("tutorial step " + _asset->id().value_or("") +
                                    " has no completion state");
    _condition =
        state->conditionAsset()->type().createCondition(state->conditionAsset(), state->higliteAsset());
}

// The condition may have been disposed already by removeStep() or onConditionComplete(), so its
// dispose() has to bear repeated calls.
TutorialStepImpl::~TutorialStepImpl() {
    if (_condition) _condition->dispose();
}

void TutorialStepImpl::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_ntfReady, _ntfRequest, _ntfDeactivate, _screen);
    fillIfMapped(in, _windows);
    std::shared_ptr<ITutorialLayer> layer;
    fillIfMapped(in, layer);
    _layer = layer;
    fillIfMapped(in, _ntfRoomClosed);
}

void TutorialStepImpl::register_() {
    // Connected before the condition is injected, because it may complete during that call. The
    // check below then returns, or a finished step would start listening again.
    _conditionDone = _condition->completeSignal().addOnce([this] { onConditionComplete(); });
    _condition->inject(*_injector);
    if (_condition->completed()) return;
    _requested = _ntfRequest->add([this] { onStepRequest(); });
    _deactivated = _ntfDeactivate->add([this] { onDeactivate(); });
    if (_ntfRoomClosed && _condition->locationId() == LocationType::PLAY_ROOM.toString())
        _roomClosed = _ntfRoomClosed->add([this](const std::shared_ptr<PlayRoomInfo>&) {
            if (_inAction) onDeactivate();
        });
    // Only a screen step is tried at once; a window step waits for a step request.
    if (autoRun() && _condition->locationType() == SCREEN && screenIsCurrent() && !_inAction) announceReady();
}

bool TutorialStepImpl::lockScreen() const {
    return _asset->lockScreen();
}

std::string TutorialStepImpl::locationId() const {
    return _condition->locationId();
}

std::string TutorialStepImpl::conditionType() const {
    return _condition->typeID();
}

std::string TutorialStepImpl::id() const {
    return _asset->id().value_or("");
}

bool TutorialStepImpl::autoRun() const {
    return _asset->autoRun();
}

int TutorialStepImpl::exposition() const {
    return _asset->exposition();
}

bool TutorialStepImpl::screenIsCurrent() const {
    return _screen->locationType().toString() == _condition->locationId();
}

bool TutorialStepImpl::windowOpen() const {
    return _windows && _windows->topWindow();
}

bool TutorialStepImpl::windowOnTop() const {
    const auto top = _windows ? _windows->topWindow() : nullptr;
    return top && top->windowName() == _condition->locationId();
}

void TutorialStepImpl::announceReady() {
    // Set before the dispatch, so a step request raised by a listener does not announce the step
    // again.
    _inAction = true;
    _ntfReady->dispatch(shared_from_this());
}

// A screen step also needs every window closed, while a window step needs its own window on top.
void TutorialStepImpl::onStepRequest() {
    if (!autoRun() || _inAction) return;
    if (_condition->locationType() == SCREEN) {
        if (!windowOpen() && screenIsCurrent()) announceReady();
    } else if (windowOnTop()) {
        announceReady();
    }
}

void TutorialStepImpl::manualRun() {
    if (autoRun() || _inAction) return;
    if (_condition->locationType() == SCREEN ? screenIsCurrent() : windowOnTop()) announceReady();
}

// The connections stay, so a later step request can announce the step again.
void TutorialStepImpl::onDeactivate() {
    _inAction = false;
    if (const auto layer = _layer.lock()) layer->clearAll();
}

void TutorialStepImpl::stopListening() {
    _requested.reset();
    _deactivated.reset();
    _roomClosed.reset();
    _inAction = false;
}

void TutorialStepImpl::onConditionComplete() {
    // Listeners of stepCompleted() may drop the step, and its signal with it, during the dispatch.
    // Listening stops first, so the finished step no longer reacts when the next one starts.
    const auto self = shared_from_this();
    _condition->dispose();
    stopListening();
    _stepCompleted.dispatch();
}

void TutorialStepImpl::removeStep() {
    // Cut first, so that disposing the condition cannot be reported as a completion.
    _conditionDone.reset();
    _condition->dispose();
    stopListening();
}

}  // namespace game
