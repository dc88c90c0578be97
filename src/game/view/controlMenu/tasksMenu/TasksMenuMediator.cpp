/*
 * Keeps a column of quest tiles in step with the running story and side quests, and steers the
 * player to the next one. Subscriptions are made in two stages: initialize() adds those that can
 * arrive before the clip, and completed() builds the column and then adds the quest and scroll
 * ones. A quest signal rebuilds the column through updateTasksPanel(), which ends in
 * changeDesiredIcon(); that picks the two target tiles and hands over to showArrows(). Scrolling
 * takes the guide arrows down and picks targets again once it ends. checkQuest() is a separate
 * path, run on map load and task completion, that opens windows for quests whose tasks are done.
 */
#include "game/view/controlMenu/tasksMenu/TasksMenuMediator.h"

#include <any>
#include <cmath>
#include <numbers>

#include "game/GlobalConst.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/sideQuests/RepeatedQuestAssetList.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/showmehow/ShowMeHowState.h"
#include "game/model/sideQuests/SideQuests.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/notify/NtfQuestTaskCompleted.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfSnetchenItemPurchased.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/utils/Links.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/EffectsLayer.h"
#include "game/view/controlMenu/tasksMenu/TaskView.h"
#include "game/view/controlMenu/tasksMenu/TasksMenuView.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"
#include "game/view/utils/ScreenUtils.h"
#include "game/view/windows/quest/QuestWindows.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ScrollEvents.h"
#include "platform/core/Log.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/NativeStage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::controls::LayoutGroup;
using platform::controls::ScrollContainer;
using platform::controls::ScrollEvent;
using platform::controls::ScrollPolicy;
using platform::core::Value;
using platform::display::DisplayObject;

namespace {

// The tutorials and the targets during which the menu points at nothing.
constexpr const char* RECOVERY_ENERGY_TUTOR = "recovery_energy_tutor";
constexpr const char* PUZZLE_TUTOR = "puzzle_tutor";
constexpr const char* PLAYER_ROOM_TUTOR = "player_room_tutor";
// Each target counts only together with its own tutorial in tutorialGatesClose(): the store with
// the energy tutorial, the puzzles with the puzzle tutorial, the room button with the player room
// tutorial.
constexpr const char* STORE_TARGET = "control_map_ui_control_navigation_panel#store";
constexpr const char* PUZZLES_TARGET = "control_map_ui_control_navigation_panel#puzzles";
constexpr const char* PLAYER_ROOM_TARGET = "control_map_ui_player_room_btn#btn_smh";

// Returns a reference, so a tile without a task asset needs the static string: a local one would
// be gone by the time the caller reads it.
const std::string& typeName(const TaskView& tile) {
    static const std::string none;
    return tile.taskAsset() ? tile.taskAsset()->type().name() : none;
}

std::string questName(const TaskView& tile) {
    const auto& task = tile.task();
    return task && task->questAsset() ? task->questAsset()->id().value_or("") : "";
}

}  // namespace

TasksMenuMediator::TasksMenuMediator() = default;

TasksMenuMediator::~TasksMenuMediator() = default;

void TasksMenuMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _currentScreen, _windowsList, _audio, _injector, _ntfQuestStarted, _ntfQuestCompleted,
            _ntfSnetchenItemPurchased, _ntfQuestTaskCompleted, _ntfShowMeHowHide);
    // These four are optional and stay null when nothing is mapped. The code that uses them tests
    // for null first, so a new use needs the same test.
    if (in.hasMapping<platform::display::NativeStage>())
        _nativeStage = in.getInstance<platform::display::NativeStage>();
    if (in.hasMapping<EffectsLayer>()) _effectsLayer = in.getInstance<EffectsLayer>();
    if (in.hasMapping<TutorialController>()) _tutorials = in.getInstance<TutorialController>();
    if (in.hasMapping<ShowMeHowState>()) _showMeHowState = in.getInstance<ShowMeHowState>();
    _questWindows = std::make_shared<QuestWindows>(in);
}

void TasksMenuMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("button_up_onClick", &TasksMenuMediator::button_up_onClick);
    table.binding("button_down_onClick", &TasksMenuMediator::button_down_onClick);
}

