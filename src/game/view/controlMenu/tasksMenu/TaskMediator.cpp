/*
 * Drives one task tile from loading to teardown. inject() collects the models, resourceList() asks
 * for the icon picture with the base class's resources, and completed() then builds the marks, the
 * timer text and the listeners. The tile stays hidden until both mark animations have reported in
 * markLoaded(), which starts the slide-in; a visible mark then starts the bounce. Touches reach
 * tap() either through the tile's own listener or through a global tutorial point, and both go
 * through onTouch(). destroy() undoes this in a set order, because the callbacks and tweens refer
 * to the mediator and its view.
 */
#include "game/view/controlMenu/tasksMenu/TaskMediator.h"

#include <cmath>

#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/download/ImageResourceItem.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/binding/DatePropertyConverter.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "game/model/sideQuests/DailyQuestTimer.h"
#include "game/model/sideQuests/SideQuests.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/notify/NtfAnimateQuestIcon.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/utils/Links.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"
#include "game/view/controlMenu/tasksMenu/TaskView.h"
#include "game/view/windows/quest/QuestWindows.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::Point;
using platform::display::TouchPhase;

TaskMediator::TaskMediator() = default;

TaskMediator::~TaskMediator() = default;

// The four models fetched through hasMapping() are optional: each stays null when nothing is
// mapped, so later code must test it before use. The members passed to fill() are used without
// such a test.
void TaskMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _injector, _audio, _ntfAnimateQuestIcon);
    if (in.hasMapping<CaseProfile>()) _caseProfile = in.getInstance<CaseProfile>();
    if (in.hasMapping<SideQuests>()) _sideQuests = in.getInstance<SideQuests>();
    if (in.hasMapping<DailyQuestTimer>()) _dailyTimer = in.getInstance<DailyQuestTimer>();
    if (in.hasMapping<TutorialController>()) _tutorials = in.getInstance<TutorialController>();
    _questWindows = std::make_unique<QuestWindows>(in);
}

void TaskMediator::resourceList(std::vector<ResourceParam>& list) {
    UIControlMediator::resourceList(list);
    // With no task asset no picture is requested, _icon stays null, and completed() logs the
    // missing picture while the rest of the tile still works.
    if (const auto& task = _view->taskAsset())
        list.emplace_back(TaskPictures::tileIcon(*task, _view->isCharacterQuest()), ResourceType::IMAGE,
                          std::string(ICON_ALIAS));
}

void TaskMediator::resourcesComplete(const Items& dictionary) {
    // Stored before the base class continues, so that _icon is already set if that call leads on
    // to completed(), which reads it.
    if (const auto found = dictionary.find(ICON_ALIAS); found != dictionary.end()) _icon = found->second;
    UIControlMediator::resourcesComplete(dictionary);
}

void TaskMediator::completed() {
    UIControlMediator::completed();
    UIClip* clip = controlClip().get();
    // Without a clip nothing below is set up: no marks, no listeners and no timer text.
    if (!clip) return;
    _view->setHeight(clip->height());
    // Copies the vertical scale to the horizontal one, so that the tile keeps its proportions
    // after the height was set.
    _view->setScaleX(_view->scaleY());
    // Hidden here and shown again by markLoaded(), so the tile does not appear before both marks
    // are ready.
    _view->setVisible(false);

    _newMark = std::make_shared<AnimatedWindowView>(Links::QUEST_EXCLAMATION, true, _life.guard([this] {
        _newMarkLoaded = true;
        markLoaded();
    }));
    _doneMark = std::make_shared<AnimatedWindowView>(Links::QUEST_DONE_ICON, true, _life.guard([this] {
        _doneMarkLoaded = true;
        markLoaded();
    }));
    // Both marks stand at the tile's upper right corner.
    const float corner = _view->itemImage() ? _view->itemImage()->width() : TaskView::TASK_VIEW_WIDTH;
    for (const auto& mark : {_newMark, _doneMark}) {
        mark->setTouchable(false);
        mark->setVisible(false);
        // Without an image the corner is at 126, which puts both marks at (108, 18).
        mark->setPosition(corner - MARK_INSET, MARK_INSET);
        // The marks go into the clip and not directly into the view: activeTarget() and tap() take
        // an AnimatedWindowView among the view's own children for the tutorial's pointer, and
        // tap() would remove the marks with it.
        clip->addChild(mark);
    }

    if (_dailyTimer) {
        _remainingTime = _dailyTimer->propertyChangedSignal().add(_life.guard(
            [this](INotifyPropertyChanged*, const std::string& name, const platform::core::Value&) {
                if (name == DailyQuestTimer::REMAINING_TIME) showRemainingTime();
            }));
        // The signal only reports later changes, so the current value is written once by hand.
        showRemainingTime();
    }

    if (DisplayObject* timer = _view->timerClip()) timer->setVisible(false);
    if (DisplayObject* image = _view->itemImage()) image->setVisible(false);
    if (DisplayObject* text = _view->timerText()) text->setVisible(false);
    if (auto* icons = _view->taskIcon()) {
        // The cast gives null for a missing resource as well as for one of another kind, so both
        // cases end in the log line below, and the icon holder is shown empty.
        const auto* picture = dynamic_cast<const ImageResourceItem*>(_icon.get());
        if (picture && picture->texture())
            icons->addChild(std::make_shared<platform::display::Image>(picture->texture()));
        else
            platform::core::Log::error("TaskMediator: no icon picture for the tile of " +
                                       _view->windowName());
        icons->setVisible(true);
    }

    _animateQuestIcon = _ntfAnimateQuestIcon->add(_life.guard(
        [this](const std::shared_ptr<QuestAsset>& quest, int kind) { onAnimateQuestIcon(quest, kind); }));
    _globalPoint = _ntfSendGlobalTutorPoint->add(
        _life.guard([this](const std::shared_ptr<platform::display::TouchEvent>& event, const Point& point) {
            onGlobalPoint(event, point);
        }));
    _touch = _view->addScopedEventListener(
        platform::display::TouchEvent::TOUCH,
        _life.guard([this](platform::display::Event& event) { onTouch(event); }));
}

