#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/mvc/Signal.h"

namespace platform::runtime {
class EventLoop;
}

namespace game {

class BaseImageView;
class Buffs;
class CaseProfile;
class CurrentScreen;
class FriendsController;
class GameLocation;
class IQuestTask;
class ItemsController;
class NtfAnimateQuestIcon;
class NtfConditionTargetCLicked;
class NtfDeactivateStep;
class NtfGenerateDropItem;
class NtfInterviewEnd;
class NtfNotHOGRoomOpened;
class NtfQuestTaskCompleted;
class NtfRoomOpenedPowerUps;
class NtfShowMeHowHide;
class NtfShowMeHowRequested;
class NtfShowMeQuestPanel;
class NtfTutorialStepRequest;
class NtfUpdateMapPins;
class PlayRoomProfile;
class Quest;
class QuestAsset;
class QuestTaskAsset;
class QuestWindowView;
class SideQuests;
class SocialBuffs;
class UIButton;
class UserHealth;

// Fills the quest window: its texts, the row of its tasks with their progress, the row of
// its rewards and the one action button, whose state follows the quest: "begin" until the
// player starts it, "goto" (to the place of the next task), "complete" once every task is
// done. Completing through the window gives the rewards' pickups, tells the tasks menu and
// completes the case's running quests of that id.
class QuestWindowMediator : public BaseWindowMediator {
public:
    static inline const std::string BEGIN = "begin";
    static inline const std::string IN_PROGRESS = "goto";
    static inline const std::string COMPLETE = "complete";
    // In the local store "rur3": quest name -> whether the player started it here.
    static constexpr const char* STARTED_KEY = "_isStarted";
    static constexpr const char* EXP_IMAGE = "app:/common/items/drop_exp.png";
    static constexpr const char* NEW_QUEST_SOUND = "app:/common/sounds/sounds/NewQuest.mp3";
    static constexpr const char* BUTTON_ANIMATION = "app:/common/x1/quest_button.zip";
    static constexpr double GO_TO_DELAY_MS = 500;
    static constexpr size_t ARROWS_FROM = 5;
    static constexpr const char* PUZZLE_TUTOR = "puzzle_tutor";

    // "side_" for a repeated quest, else "".
    static std::string suffix(const QuestAsset& quest);
    // Where the quest's own texts are.
    static std::string textPath(const QuestAsset& quest);
    // The button's label key in `state`.
    static std::string buttonKey(const QuestAsset& quest, const std::string& state);

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

    const std::string& state() const { return _state; }

protected:
    void completed() override;

private:
    bool started() const;
    void setStarted(bool value);
    void setTexts();
    void updateView() override;
    void checkQuestState();
    void showPicture();
    void updateDropList();
    std::string updatedQuestText(std::string text) const;
    bool allTasksCompleted() const;
    bool questCompleted() const;
    bool questInProgress() const;
    bool taskCompleted(const std::shared_ptr<QuestTaskAsset>& task) const;
    std::shared_ptr<QuestTaskAsset> firstInProgressTask() const;
    std::shared_ptr<CaseProfile> caseProfile() const;
    void btn_quest_onClick(UIButton*);
    void btn_close_onClick(UIButton*);
    void onGoToClick();
    void checkRoom();
    void onCompleteClick();
    // Whether the puzzle tutorial, not yet begun, runs in place of the puzzle's window.
    bool puzzleTutorTakesOver();
    void openPuzzleWindow(const QuestTaskAsset& task);
    void pointLaboratoryAt(const QuestTaskAsset& task);
    // Completes each of `quests` that runs `quest`.
    static void completeRunning(const std::vector<std::shared_ptr<Quest>>& quests, const QuestAsset& quest);
    void tutorialStepIfNoWindow();

    std::shared_ptr<QuestWindowView> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<NtfQuestTaskCompleted> _ntfQuestTaskCompleted;
    std::shared_ptr<NtfAnimateQuestIcon> _ntfAnimateQuestIcon;
    std::shared_ptr<NtfShowMeHowRequested> _ntfShowMeHowRequested;
    std::shared_ptr<NtfShowMeHowHide> _ntfShowMeHowHide;
    std::shared_ptr<NtfRoomOpenedPowerUps> _ntfRoomOpenedPowerUps;
    std::shared_ptr<NtfNotHOGRoomOpened> _ntfNotHOGRoomOpened;
    std::shared_ptr<NtfGenerateDropItem> _ntfGenerateDropItem;
    std::shared_ptr<NtfUpdateMapPins> _ntfUpdateMapPins;
    std::shared_ptr<NtfTutorialStepRequest> _ntfTutorialStepRequest;
    std::shared_ptr<NtfDeactivateStep> _ntfDeactivateStep;
    std::shared_ptr<NtfShowMeQuestPanel> _ntfShowMeQuestPanel;
    std::shared_ptr<NtfInterviewEnd> _ntfInterviewEnd;
    std::shared_ptr<NtfConditionTargetCLicked> _ntfConditionTargetCLicked;
    // Not every context has them.
    std::shared_ptr<SideQuests> _sideQuests;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<UserHealth> _health;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<SocialBuffs> _socialBuffs;

    std::string _state = BEGIN;
    std::shared_ptr<BaseImageView> _picture;
    platform::mvc::ScopedConnection _taskCompleted;
};

}  // namespace game