void TasksMenuMediator::initialize() {
    // The signals are connected before the base initialize() runs, so one sent during it is heard.
    // They may also arrive before the clip is there: place() then stops at controlLoaded(), and
    // changeDesiredIcon() stops because tiles() is empty without a column.
    _showMeQuestPanel =
        _ntfShowMeQuestPanel->add(_life.guard([this](bool show) { onShowMeQuestPanel(show); }));
    _showMeHowHide = _ntfShowMeHowHide->add(_life.guard([this] { removeArrows(); }));
    _pointerRequest = _ntfTutorPointerRequest->add(
        _life.guard([this](const Value& ids, const std::string&) { onPointerRequest(ids); }));
    _topMenuChanged =
        _view->topMenu().changeSignal().add(_life.guard([this](ScreenSidePanel* panel) { place(panel); }));
    UIControlMediator::initialize();
}

// Asks the injector on each call instead of keeping the pointer, so the answer follows the present
// mapping. Null means no profile is mapped, and callers then skip the story quests.
std::shared_ptr<CaseProfile> TasksMenuMediator::caseProfile() const {
    return _injector->hasMapping<CaseProfile>() ? _injector->getInstance<CaseProfile>() : nullptr;
}

std::shared_ptr<SideQuests> TasksMenuMediator::sideQuests() const {
    return _injector->hasMapping<SideQuests>() ? _injector->getInstance<SideQuests>() : nullptr;
}

// The pointer is borrowed from the scroll area and is null when the view has no tasks panel, so
// callers test it each time.
ScrollContainer* TasksMenuMediator::scroll() const {
    UIScrollArea* area = _view->tasksPanel();
    return area ? area->scroll().get() : nullptr;
}

// Lists the tiles in column order, which is also the order of preference when targets are picked.
// The pointers are borrowed: the next clearColumn() disposes the tiles, so do not keep the list
// across a rebuild.
std::vector<TaskView*> TasksMenuMediator::tiles() const {
    std::vector<TaskView*> out;
    if (!_column) return out;
    for (const auto& child : _column->children())
        if (auto* tile = dynamic_cast<TaskView*>(child.get())) out.push_back(tile);
    return out;
}