void TaskMediator::markLoaded() {
    // The two animations may finish in either order; the first one returns here and the second one
    // goes on.
    if (!_newMarkLoaded || !_doneMarkLoaded) return;
    _view->setVisible(true);
    showStep();
    if (DisplayObject* timer = _view->timerClip()) timer->setVisible(_view->isDailyQuest());
}

// Either model may report the task as completed, and a model that is not mapped counts as a no.
bool TaskMediator::taskCompleted() const {
    const auto& task = _view->taskAsset();
    return (_caseProfile && _caseProfile->taskIsCompleted(task)) ||
           (_sideQuests && _sideQuests->taskIsCompleted(task));
}

void TaskMediator::updateMarks() {
    if (_newMark) _newMark->setVisible(_view->task() && _view->task()->questTaskShowNew());
    if (_doneMark) _doneMark->setVisible(taskCompleted());
}

// Safe to call again: the marks are refreshed each time, but the slide starts only while _showMove
// is empty. The handle stays set after the slide has ended, until hideStep() or stopMoves() clears
// it.
void TaskMediator::showStep() {
    updateMarks();
    if (_showMove) return;
    // Read before the slide starts, so the choice to bounce at its end rests on the marks as they
    // are now. The sound instead checks the new mark again when the slide has finished.
    const bool marked = (_newMark && _newMark->visible()) || (_doneMark && _doneMark->visible());
    _showMove = TweenAnimationUtils::moveTo(_view, 0, _view->y(), MOVE_S, "easeOut");
    if (!marked) return;
    _showMove->setOnComplete(_life.guard([this] {
        // The bounce must wait for the end of the slide, because startBounce() takes the tile's
        // position at that moment as its resting place, and both tweens set x.
        startBounce();
        if (_newMark && _newMark->visible()) _audio->startPlayEffect(QUEST_START_SOUND);
    }));
}

void TaskMediator::hideStep() {
    // Clearing the handle lets a later showStep() start a new slide-in.
    _showMove.reset();
    if (_hideMove) TweenAnimationUtils::killTween(_hideMove);
    _hideMove = TweenAnimationUtils::moveTo(_view, HIDDEN_X, _view->y(), MOVE_S, "easeOut");
}

// Scale and position at the start are captured by value and each frame is computed from them, so
// repeated bounces do not add up small errors. The tween holds a bare pointer to the tile, which
// is why stopMoves() has to kill it before the view can go away.
void TaskMediator::startBounce() {
    if (_bounce) return;
    TaskView* tile = _view.get();
    const float base = tile->scaleY();
    const float x = tile->x();
    const float y = tile->y();
    const float halfWidth = tile->width() / 2;
    const float halfHeight = tile->height() / 2;
    // Up and back in one tween of both halves, then the pause, again and again.
    _bounce = std::make_shared<platform::display::Tween>(2 * BOUNCE_HALF_S);
    _bounce->animate([] { return 0.0; },
                     [tile, base, x, y, halfWidth, halfHeight](double value) {
                         // Turns progress from 0 to 1 into a rise and a fall: 0 gives 0, 0.25
                         // gives 0.5, 0.5 gives 1, and 1 gives 0 again. At the peak the scale is
                         // 1.15 times the base.
                         const float rise = 1 - std::abs(2 * static_cast<float>(value) - 1);
                         const float scale = base * (1 + (BOUNCE_SCALE - 1) * rise);
                         tile->setScale(scale);
                         // Moves the tile back by half of its growth, so that it swells about its
                         // centre. With a half width of 63 the peak shifts x by 0.15 * 63 = 9.45
                         // to the left.
                         tile->setX(x - (scale / base - 1) * halfWidth);
                         tile->setY(y - (scale / base - 1) * halfHeight);
                     },
                     1);
    _bounce->setRepeatCount(0);
    _bounce->setRepeatDelay(BOUNCE_PAUSE_S);
    TweenAnimationUtils::juggler().add(_bounce);
}

void TaskMediator::stopMoves() {
    // Walks over the addresses of the fields, so that reset() clears the members themselves and
    // not copies. Afterwards bouncing() is false and each move may start afresh.
    for (auto* tween : {&_showMove, &_hideMove, &_bounce}) {
        if (*tween) TweenAnimationUtils::killTween(*tween);
        tween->reset();
    }
}

