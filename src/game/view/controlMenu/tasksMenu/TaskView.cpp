/*
 * Holds a task with its display flags and keeps direct pointers to the named elements of its clip.
 * Until the clip arrives an invisible spacer takes up the height; setControlClip() then looks the
 * elements up, and the size is read from the image. The scroll effect changes alpha, scale and the
 * clip's position, and clearScrollEffect() brings all three back to rest.
 */
#include "game/view/controlMenu/tasksMenu/TaskView.h"

#include <algorithm>
#include <cmath>

#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "platform/display/Quad.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

// The asset is read from _task because the parameter has already been moved from. This relies on
// _task being declared before _taskAsset, as members are initialised in that order.
TaskView::TaskView(std::shared_ptr<IQuestTask> task, float baseScale, bool isSideQuest, bool isDailyQuest,
                   bool isCharacterQuest)
    : UIControlView(SOURCE, ITEM, true, false),
      _task(std::move(task)),
      _taskAsset(_task ? _task->taskAsset() : nullptr),
      _baseScale(baseScale),
      _isSideQuest(isSideQuest),
      _isDailyQuest(isDailyQuest),
      _isCharacterQuest(isCharacterQuest) {
    setName(windowName());
    // Holds the row open before the clip is there.
    auto spacer = std::make_shared<platform::display::Quad>(1, SPACER_HEIGHT * baseScale);
    // Takes the spacer's width away but leaves its height: at a base scale of 0.5 that is 70.6.
    spacer->setScaleX(0);
    spacer->setAlpha(0);
    spacer->setTouchable(false);
    addChild(spacer);
}

void TaskView::setControlClip(std::shared_ptr<UIClip> clip) {
    UIControlView::setControlClip(std::move(clip));
    // The pointers do not own their elements and are looked up anew on each call. An element that
    // is absent or of another class leaves null, which users of the getters have to test.
    UIClip* root = rootClip().get();
    _image = root ? root->getChildByName("image") : nullptr;
    _taskIcon = root ? dynamic_cast<DisplayObjectContainer*>(root->getChildByName("task_icon")) : nullptr;
    _timerClip = root ? root->getChildByName("timerClip") : nullptr;
    auto* timer = dynamic_cast<DisplayObjectContainer*>(_timerClip);
    _remainingTime =
        timer ? dynamic_cast<UITextField*>(timer->getChildByName("quest_remaining_time_txt")) : nullptr;
    // The time field may sit inside the timer clip or directly under the root; the timer clip is
    // tried first.
    if (!_remainingTime && root)
        _remainingTime = dynamic_cast<UITextField*>(root->getChildByName("quest_remaining_time_txt"));
    _timerText = root ? root->getChildByName("timer_text") : nullptr;
}

float TaskView::width() {
    return _image ? _image->width() : UIControlView::width();
}

float TaskView::height() {
    return _image ? _image->width() : TASK_VIEW_HEIGHT;
}

bool TaskView::activeTarget() const {
    // Looks at direct children only, so animations deeper in the clip do not count.
    for (const auto& child : children())
        if (dynamic_cast<const AnimatedWindowView*>(child.get())) return true;
    return false;
}

void TaskView::updateTop(float offset) {
    if (offset == 0) {
        clearScrollEffect();
        return;
    }
    const float shift = std::abs(offset);
    // Falls from 1 towards 0 as the tile leaves: an offset of -12.1 gives 0.9, moves the clip down
    // by 24.2 and, with a clip 200 wide, right by 20. Offsets beyond 121 in size would make it
    // negative.
    const float v = (TASK_VIEW_HEIGHT - shift) / TASK_VIEW_HEIGHT;
    setAlpha(v);
    setScale(v);
    if (UIClip* clip = rootClip().get()) {
        clip->setY(2 * shift);
        const float clipWidth = clip->width();
        clip->setX(clipWidth - clipWidth * v);
    }
}

void TaskView::updateBottom(float offset) {
    // Zero means at rest and is handled apart, since the formula below would give 0 and hide the
    // tile.
    if (offset == 0) {
        clearScrollEffect();
        return;
    }
    // Comes down to the offset's size divided by 121, capped at 1: -60.5 gives 0.5, and -121 or
    // further gives the full tile.
    const float v = std::min(1.f, 1 - (TASK_VIEW_HEIGHT - std::abs(offset)) / TASK_VIEW_HEIGHT);
    setAlpha(v);
    setScale(v);
    if (UIClip* clip = rootClip().get()) {
        const float clipWidth = clip->width();
        clip->setX(std::max(0.f, clipWidth - clipWidth * v));
    }
}

void TaskView::clearScrollEffect() {
    setAlpha(1);
    if (UIClip* clip = rootClip().get()) clip->setPosition(0, 0);
    setScale(_baseScale);
}

void TaskView::dispose() {
    // Cleared before the base class disposes of the tile, so that the getters return null
    // afterwards and not pointers to elements that may be gone.
    _image = nullptr;
    _taskIcon = nullptr;
    _timerClip = nullptr;
    _remainingTime = nullptr;
    _timerText = nullptr;
    UIControlView::dispose();
}

}  // namespace game