// Needs the loaded clip. If the scroll area is missing it logs and stops with _column still null,
// and from then on updateTasksPanel() and changeDesiredIcon() return at once.
void TasksMenuMediator::completed() {
    UIControlMediator::completed();
    UIScrollArea* area = _view->tasksPanel();
    ScrollContainer* container = scroll();
    if (!area || !container) {
        platform::core::Log::error("TasksMenuMediator: the pack's item has no scroll area \"tasks_panel\"");
        return;
    }
    const auto& scale = _screenSize->uiScale();
    _view->setScale(scale ? static_cast<float>(scale->scaleY()) : 1.f);
    // The top panel may have laid itself out before this pack came.
    place(&_view->topMenu());

    const platform::display::NativeStage::Screen* device = _nativeStage ? &_nativeStage->screen() : nullptr;
    // Only a wide screen is shifted for the notch. The present orientation is applied by hand
    // because the listener hears only of later changes.
    if (device && ScreenUtils::isWideScreen(device->width, device->height)) {
        placeForOrientation(_nativeStage->orientation());
        _orientation = _nativeStage->addScopedEventListener(
            platform::display::NativeStage::ORIENTATION_CHANGING,
            _life.guard([this](platform::display::Event& event) {
                // The event carries the orientation after the change.
                if (const auto* to = std::any_cast<std::string>(&event.data())) placeForOrientation(*to);
            }));
    }

    auto layout = std::make_shared<platform::controls::VerticalLayout>();
    layout->setHorizontalAlign(platform::controls::HorizontalAlign::Left);
    layout->setVerticalAlign(platform::controls::VerticalAlign::Top);
    // The column must exist before the first updateTasksPanel() below, which does nothing while
    // _column is null.
    _column = std::make_shared<LayoutGroup>(layout);
    area->addContainer(_column);
    // The scroll window takes the size of the background art; changeDesiredIcon() later measures
    // tiles against this container's viewport height.
    if (DisplayObject* bg = _view->tasksBackground()) container->setSize(bg->width(), bg->height());
    container->setHorizontalScrollPolicy(ScrollPolicy::Off);
    container->setVerticalScrollPolicy(ScrollPolicy::Auto);
    _scrollStart = container->addScopedEventListener(
        ScrollEvent::SCROLL_START, _life.guard([this](platform::display::Event&) { onScrollStart(); }));
    _scrolling = container->addScopedEventListener(
        ScrollEvent::SCROLL, _life.guard([this](platform::display::Event&) { updateTaskView(); }));
    _scrollComplete = container->addScopedEventListener(
        ScrollEvent::SCROLL_COMPLETE, _life.guard([this](platform::display::Event&) { onScrollComplete(); }));

    // This first build has to come before the tile count further down, which would otherwise see
    // an empty column.
    updateTasksPanel();
    _questStarted =
        _ntfQuestStarted->add(_life.guard([this](const std::shared_ptr<Quest>&) { updateTasksPanel(); }));
    _questCompleted =
        _ntfQuestCompleted->add(_life.guard([this](const std::shared_ptr<Quest>&) { updateTasksPanel(); }));
    _snetchenPurchased = _ntfSnetchenItemPurchased->add(
        _life.guard([this](const std::shared_ptr<SnetchenAsset>&) { updateTasksPanel(); }));
    // A finished task does not rebuild the column; it only prompts a look for quests that are now
    // wholly done.
    _taskCompleted = _ntfQuestTaskCompleted->add(_life.guard([this](const std::shared_ptr<IQuestTask>&) {
        if (_currentScreen->getIntermediateScreens().empty()) checkQuest();
    }));

    // Whether the column scrolls with buttons is settled once, by the first build.
    _scrolls = tiles().size() > VISIBLE_TILES;
    // With three tiles or fewer, nothing can scroll and both buttons are hidden. With four or more
    // only the up button is hidden, since the column starts at its top, and touches on the area
    // then keep both buttons up to date.
    if (_scrolls) {
        _areaTouch = area->addScopedEventListener(
            platform::display::TouchEvent::TOUCH,
            _life.guard([this](platform::display::Event&) { showAndHideArrows(); }));
        if (DisplayObject* up = _view->buttonUp()) up->setVisible(false);
    } else {
        if (DisplayObject* up = _view->buttonUp()) up->setVisible(false);
        if (DisplayObject* down = _view->buttonDown()) down->setVisible(false);
    }
    // Kept callbacks run last-registered first: when the map is not ready yet, the
    // evaluation runs before the check.
    _currentScreen->registerOnLoadCallback(_life.guard([this] { checkQuest(); }), &LocationType::MAP);
    _currentScreen->registerOnLoadCallback(_life.guard([this] { changeDesiredIcon(); }), &LocationType::MAP);
}

// Puts the menu right below the top panel by scaling the panel's height: a height of 100 at a
// vertical scale of 1.5 gives y = 150. A missing scale counts as 1. Calls made before the control
// is loaded are dropped, which is why completed() calls it once more.
void TasksMenuMediator::place(ScreenSidePanel* topPanel) {
    if (!topPanel || !controlLoaded()) return;
    const auto& scale = _screenSize->uiScale();
    _view->setY(topPanel->fakeBounds().height * (scale ? static_cast<float>(scale->scaleY()) : 1.f));
}

// Moves the root clip right by the notch size for ROTATED_RIGHT and back to 0 for every other
// orientation, so repeated changes do not add up. It reads _nativeStage without a test, so call it
// only when a stage is mapped.
void TasksMenuMediator::placeForOrientation(const std::string& orientation) {
    UIClip* root = _view->rootClip().get();
    if (!root) return;
    if (orientation == platform::display::NativeStage::ROTATED_RIGHT) {
        const auto& device = _nativeStage->screen();
        root->setX(static_cast<float>(ScreenUtils::notchSize(device.width, device.height)));
    } else {
        root->setX(0);
    }
}

// Detaches each tile before disposing it, working from the end. The caller must drop _yellowTarget
// and _blueTarget first, as they would otherwise hold on to disposed tiles.
void TasksMenuMediator::clearColumn() {
    if (!_column) return;
    while (_column->numChildren() > 0) {
        const auto child = _column->getChildAt(_column->numChildren() - 1);
        _column->removeChild(child);
        child->dispose();
    }
}

// Expects _column to be set. A null task adds nothing, so a quest whose task cannot be found
// simply gets no tile.
void TasksMenuMediator::addTile(const std::shared_ptr<IQuestTask>& task, bool side, bool daily,
                                bool character) {
    if (!task) return;
    UIScrollArea* area = _view->tasksPanel();
    auto tile = std::make_shared<TaskView>(task, area ? area->scaleY() : 1.f, side, daily, character);
    _column->addChild(tile);
}

