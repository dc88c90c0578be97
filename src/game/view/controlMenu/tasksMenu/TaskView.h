#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class IQuestTask;
class QuestTaskAsset;
class UITextField;

// One tile of the tasks menu: a task of a running quest with the icon of its kind, the
// new and done marks and, for a daily quest, the time left until the daily reset. The
// item "task_tile" of the map's UI pack, loaded in the background, one clip per tile.
// Before its clip it measures TASK_VIEW_HEIGHT; then a square of its "image" element's
// width. The menu drives its edge effect while the column scrolls.
class TaskView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_map_ui.zip";
    static constexpr const char* ITEM = "task_tile";
    static constexpr float TASK_VIEW_WIDTH = 126;
    static constexpr float TASK_VIEW_HEIGHT = 121;
    // The height of the spacer before the clip, at the base scale.
    static constexpr float SPACER_HEIGHT = 141.2f;
    static constexpr const char* TUTOR_TARGET_ID = "taskButton";

    TaskView(std::shared_ptr<IQuestTask> task, float baseScale, bool isSideQuest = false,
             bool isDailyQuest = false, bool isCharacterQuest = false);

    void setControlClip(std::shared_ptr<UIClip> clip) override;

    const std::shared_ptr<IQuestTask>& task() const { return _task; }
    const std::shared_ptr<QuestTaskAsset>& taskAsset() const { return _taskAsset; }
    bool isSideQuest() const { return _isSideQuest; }
    bool isDailyQuest() const { return _isDailyQuest; }
    bool isCharacterQuest() const { return _isCharacterQuest; }
    float baseScale() const { return _baseScale; }

    // None before the clip, each.
    platform::display::DisplayObject* itemImage() const { return _image; }
    platform::display::DisplayObjectContainer* taskIcon() const { return _taskIcon; }
    platform::display::DisplayObject* timerClip() const { return _timerClip; }
    UITextField* remainingTimeText() const { return _remainingTime; }
    platform::display::DisplayObject* timerText() const { return _timerText; }

    float width() override;
    float height() override;

    std::string tutorTargetId() const { return TUTOR_TARGET_ID; }
    // The window name, "#" and the target id.
    std::string tutorId() const { return windowName() + "#" + TUTOR_TARGET_ID; }
    // Whether the tutorial's pointer (an animation holder) is among the tile's children.
    bool activeTarget() const;

    // The edge effect, for an offset of 0 or below: fading and shrinking towards the top
    // edge, growing from the bottom edge, and back to the plain tile.
    void updateTop(float offset);
    void updateBottom(float offset);
    void clearScrollEffect();

    void dispose() override;

private:
    std::shared_ptr<IQuestTask> _task;
    std::shared_ptr<QuestTaskAsset> _taskAsset;
    float _baseScale;
    bool _isSideQuest;
    bool _isDailyQuest;
    bool _isCharacterQuest;
    platform::display::DisplayObject* _image = nullptr;
    platform::display::DisplayObjectContainer* _taskIcon = nullptr;
    platform::display::DisplayObject* _timerClip = nullptr;
    UITextField* _remainingTime = nullptr;
    platform::display::DisplayObject* _timerText = nullptr;
};

}  // namespace game
