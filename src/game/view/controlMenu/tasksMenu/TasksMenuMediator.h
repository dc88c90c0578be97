#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class LayoutGroup;
class ScrollContainer;
}  // namespace platform::controls
namespace platform::display {
class DelayedCall;
class NativeStage;
class Tween;
}  // namespace platform::display
namespace platform::core {
class Value;
}

namespace game {

class AnimatedWindowView;
class AudioPlayer;
class CaseProfile;
class CurrentScreen;
class EffectsLayer;
class IQuestTask;
class NtfQuestCompleted;
class NtfQuestStarted;
class NtfQuestTaskCompleted;
class NtfShowMeHowHide;
class NtfSnetchenItemPurchased;
class QuestAsset;
class QuestWindows;
class ScreenSidePanel;
class ShowMeHowState;
class SideQuests;
class TaskView;
class TasksMenuView;
class TutorialController;
class UIButton;
class WindowsList;

// Runs the tasks menu: places it under the top panel, fills its column with one tile per
// running quest (story first, then the side quests), scrolls it by whole rows with the
// edge effect and the arrow buttons, points the player at the tile to take up next with
// the yellow guide arrow (and the blue one at a side quest not yet begun), answers the
// tutorial's pointer request for the first tile, and opens the quest window of every
// quest whose tasks are all done.
class TasksMenuMediator : public UIControlMediator {
public:
    static constexpr float SCROLL_STEP = 130;
    static constexpr int VISIBLE_TILES = 3;
    static constexpr double SNAP_S = 0.1;
    static constexpr double BUTTON_MOVE_S = 0.3;
    static constexpr float BUTTON_EDGE = 5;
    // How far above the scroll position a tile may start and still count as in view.
    static constexpr float IN_VIEW_SLACK = 2;
    static constexpr double ARROW_DELAY_S = 2;
    static constexpr double ARROW_FADE_S = 1;
    static constexpr double BLUE_ARROW_ATTACH_S = 0.25;
    static constexpr double TUTOR_POINTER_S = 0.6;
    static constexpr const char* SCROLL_SOUND = "app:/common/sounds/sounds/ScrollList.mp3";
    static constexpr const char* CLICK_SOUND = "app:/common/sounds/sounds/Click.mp3";
    // The local store's record of the quests whose begin button was pressed.
    static constexpr const char* STORE_STARTED = "_isStarted";

    TasksMenuMediator();
    ~TasksMenuMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    // Builds the column again; the argument is not used.
    void updateTasksPanel(const platform::core::Value* = nullptr);

    // None before the clip.
    platform::controls::LayoutGroup* column() const { return _column.get(); }
    std::vector<TaskView*> tiles() const;
    // None while not pointed at / not shown, each.
    TaskView* yellowTarget() const { return _yellowTarget.get(); }
    TaskView* blueTarget() const { return _blueTarget.get(); }
    AnimatedWindowView* yellowArrow() const { return _yellowArrow.get(); }
    AnimatedWindowView* blueArrow() const { return _blueArrow.get(); }

    void button_up_onClick(UIButton*);
    void button_down_onClick(UIButton*);

    // The edge effect for the present scroll position.
    void updateTaskView();
    // The edge effect of a column scrolled to `position`: the row it scrolls into fades at
    // the top, the row three below it grows at the bottom, the others are plain.
    static void updateTaskView(const std::vector<TaskView*>& tiles, float position);

protected:
    void completed() override;

private:
    platform::controls::ScrollContainer* scroll() const;
    void place(ScreenSidePanel* topPanel);
    void placeForOrientation(const std::string& orientation);
    void addTile(const std::shared_ptr<IQuestTask>& task, bool side, bool daily, bool character);
    void clearColumn();
    void checkQuest();
    void openWhenDone(const std::shared_ptr<QuestAsset>& quest);
    void changeDesiredIcon();
    bool tutorialGatesClose() const;
    bool tutorRunning(const std::string& name) const;
    bool questStarted(const QuestAsset& quest) const;
    bool windowOpen() const;
    void showArrows();
    void placeArrow(AnimatedWindowView& arrow, TaskView& target);
    void removeArrows();
    void removeYellowArrow();
    void removeBlueArrow();
    void onShowMeQuestPanel(bool show);
    void showAndHideArrows();
    void moveBy(float rows);
    void onScrollStart();
    void onScrollComplete();
    void onPointerRequest(const platform::core::Value& ids);

    std::shared_ptr<CaseProfile> caseProfile() const;
    std::shared_ptr<SideQuests> sideQuests() const;

    std::shared_ptr<TasksMenuView> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<NtfQuestStarted> _ntfQuestStarted;
    std::shared_ptr<NtfQuestCompleted> _ntfQuestCompleted;
    std::shared_ptr<NtfSnetchenItemPurchased> _ntfSnetchenItemPurchased;
    std::shared_ptr<NtfQuestTaskCompleted> _ntfQuestTaskCompleted;
    std::shared_ptr<NtfShowMeHowHide> _ntfShowMeHowHide;
    std::shared_ptr<platform::display::NativeStage> _nativeStage;
    std::shared_ptr<EffectsLayer> _effectsLayer;
    std::shared_ptr<TutorialController> _tutorials;
    std::shared_ptr<QuestWindows> _questWindows;
    std::shared_ptr<ShowMeHowState> _showMeHowState;

    std::shared_ptr<platform::controls::LayoutGroup> _column;
    bool _scrolls = false;
    std::shared_ptr<TaskView> _yellowTarget;
    std::shared_ptr<TaskView> _blueTarget;
    std::shared_ptr<AnimatedWindowView> _yellowArrow;
    std::shared_ptr<AnimatedWindowView> _blueArrow;
    std::shared_ptr<platform::display::Tween> _yellowFade;
    std::shared_ptr<platform::display::Tween> _blueFade;
    std::shared_ptr<platform::display::DelayedCall> _blueAttach;
    std::shared_ptr<platform::display::DelayedCall> _pointerCall;

    platform::mvc::ScopedConnection _showMeQuestPanel;
    platform::mvc::ScopedConnection _showMeHowHide;
    platform::mvc::ScopedConnection _pointerRequest;
    platform::mvc::ScopedConnection _topMenuChanged;
    platform::mvc::ScopedConnection _questStarted;
    platform::mvc::ScopedConnection _questCompleted;
    platform::mvc::ScopedConnection _snetchenPurchased;
    platform::mvc::ScopedConnection _taskCompleted;
    platform::display::ScopedEventListener _orientation;
    platform::display::ScopedEventListener _scrollStart;
    platform::display::ScopedEventListener _scrolling;
    platform::display::ScopedEventListener _scrollComplete;
    platform::display::ScopedEventListener _areaTouch;
    platform::core::Liveness _life;
};

}  // namespace game