// Rebuilds from nothing instead of comparing old and new tiles. The targets are released before
// the old tiles are disposed, and changeDesiredIcon() at the end chooses new ones among the fresh
// tiles.
void TasksMenuMediator::updateTasksPanel(const Value*) {
    if (!_column) return;
    _yellowTarget.reset();
    _blueTarget.reset();
    clearColumn();
    if (const auto profile = caseProfile()) {
        // A copy: a tile's start may change the live list.
        const std::vector<std::shared_ptr<Quest>> quests = profile->getActiveQuests();
        for (const auto& quest : quests) {
            if (quest->isCompleted()) continue;
            const auto tasks = quest->tasksAssets();
            if (tasks.empty()) continue;
            // The tile shows the first task not yet done. With tasks A done, B open and C open it
            // shows B; with all three done it falls back to A.
            std::shared_ptr<QuestTaskAsset> shown = tasks.front();
            if (!profile->allTasksCompleted(*quest->questAsset()))
                for (const auto& task : tasks)
                    if (!profile->taskIsCompleted(task)) {
                        shown = task;
                        break;
                    }
            addTile(profile->getTask(shown), false, false, false);
        }
    }
    if (const auto side = sideQuests()) {
        const std::vector<std::shared_ptr<Quest>> quests = side->getActiveQuests();
        for (const auto& quest : quests) {
            // Side quests can also be rejected, and those get no tile. The choice of task is the
            // same as for story quests, but completion is asked of the side quest record.
            if (quest->isCompleted() || quest->isRejected()) continue;
            const auto tasks = quest->tasksAssets();
            if (tasks.empty()) continue;
            std::shared_ptr<QuestTaskAsset> shown = tasks.front();
            if (!side->allTasksCompleted(*quest->questAsset()))
                for (const auto& task : tasks)
                    if (!side->taskIsCompleted(task)) {
                        shown = task;
                        break;
                    }
            addTile(side->getTask(shown), true, quest->isDailyQuest(), quest->isCharacterQuest());
        }
    }
    // Set again on each build because the number of tiles changes: going from three to four turns
    // scrolling on, going back to three turns it off.
    if (ScrollContainer* container = scroll())
        container->setVerticalScrollPolicy(tiles().size() > VISIBLE_TILES ? ScrollPolicy::Auto
                                                                          : ScrollPolicy::Off);
    changeDesiredIcon();
}

// Dispatching false takes the guide arrows down through onShowMeQuestPanel() before the window
// comes up. The type of the first task alone decides whether the window opens now or waits for the
// interview; a quest with no tasks opens now.
void TasksMenuMediator::openWhenDone(const std::shared_ptr<QuestAsset>& quest) {
    _ntfShowMeQuestPanel->dispatch(false);
    const auto& tasks = quest->tasks();
    const auto records = tasks ? tasks->list() : std::vector<IAssetStorage::Record>{};
    const auto first = records.empty() ? nullptr : std::dynamic_pointer_cast<QuestTaskAsset>(records.front());
    if (first && first->type() == QuestTaskType::COLLECTION) {
        // Handed in after the interview that follows; kept for it even when the map goes.
        const std::shared_ptr<QuestWindows> windows = _questWindows;
        // The callback holds the windows object and the quest, not this mediator, and is not
        // wrapped in _life.guard, so destroy() does not cancel it.
        _currentScreen->registerOnLoadCallback([windows, quest] { windows->open(quest, true); },
                                               &LocationType::INTERVIEW);
        return;
    }
    _questWindows->open(quest, true);
}