void TaskMediator::onAnimateQuestIcon(const std::shared_ptr<QuestAsset>& quest, int kind) {
    const auto& task = _view->task();
    // The notification reaches this handler for other quests too; only the very same quest object
    // as the task's own is accepted.
    if (!task || !quest || task->questAsset() != quest) return;
    // Kind 1 slides the tile out, kind -1 clears the task's new state and with it the new mark,
    // and other values do nothing.
    if (kind == 1) {
        hideStep();
        updateMarks();
    } else if (kind == -1) {
        task->setQuestTaskShowNew(false);
        updateMarks();
    }
}

void TaskMediator::onTouch(platform::display::Event& event) {
    auto* touchEvent = dynamic_cast<platform::display::TouchEvent*>(&event);
    platform::display::Touch* touch = touchEvent ? touchEvent->getTouch(_view.get()) : nullptr;
    if (!touch) return;
    const Point at{touch->globalX(), touch->globalY()};
    switch (touch->phase()) {
        case TouchPhase::Began:
            _touchStart = at;
            break;
        case TouchPhase::Moved:
            ++_moves;
            break;
        case TouchPhase::Ended: {
            // A tap needs both conditions: the finger ends at most 20 from its start, and fewer
            // than 20 move events came in between. An offset of (12, 16) is exactly 20 and still
            // counts, while a 20th move event rules the tap out even if the finger returned.
            const bool near = std::hypot(at.x - _touchStart.x, at.y - _touchStart.y) <= TAP_DISTANCE;
            const bool still = _moves < TAP_MOVES;
            // Reset before tap(), so the next touch counts from zero whatever this one led to.
            _moves = 0;
            if (near && still) tap();
            break;
        }
        default:
            break;
    }
}

void TaskMediator::tap() {
    _ntfShowMeQuestPanel->dispatch(false);
    const std::string id = _view->tutorId();
    // The tutorial is told only when its pointer sits on this tile and this tile is its active
    // target. The quest window is opened below in either case.
    if (_view->activeTarget() && _tutorials && _tutorials->isActiveTutor() &&
        _tutorials->isActiveTarget(id)) {
        _ntfConditionTargetCLicked->dispatch(id);
        // Runs backwards because removing a child shifts the ones after it: taking out index 3
        // leaves 0 to 2 where they were.
        for (int i = _view->numChildren() - 1; i >= 0; --i) {
            const auto child = _view->getChildAt(i);
            if (dynamic_cast<AnimatedWindowView*>(child.get())) {
                _view->removeChild(child);
                child->dispose();
            }
        }
    }
    const auto& task = _view->taskAsset();
    std::shared_ptr<QuestAsset> quest;
    // The flag picks the one model that is asked; a side quest's task is not looked up in the case
    // profile, nor the other way round. An unmapped model gives no quest and ends in the log line.
    if (_view->isSideQuest())
        quest = _sideQuests ? _sideQuests->getQuestFromTask(task) : nullptr;
    else
        quest = _caseProfile ? _caseProfile->getQuestFromTask(task) : nullptr;
    if (!quest) {
        platform::core::Log::error("TaskMediator: the tile's task belongs to no running quest");
        return;
    }
    _questWindows->open(quest, false);
}

void TaskMediator::onGlobalPoint(const std::shared_ptr<platform::display::TouchEvent>& event,
                                 const Point& point) {
    UIClip* clip = controlClip().get();
    const std::string id = _view->tutorId();
    if (!clip || !_tutorials || !_tutorials->isActiveTutor() || !_tutorials->isActiveTarget(id)) return;
    const Point origin = clip->localToGlobal(Point{_view->x(), _view->y()});
    // All four edges count as inside: a clip 100 wide with its origin at x 50 accepts 50 to 150.
    const bool hit = point.x >= origin.x && point.x <= origin.x + clip->width() && point.y >= origin.y &&
                     point.y <= origin.y + clip->height();
    if (!hit) return;
    _ntfConditionTargetCLicked->dispatch(id);
    // The event takes the normal touch path, so only its Ended phase can become a tap. Without an
    // event just the tutorial is notified.
    if (event) onTouch(*event);
}

// Needs _dailyTimer to be set; both callers in completed() stand inside that check. A clip without
// the text field is left alone.
void TaskMediator::showRemainingTime() {
    if (UITextField* text = _view->remainingTimeText())
        text->setText(DatePropertyConverter().text(_dailyTimer->remainingTime()));
}

void TaskMediator::destroy() {
    // Comes first, before the fields that the guarded callbacks use are dropped.
    _life.renew();
    if (const auto& task = _view ? _view->task() : nullptr) task->setQuestTaskShowNew(false);
    // Runs while _view still holds the tile that the bounce tween points to.
    stopMoves();
    _animateQuestIcon.reset();
    _globalPoint.reset();
    _remainingTime.reset();
    _touch = {};
    _newMark.reset();
    _doneMark.reset();
    _icon.reset();
    UIControlMediator::destroy();
}

}  // namespace game
