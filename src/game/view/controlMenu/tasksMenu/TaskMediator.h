#pragma once

#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class Event;
class Texture;
class TouchEvent;
class Tween;
}  // namespace platform::display

namespace game {

class AnimatedWindowView;
class AudioPlayer;
class CaseProfile;
class DailyQuestTimer;
class NtfAnimateQuestIcon;
class QuestAsset;
class QuestWindows;
class ResourceItem;
class SideQuests;
class TaskView;
class TutorialController;

// Runs one task tile: loads its pack and its icon together, shows the new and done marks,
// moves the tile in and bounces it while a mark shows, keeps the daily timer's text, and
// opens the quest window of its quest on a tap. When it ends, the task's new mark is
// cleared, so that the mark shows on one tile only.
class TaskMediator : public UIControlMediator {
public:
    static constexpr double MOVE_S = 1.3;
    static constexpr float HIDDEN_X = -300;
    static constexpr int TAP_MOVES = 20;
    static constexpr float TAP_DISTANCE = 20;
    static constexpr float BOUNCE_SCALE = 1.15f;
    static constexpr double BOUNCE_HALF_S = 0.15;
    static constexpr double BOUNCE_PAUSE_S = 5;
    static constexpr const char* ICON_ALIAS = "image";
    // How far the marks' centres stand in from the tile's upper right corner.
    static constexpr float MARK_INSET = 18;
    static constexpr const char* QUEST_START_SOUND = "app:/common/sounds/sounds/QuestStart.mp3";

    TaskMediator();
    ~TaskMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    // None until made, each.
    AnimatedWindowView* newMark() const { return _newMark.get(); }
    AnimatedWindowView* doneMark() const { return _doneMark.get(); }
    bool bouncing() const { return _bounce != nullptr; }

protected:
    void completed() override;

private:
    void markLoaded();
    void updateMarks();
    void showStep();
    void hideStep();
    void startBounce();
    void stopMoves();
    void onAnimateQuestIcon(const std::shared_ptr<QuestAsset>& quest, int kind);
    void onTouch(platform::display::Event& event);
    void tap();
    void onGlobalPoint(const std::shared_ptr<platform::display::TouchEvent>& event,
                       const platform::display::Point& point);
    bool taskCompleted() const;
    void showRemainingTime();

    std::shared_ptr<TaskView> _view;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<NtfAnimateQuestIcon> _ntfAnimateQuestIcon;
    std::shared_ptr<CaseProfile> _caseProfile;
    std::shared_ptr<SideQuests> _sideQuests;
    std::shared_ptr<DailyQuestTimer> _dailyTimer;
    std::shared_ptr<TutorialController> _tutorials;
    std::unique_ptr<QuestWindows> _questWindows;

    std::shared_ptr<ResourceItem> _icon;
    std::shared_ptr<AnimatedWindowView> _newMark;
    std::shared_ptr<AnimatedWindowView> _doneMark;
    bool _newMarkLoaded = false;
    bool _doneMarkLoaded = false;
    std::shared_ptr<platform::display::Tween> _showMove;
    std::shared_ptr<platform::display::Tween> _hideMove;
    std::shared_ptr<platform::display::Tween> _bounce;
    platform::display::Point _touchStart;
    int _moves = 0;

    platform::mvc::ScopedConnection _animateQuestIcon;
    platform::mvc::ScopedConnection _globalPoint;
    platform::mvc::ScopedConnection _remainingTime;
    platform::display::ScopedEventListener _touch;
    platform::core::Liveness _life;
};

}  // namespace game