// Opens a window for each quest that is in progress with all its tasks done. It does nothing while
// intermediate screens are pending, so callers need not test for them.
void TasksMenuMediator::checkQuest() {
    if (!_currentScreen->getIntermediateScreens().empty()) return;
    const auto side = sideQuests();
    if (const auto profile = caseProfile()) {
        for (const auto& quest : profile->questAssets()) {
            if (!profile->isQuestInProgress(*quest) || !profile->allTasksCompleted(*quest)) continue;
            // A story quest may be recorded as completed in either the case profile or the side
            // quest record; one mark is enough to pass it over.
            if (profile->isQuestCompleted(*quest) || (side && side->isQuestCompleted(*quest))) continue;
            openWhenDone(quest);
        }
    }
    if (!side) return;
    std::vector<std::shared_ptr<QuestAsset>> quests = side->questAssets();
    // Repeated quests come from the common assets and are appended to the local list, so one loop
    // handles both kinds. Records that are not quests are passed over.
    if (_injector->hasMapping<CommonAssets>())
        if (const auto repeated = _injector->getInstance<CommonAssets>()->repeatedQuests())
            for (const auto& record : repeated->list())
                if (auto quest = std::dynamic_pointer_cast<QuestAsset>(record))
                    quests.push_back(std::move(quest));
    for (const auto& quest : quests) {
        if (!side->isQuestInProgress(*quest) || !side->allTasksCompleted(*quest)) continue;
        _ntfShowMeQuestPanel->dispatch(false);
        _questWindows->open(quest, true);
    }
}

// False when there is no tutorial controller or it knows no tutorial of that name, so a missing
// tutorial never counts as running.
bool TasksMenuMediator::tutorRunning(const std::string& name) const {
    const auto tutorial = _tutorials ? _tutorials->getTutor(name) : nullptr;
    return tutorial && !tutorial->completed();
}

// While this is true, changeDesiredIcon() leaves targets and arrows alone. The first two cases
// also need a touchable effects layer, so without a layer they cannot hold; the player room case
// does not look at the layer.
bool TasksMenuMediator::tutorialGatesClose() const {
    if (!_tutorials) return false;
    const bool layerTouchable = _effectsLayer && _effectsLayer->touchable();
    if (tutorRunning(RECOVERY_ENERGY_TUTOR) && layerTouchable && _tutorials->isActiveTarget(STORE_TARGET))
        return true;
    if (tutorRunning(PUZZLE_TUTOR) && layerTouchable && _tutorials->isActiveTarget(PUZZLES_TARGET))
        return true;
    return tutorRunning(PLAYER_ROOM_TUTOR) && _tutorials->isActiveTarget(PLAYER_ROOM_TARGET);
}

// Reads the stored object of quest ids and flags. If it holds q1 as true, q1 is started; an absent
// q2, or one stored as the text "true" instead of a boolean, is not.
bool TasksMenuMediator::questStarted(const QuestAsset& quest) const {
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    const Value started = store->get(STORE_STARTED);
    // Whatever else the device holds there counts as nothing begun.
    if (!started.isObject()) return false;
    const Value* entry = started.find(quest.id().value_or(""));
    return entry && entry->isBoolean() && entry->asBoolean();
}

bool TasksMenuMediator::windowOpen() const {
    return !_windowsList->windowsStack().empty();
}

