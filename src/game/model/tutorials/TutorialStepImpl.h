#pragma once

#include <memory>
#include <string>

#include "game/model/tutorials/TutorialStep.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class ConditionBase;
class CurrentScreen;
class ITutorialLayer;
class NtfDeactivateStep;
class NtfPlayRoomClosed;
class NtfTutorialStepReady;
class NtfTutorialStepRequest;
class TutorialStepAsset;
class WindowsList;

// A step of a tutorial. It waits until its place is current (a screen, or a window on
// top), is then announced ready and stays in action until its condition completes, or
// until a deactivation sends it back to waiting; the next step request shows it again.
// Auto-run steps come up by themselves; the others only through a manual run. A step of
// the room screen leaves action with its room, so that its lesson is not left over the
// next screen; the next room's step request shows it again.
class TutorialStepImpl final : public TutorialStep,
                               public IActor,
                               public std::enable_shared_from_this<TutorialStepImpl> {
public:
    static constexpr const char* SCREEN = "screen";

    explicit TutorialStepImpl(std::shared_ptr<TutorialStepAsset> asset);
    ~TutorialStepImpl() override;

    void inject(platform::mvc::Injector& in);
    // Builds the condition from the first completion state and starts it, listens to step
    // requests and deactivations, and comes up at once when its screen is current.
    void register_() override;
    void remove() override { removeStep(); }

    bool lockScreen() const override;
    std::string locationId() const override;
    std::string conditionType() const override;

    // Comes up when its place is current (open windows do not matter for a screen).
    void manualRun();
    // Stops the condition and the listening; the step is no longer in action.
    void removeStep();

    // Fires once, when the condition completes.
    platform::mvc::Signal<>& stepCompleted() { return _stepCompleted; }
    const std::shared_ptr<TutorialStepAsset>& tutorialStepAsset() const { return _asset; }
    const std::shared_ptr<ConditionBase>& condition() const { return _condition; }
    // The step's id: the tutorial id, "_" and the step's own id.
    std::string id() const;
    bool autoRun() const;
    int exposition() const;
    bool stepInAction() const { return _inAction; }
    void setStepInAction(bool value) { _inAction = value; }

private:
    void onStepRequest();
    void onDeactivate();
    void onConditionComplete();
    bool screenIsCurrent() const;
    bool windowOnTop() const;
    bool windowOpen() const;
    void announceReady();
    void stopListening();

    std::shared_ptr<TutorialStepAsset> _asset;
    std::shared_ptr<ConditionBase> _condition;
    bool _inAction = false;
    platform::mvc::Signal<> _stepCompleted;
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<NtfTutorialStepReady> _ntfReady;
    std::shared_ptr<NtfTutorialStepRequest> _ntfRequest;
    std::shared_ptr<NtfDeactivateStep> _ntfDeactivate;
    std::shared_ptr<NtfPlayRoomClosed> _ntfRoomClosed;
    std::shared_ptr<CurrentScreen> _screen;
    std::shared_ptr<WindowsList> _windows;
    // The layer shows this step's view, which holds the step: held weakly, or the two would
    // keep each other (and the whole run with them) after the run's end.
    std::weak_ptr<ITutorialLayer> _layer;
    platform::mvc::ScopedConnection _conditionDone;
    platform::mvc::ScopedConnection _requested;
    platform::mvc::ScopedConnection _deactivated;
    platform::mvc::ScopedConnection _roomClosed;
};

}  // namespace game
