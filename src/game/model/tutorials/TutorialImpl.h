#pragma once

#include <memory>
#include <string>

#include "game/model/dataStorage/DataSource.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class ActorInjector;
class DataStorage;
class ITutorialLayer;
class NtfConditionTargetCLicked;
class NtfManualConditionTargetCLicked;
class NtfRequestFirstTimePlay;
class NtfResetTutorProgress;
class NtfSaveTutorState;
class NtfTutorialCompleted;
class NtfTutorialStepCompleted;
class NtfTutorialStepReady;
class PlayRoomInfo;
class PlayRoomProfile;
class TutorialAsset;
class TutorialStep;
class TutorialStepImpl;
class TutorTableRecord;

// A tutorial: its steps in configured order, and its progress in the table "tutor" (the
// saved step count, the step to resume at after a restart, and whether it completed).
// Only a completed step marked save-after-complete moves the saved count.
//
// A tutorial named like a play mode or an anomaly introduces that mode: once started it
// greets every room of that mode with its first step's dialog, and the first completed
// room of that mode completes it. Its steps are wired only by a manual run or a skip.
class TutorialImpl final : public Tutorial,
                           public DataSource,
                           public IActor,
                           public std::enable_shared_from_this<TutorialImpl> {
public:
    explicit TutorialImpl(std::shared_ptr<TutorialAsset> asset);
    ~TutorialImpl() override;

    void inject(platform::mvc::Injector& in);
    // Fetches the stored record, creating it (in the case "tutor_registered") when it is
    // missing, and takes the saved step count as the current index.
    void register_() override;
    // Stops listening to every notice.
    void remove() override;

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;

    const std::string& name() const override { return _name; }
    bool started() const override { return _started; }
    bool completed() const override;
    std::shared_ptr<TutorialStep> tutorialStep() const override;
    int steps() const override;
    void setSteps(int value);
    int currentStepIndex() const override { return _currentIndex; }
    void skipCurrentStep() override { skipCurrentStep(false); }
    // With `end` the whole tutorial completes; otherwise the current step does.
    void skipCurrentStep(bool end);
    void manualRunStep() override;

    // Starts the tutorial unless its record is completed.
    void start();
    const std::shared_ptr<TutorialAsset>& tutorialAsset() const { return _asset; }
    const std::shared_ptr<TutorialStepImpl>& currentStep() const { return _step; }
    // Introduces a play mode or an anomaly of that name.
    bool roomMode() const { return _roomMode; }

private:
    void nextStep();
    void onStepReady(const std::shared_ptr<TutorialStep>& step);
    void onClick(const std::string& id);
    void onStepCompleted();
    void dropStep();
    void completeTutorial();
    void onReset(const std::string& name);
    void onFirstTimePlay(const std::shared_ptr<PlayRoomInfo>& room);
    void onRoomSaved(const std::shared_ptr<PlayRoomProfile>& profile);
    void statisticsCase(const char* type, bool withStep) const;
    // Whether the step-ready notice wires this tutorial's steps.
    bool wiresSteps() const { return !_roomMode; }

    std::shared_ptr<TutorialAsset> _asset;
    std::string _name;
    bool _roomMode;
    int _currentIndex = 0;
    bool _justSaved = false;
    bool _started = false;
    bool _done = false;
    std::shared_ptr<TutorTableRecord> _record;
    std::shared_ptr<TutorialStepImpl> _step;
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<ActorInjector> _actors;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<ITutorialLayer> _layer;
    std::shared_ptr<NtfTutorialStepReady> _ntfStepReady;
    std::shared_ptr<NtfTutorialStepCompleted> _ntfStepCompleted;
    std::shared_ptr<NtfTutorialCompleted> _ntfCompleted;
    std::shared_ptr<NtfConditionTargetCLicked> _ntfClicked;
    std::shared_ptr<NtfManualConditionTargetCLicked> _ntfManualClicked;
    std::shared_ptr<NtfResetTutorProgress> _ntfReset;
    std::shared_ptr<NtfRequestFirstTimePlay> _ntfFirstTimePlay;
    std::shared_ptr<NtfSaveTutorState> _ntfSaveState;
    platform::mvc::ScopedConnection _stepReady;
    platform::mvc::ScopedConnection _reset;
    platform::mvc::ScopedConnection _firstTimePlay;
    platform::mvc::ScopedConnection _saveState;
    platform::mvc::ScopedConnection _clicked;
    platform::mvc::ScopedConnection _manualClicked;
    platform::mvc::ScopedConnection _stepDone;
};

}  // namespace game