// Narrows the tiles to those in view and not done, picks the blue target, then the yellow one. The
// returns before the blue target is reset change neither target nor arrow.
void TasksMenuMediator::changeDesiredIcon() {
    const std::vector<TaskView*> all = tiles();
    if (all.empty() || tutorialGatesClose()) return;
    ScrollContainer* container = scroll();
    const float position = container ? container->verticalScrollPosition() : 0;
    const float window = container ? container->viewPortHeight() : 0;

    std::vector<TaskView*> candidates;
    const auto profile = caseProfile();
    for (TaskView* tile : all) {
        if (all.size() > VISIBLE_TILES) {
            // Offsets are measured from the top of the scroll window. With rows 130 high, a window
            // of 390 and a position of 130, the tile at y = 390 ends at 390 and is in view, the
            // one at y = 520 ends at 520 and is not, and the one at y = 0 starts at -130 and is
            // not. The slack of 2 forgives small misalignment.
            const float offset = tile->y() - position;
            if (offset < -IN_VIEW_SLACK || offset + tile->height() > window + IN_VIEW_SLACK) continue;
        }
        // A quest with all tasks done shows its first, finished task, so this test also keeps such
        // story quests from being pointed at.
        if (profile && profile->taskIsCompleted(tile->taskAsset())) continue;
        candidates.push_back(tile);
    }
    if (candidates.empty()) return;

    // The targets own their tile, so arrow callbacks that run later can still use it. The cast is
    // needed because shared_from_this() does not return a TaskView pointer.
    const auto shared = [](TaskView* tile) {
        return std::static_pointer_cast<TaskView>(tile->shared_from_this());
    };
    const auto started = [this](const TaskView& tile) {
        const auto& task = tile.task();
        return task && task->questAsset() && questStarted(*task->questAsset());
    };
    // Blue goes to the topmost side quest not yet begun. It may be the very tile that yellow picks
    // below; showArrows() settles that case.
    _blueTarget.reset();
    for (TaskView* tile : candidates)
        if (tile->isSideQuest() && !started(*tile)) {
            _blueTarget = shared(tile);
            break;
        }

    // Yellow is chosen by five rules in falling priority, each tried only if those before it found
    // nothing, so their order matters. While the puzzle tutorial runs, a side quest's puzzle piece
    // task beats all others.
    TaskView* yellow = nullptr;
    if (tutorRunning(PUZZLE_TUTOR))
        for (TaskView* tile : candidates)
            if (tile->isSideQuest() && typeName(*tile) == QuestTaskType::PUZZLE_PIECE.name()) {
                yellow = tile;
                break;
            }
    // Next comes the first unlocked side quest, but only until it is begun; after that this rule
    // gives way to the story tiles.
    if (!yellow) {
        const auto side = sideQuests();
        const std::string firstSide = side ? side->firstUnlockedSide() : "";
        if (!firstSide.empty())
            for (TaskView* tile : candidates)
                if (tile->isSideQuest() && questName(*tile) == firstSide && !started(*tile)) {
                    yellow = tile;
                    break;
                }
    }
    // Then a story task flagged as new, ahead of story tiles higher up in the column that carry no
    // such flag.
    if (!yellow)
        for (TaskView* tile : candidates)
            if (tile->task() && tile->task()->questTaskShowNew() && !tile->task()->isSideQuest()) {
                yellow = tile;
                break;
            }
    // Then the topmost story tile, passing over a PUZZLE task whose quest is already begun.
    if (!yellow)
        for (TaskView* tile : candidates)
            if (!tile->isSideQuest() &&
                (typeName(*tile) != QuestTaskType::PUZZLE.name() || !started(*tile))) {
                yellow = tile;
                break;
            }
    // As a last resort, a tile whose type name contains "puzzle" will do. Neither the side flag
    // nor the begun state is tested here, so a tile passed over above can still be taken.
    if (!yellow)
        for (TaskView* tile : candidates)
            if (typeName(*tile).find("puzzle") != std::string::npos) {
                yellow = tile;
                break;
            }
    if (!yellow) return;
    // Must be set before showArrows(), which dereferences _yellowTarget without testing it.
    _yellowTarget = shared(yellow);
    showArrows();
}

// The arrow is a child of the view, not of the column, so the offsets of root, area and tile are
// added up and the scroll position is taken off. With root y 0, area y 20, tile y 260, height 130
// and position 130, the arrow's y is 20 + 260 + 65 - 130 = 215. Its x is the tile's right edge.
// Alpha starts at 0 for the fade that follows.
void TasksMenuMediator::placeArrow(AnimatedWindowView& arrow, TaskView& target) {
    UIClip* root = _view->rootClip().get();
    UIScrollArea* area = _view->tasksPanel();
    ScrollContainer* container = scroll();
    if (!root || !area || !container) return;
    arrow.setAlpha(0);
    arrow.setRotation(static_cast<float>(std::numbers::pi / 2));
    arrow.setTouchable(false);
    arrow.setX(root->x() + area->x() + target.x() + target.width());
    arrow.setY(root->y() + area->y() + target.y() + target.height() / 2 -
               container->verticalScrollPosition());
}

