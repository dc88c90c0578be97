#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/tutorials/TutorialController.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class ActorInjector;
class CasesList;
class CommonAssets;
class EventStatus;
class EventType;
class NtfQuestStarted;
class NtfTutorialCompleted;
class NtfTutorialStepCompleted;
class NtfTutorialStepReady;
class NtfUserLevelChanged;
class TutorialImpl;
class UserLevel;

// The tutorials the player has not completed, in the configured order. Each starts when
// the player's current quest or level reaches its start threshold: only the start kinds
// "quest" (the threshold is a quest id) and "level" start anything. The controller also
// keeps what the step on screen is: an auto-run step (`active`) or a manual one.
class TutorialControllerImpl final : public TutorialController, public IService {
public:
    void inject(platform::mvc::Injector& in);
    // Builds the tutorials (once), listens, and checks the starts for the current quest of
    // the case and the current level.
    void register_() override;
    void remove() override;

    std::shared_ptr<Tutorial> getTutor(const std::string& name) const override;
    bool manualStepActive() const override { return _manualStepActive; }
    void setManualStepActive(bool value) { _manualStepActive = value; }
    bool isActiveTutor() const override { return _active; }
    bool active() const { return _active; }
    void setActive(bool value) { _active = value; }
    bool isActiveTarget(const std::string& id) const override;

    const std::vector<std::shared_ptr<TutorialImpl>>& tutorials() const { return _tutorials; }
    // Starts every unstarted tutorial of that start kind and status whose threshold the
    // value reaches.
    void checkStart(const EventType& kind, const EventStatus& status, const std::string& value);

private:
    std::vector<std::shared_ptr<TutorialImpl>> _tutorials;
    bool _active = false;
    bool _manualStepActive = false;
    std::shared_ptr<ActorInjector> _actors;
    std::shared_ptr<CommonAssets> _common;
    std::shared_ptr<CasesList> _cases;
    std::shared_ptr<UserLevel> _level;
    std::shared_ptr<NtfTutorialStepReady> _ntfStepReady;
    std::shared_ptr<NtfTutorialStepCompleted> _ntfStepCompleted;
    std::shared_ptr<NtfTutorialCompleted> _ntfCompleted;
    std::shared_ptr<NtfQuestStarted> _ntfQuestStarted;
    std::shared_ptr<NtfUserLevelChanged> _ntfLevelChanged;
    platform::mvc::ScopedConnection _stepReady;
    platform::mvc::ScopedConnection _stepCompleted;
    platform::mvc::ScopedConnection _completed;
    platform::mvc::ScopedConnection _questStarted;
    platform::mvc::ScopedConnection _levelChanged;
};

}  // namespace game
