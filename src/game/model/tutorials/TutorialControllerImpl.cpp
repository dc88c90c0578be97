/*
 * Builds the tutorials from the configured records and starts them as quests and levels are
 * reached. inject must run before register_, which fills the list, connects the signals and then
 * checks the current quest and level. Quest and level signals lead through checkStart to a
 * tutorial's start, step signals set the two flags, and the completed signal takes a tutorial off
 * the list.
 */
#include "game/model/tutorials/TutorialControllerImpl.h"

#include <algorithm>
#include <charconv>

#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/tutorials/TutorialAsset.h"
#include "game/asset/common/tutorials/TutorialAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CasesList.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/tutorials/ConditionBase.h"
#include "game/model/tutorials/TutorialImpl.h"
#include "game/model/tutorials/TutorialStepImpl.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/notify/NtfTutorialCompleted.h"
#include "game/notify/NtfTutorialStepCompleted.h"
#include "game/notify/NtfTutorialStepReady.h"
#include "game/notify/NtfUserLevelChanged.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/NewMath.h"
#include "game/utils/extensions/actor/ActorInjector.h"

namespace game {

namespace {

// The threshold: the start value's part before the first ":".
std::string threshold(const TutorialAsset& asset) {
    const auto& value = asset.eventParams().targetID();
    const std::string text = value ? *value : TutorialAsset::DEFAULT_TRIGGER_VALUE;
    // "7:2" gives "7"; without a colon find returns npos and substr keeps the whole text.
    return text.substr(0, text.find(':'));
}

// A whole number read from the text; 0 for a text that is not one.
int wholeNumber(const std::string& text) {
    int value = 0;
    // Reading stops at the first character that is not a digit: "12a" gives 12, while "a12" or a
    // number too large for int gives 0.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

}  // namespace

void TutorialControllerImpl::inject(platform::mvc::Injector& in) {
    in.fill(_actors, _ntfStepReady, _ntfStepCompleted, _ntfCompleted, _ntfQuestStarted, _ntfLevelChanged);
    fillIfMapped(in, _common);
    fillIfMapped(in, _cases);
    fillIfMapped(in, _level);
}

void TutorialControllerImpl::register_() {
    if (!_tutorials.empty()) return;
    const auto list = _common ? _common->tutorialAssetList() : nullptr;
    if (list) {
        for (const auto& record : list->list()) {
            const auto asset = std::dynamic_pointer_cast<TutorialAsset>(record);
            if (!asset) continue;
            const auto tutorial = std::make_shared<TutorialImpl>(asset);
            // Registered before completed() is asked; a tutorial that is already done is removed
            // again and stays off the list.
            _actors->registerActor(tutorial);
            if (tutorial->completed())
                tutorial->remove();
            else
                _tutorials.push_back(tutorial);
        }
    }
    _stepReady = _ntfStepReady->add([this](const std::shared_ptr<TutorialStep>& step) {
        const auto* concrete = dynamic_cast<const TutorialStepImpl*>(step.get());
        // A step of another class, or a null one, counts as auto-run. Exactly one of the two flags
        // is true afterwards.
        const bool autoRun = !concrete || concrete->autoRun();
        _manualStepActive = !autoRun;
        _active = autoRun;
    });
    _stepCompleted = _ntfStepCompleted->add([this](const std::shared_ptr<TutorialStep>&) {
        _active = false;
        _manualStepActive = false;
    });
    _completed = _ntfCompleted->add([this](const std::shared_ptr<Tutorial>& tutorial) {
        // Compared by address, as the signal carries the Tutorial interface and the list holds
        // TutorialImpl.
        std::erase_if(_tutorials, [&](const auto& listed) { return listed.get() == tutorial.get(); });
    });
    _questStarted = _ntfQuestStarted->add([this](const std::shared_ptr<Quest>& quest) {
        if (quest && quest->questAsset())
            checkStart(EventType::QUEST, EventStatus::STARTED, quest->questAsset()->id().value_or(""));
    });
    _levelChanged = _ntfLevelChanged->add([this](const std::shared_ptr<UserLevel>& level) {
        if (level) checkStart(EventType::LEVEL, EventStatus::STARTED, std::to_string(level->level()));
    });
    // The present state is checked once the listeners are connected, so a tutorial that completes
    // during its start here still leaves the list.
    const auto caseProfile = _cases ? _cases->currentCase() : nullptr;
    const auto quest = caseProfile ? caseProfile->getQuest() : nullptr;
    if (quest && quest->questAsset())
        checkStart(EventType::QUEST, EventStatus::STARTED, quest->questAsset()->id().value_or(""));
    if (_level) checkStart(EventType::LEVEL, EventStatus::STARTED, std::to_string(_level->level()));
}

void TutorialControllerImpl::remove() {
    // The connections go first: a completion announced while the tutorials are being removed would
    // otherwise erase from the list that the loop below walks.
    _stepReady.reset();
    _stepCompleted.reset();
    _completed.reset();
    _questStarted.reset();
    _levelChanged.reset();
    for (const auto& tutorial : _tutorials) tutorial->remove();
}

void TutorialControllerImpl::checkStart(const EventType& kind, const EventStatus& status,
                                        const std::string& value) {
    // A copy: a start may complete a tutorial, which leaves the list.
    const auto tutorials = _tutorials;
    for (const auto& tutorial : tutorials) {
        const auto& params = tutorial->tutorialAsset()->eventParams();
        if (tutorial->started() || !(params.event() == kind) || !(params.status() == status)) continue;
        const std::string limit = threshold(*tutorial->tutorialAsset());
        if (kind == EventType::QUEST) {
            // An equal quest id starts the tutorial too; only a result below 0 holds it back.
            if (NewMath::compareQuestsId(value, limit) < 0) continue;
        } else if (kind == EventType::LEVEL) {
            // Compared as numbers, not as text: level 10 reaches the threshold 9, although "10"
            // sorts before "9". A threshold that is not a number counts as 0.
            if (wholeNumber(limit) > wholeNumber(value)) continue;
        } else {
            // A matching start of another kind has no threshold rule here and starts nothing.
            continue;
        }
        tutorial->start();
    }
}

std::shared_ptr<Tutorial> TutorialControllerImpl::getTutor(const std::string& name) const {
    // completed() is asked as well because a tutorial stays listed until the completed signal is
    // handled.
    for (const auto& tutorial : _tutorials)
        if (tutorial->name() == name && !tutorial->completed()) return tutorial;
    return nullptr;
}

bool TutorialControllerImpl::isActiveTarget(const std::string& id) const {
    for (const auto& tutorial : _tutorials) {
        const auto& step = tutorial->currentStep();
        // The current step of every listed tutorial is looked at, without asking the two flags or
        // whether the tutorial has started; one with no step or no condition is passed over.
        if (step && step->condition() && step->condition()->conditionId() == id) return true;
    }
    return false;
}

}  // namespace game