void TasksMenuMediator::showArrows() {
    removeYellowArrow();
    // Show-me-how guidance and an open window keep the arrows away.
    if (windowOpen() || (_showMeHowState && _showMeHowState->active())) return;
    // The callback reads the arrow and the target from the fields when it runs and gives up if
    // either has been dropped by then.
    _yellowArrow = std::make_shared<AnimatedWindowView>(Links::ARROW, true, _life.guard([this] {
        if (!_yellowArrow || !_yellowTarget) return;
        placeArrow(*_yellowArrow, *_yellowTarget);
        _yellowFade = std::make_shared<platform::display::Tween>(_yellowArrow, ARROW_FADE_S);
        // placeArrow() left the arrow at alpha 0, so it stays unseen for the 2 second delay and is
        // fully visible after 3 seconds.
        _yellowFade->fadeTo(1);
        _yellowFade->setDelay(ARROW_DELAY_S);
        TweenAnimationUtils::juggler().add(_yellowFade);
    }));
    _yellowArrow->setName("arrow_yellow");
    _yellowArrow->setTouchable(false);
    _view->addChild(_yellowArrow);

    removeBlueArrow();
    // Two arrows for one quest would say the same thing twice, so blue is left out when both
    // targets belong to the same quest.
    if (windowOpen() || !_blueTarget || questName(*_blueTarget) == questName(*_yellowTarget)) return;
    const auto blue = std::make_shared<AnimatedWindowView>(Links::ARROW_BLUE, true, _life.guard([this] {
        if (!_blueArrow || !_blueTarget) return;
        placeArrow(*_blueArrow, *_blueTarget);
        _blueFade = std::make_shared<platform::display::Tween>(_blueArrow, ARROW_FADE_S);
        _blueFade->fadeTo(1);
        _blueFade->setDelay(ARROW_DELAY_S);
        TweenAnimationUtils::juggler().add(_blueFade);
    }));
    blue->setName("arrow_blue");
    blue->setTouchable(false);
    _blueArrow = blue;
    // The view gets the blue arrow only after a quarter of a second. The callback keeps its own
    // pointer and compares it with _blueArrow, so an arrow removed or replaced in the meantime is
    // not attached.
    _blueAttach = TweenAnimationUtils::juggler().delayCall(_life.guard([this, blue] {
        _blueAttach.reset();
        if (_blueArrow == blue) _view->addChild(blue);
    }),
                                                           BLUE_ARROW_ATTACH_S);
}

// The tween is killed first because it would go on changing the arrow after dispose(). The field
// is emptied before the arrow is taken down, so a nested call finds nothing left to remove.
void TasksMenuMediator::removeYellowArrow() {
    if (_yellowFade) TweenAnimationUtils::killTween(_yellowFade);
    _yellowFade.reset();
    if (const auto arrow = std::exchange(_yellowArrow, nullptr)) {
        _view->removeChild(arrow.get());
        arrow->dispose();
    }
}

// Besides the fade, the pending attach call has to be cancelled, or it would still be waiting for
// an arrow that is gone.
void TasksMenuMediator::removeBlueArrow() {
    if (_blueFade) TweenAnimationUtils::killTween(_blueFade);
    _blueFade.reset();
    if (_blueAttach) TweenAnimationUtils::juggler().remove(_blueAttach.get());
    _blueAttach.reset();
    if (const auto arrow = std::exchange(_blueArrow, nullptr)) {
        // During the attach delay the arrow has no parent yet, so there is nothing to remove it
        // from.
        if (arrow->parent()) _view->removeChild(arrow.get());
        arrow->dispose();
    }
}

void TasksMenuMediator::removeArrows() {
    removeYellowArrow();
    removeBlueArrow();
}

// A request to show while a window is open is handled as a request to hide. onScrollComplete()
// calls this with true to choose targets again from the tiles now in view.
void TasksMenuMediator::onShowMeQuestPanel(bool show) {
    if (show && !windowOpen())
        changeDesiredIcon();
    else
        removeArrows();
}

// The guide arrows hang on the view and would stay put while the tiles move beneath them, so they
// go as soon as scrolling starts.
void TasksMenuMediator::onScrollStart() {
    _audio->startPlayEffect(SCROLL_SOUND);
    removeArrows();
    updateTaskView();
}

void TasksMenuMediator::onScrollComplete() {
    _audio->startPlayEffect(SCROLL_SOUND);
    if (ScrollContainer* container = scroll()) {
        const float position = container->verticalScrollPosition();
        // Rounds to the nearest multiple of 130: from 190 it goes back to 130, from 200 it goes on
        // to 260. A position already on a multiple starts no further scroll.
        const float snapped = SCROLL_STEP * std::floor(position / SCROLL_STEP + 0.5f);
        if (position != snapped)
            container->scrollToPosition(container->horizontalScrollPosition(), snapped, SNAP_S);
    }
    onShowMeQuestPanel(true);
    updateTaskView();
}

void TasksMenuMediator::updateTaskView() {
    ScrollContainer* container = scroll();
    if (container) updateTaskView(tiles(), container->verticalScrollPosition());
}

void TasksMenuMediator::updateTaskView(const std::vector<TaskView*>& all, float position) {
    if (all.empty()) return;
    // The first tile's height stands for all rows, so the effect relies on tiles of equal height.
    const float row = all.front()->height();
    float rest = position;
    size_t top = 0;
    // Splits the position into whole rows and a rest. At 200 with rows of 130, the rest is 70 and
    // top is 1, so tile 1 gets the top effect and tile 4, if there is one, the bottom effect. At
    // exactly 130, top is still 0 with a rest of 130. The height test matters because subtracting
    // zero would never end the loop.
    if (row > 0)
        while (rest > row) {
            rest -= row;
            ++top;
        }
    for (size_t i = 0; i < all.size(); ++i) {
        if (i == top)
            all[i]->updateTop(-rest);
        else if (i == top + VISIBLE_TILES)
            all[i]->updateBottom(-rest);
        else
            all[i]->clearScrollEffect();
    }
}

// The arrows meant here are the up and down buttons, not the yellow and blue guides. Up shows once
// the column has left its top, down as long as it has not reached its end.
void TasksMenuMediator::showAndHideArrows() {
    ScrollContainer* container = scroll();
    if (!container) return;
    const float position = container->verticalScrollPosition();
    if (DisplayObject* up = _view->buttonUp()) up->setVisible(position > 0);
    if (DisplayObject* down = _view->buttonDown())
        down->setVisible(position < container->maxVerticalScrollPosition());
}

// Negative rows move up, positive ones down. The click sounds even when the column is too short to
// move, and the guide arrows go only if it does scroll.
void TasksMenuMediator::moveBy(float rows) {
    _audio->startPlayEffect(CLICK_SOUND);
    const std::vector<TaskView*> all = tiles();
    ScrollContainer* container = scroll();
    if (all.size() <= VISIBLE_TILES || !container) return;
    removeArrows();
    const float position = container->verticalScrollPosition();
    const float maximum = container->maxVerticalScrollPosition();
    float target = std::trunc(position + rows * all.front()->height());
    // A target within 5 of either end is pulled onto it, so no sliver is left to scroll. With rows
    // of 130, going up from 134 gives 4 and becomes 0; going down from 127 with a maximum of 260
    // gives 257 and becomes 260.
    if (rows < 0 && target < BUTTON_EDGE) target = 0;
    if (rows > 0 && target > maximum - BUTTON_EDGE) target = maximum;
    showAndHideArrows();
    container->scrollToPosition(container->horizontalScrollPosition(), target, BUTTON_MOVE_S);
}

void TasksMenuMediator::button_up_onClick(UIButton*) {
    moveBy(-1);
}

void TasksMenuMediator::button_down_onClick(UIButton*) {
    moveBy(1);
}

void TasksMenuMediator::onPointerRequest(const Value& ids) {
    // The ids are copied into the callback because it runs 0.6 seconds later. The tiles are read
    // only then, so a column rebuilt in between is the one that answers. Only the first tile can
    // answer, once at most, and only if it has its item image.
    TweenAnimationUtils::juggler().delayCall(_life.guard([this, ids] {
        const std::vector<TaskView*> all = tiles();
        if (all.empty() || !all.front()->itemImage() || !ids.isList()) return;
        TaskView* first = all.front();
        const std::string id = first->tutorId();
        for (const Value& each : ids.asList())
            if (each.isText() && each.asText() == id) {
                _ntfShowTutorItem->dispatch(first->shared_from_this(), platform::display::Point{}, "bottom");
                return;
            }
    }),
                                             TUTOR_POINTER_S);
}

void TasksMenuMediator::destroy() {
    // Renewed first, so that guarded callbacks still waiting, such as the delayed pointer answer,
    // do not run on a mediator being taken down.
    _life.renew();
    removeArrows();
    _yellowTarget.reset();
    _blueTarget.reset();
    _showMeQuestPanel.reset();
    _showMeHowHide.reset();
    _pointerRequest.reset();
    _topMenuChanged.reset();
    _questStarted.reset();
    _questCompleted.reset();
    _snetchenPurchased.reset();
    _taskCompleted.reset();
    _orientation = {};
    _scrollStart = {};
    _scrolling = {};
    _scrollComplete = {};
    _areaTouch = {};
    // From here tiles() is empty and updateTasksPanel() does nothing. The base destroy() comes
    // last, after the arrows have been taken off the view.
    _column.reset();
    UIControlMediator::destroy();
}

}  // namespace game
