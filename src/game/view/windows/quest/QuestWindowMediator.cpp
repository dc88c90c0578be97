/*
 * Runs the quest window from its texts and task row to the claim of the reward. Setup builds the
 * scroll rows first, then updateView fills the task row and checkQuestState derives _state, which
 * decides what the quest button and the close button do. A started quest leads through checkRoom
 * to the place of an unfinished task; a finished one goes through onCompleteClick. Case quests
 * live in the case profile and side quests in _sideQuests, either of which may be absent, so
 * questions about progress ask both. Work that outlasts the window captures its services by value
 * instead of using the mediator.
 */
#include "game/view/windows/quest/QuestWindowMediator.h"

#include <set>

#include "game/GlobalConst.h"
#include "game/asset/common/AssetItemWithCount.h"
#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/cases/QuestTaskAnomalyAsset.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/cases/QuestTaskCollectionAsset.h"
#include "game/asset/common/cases/QuestTaskPuzzlePieceAsset.h"
#include "game/asset/common/cases/QuestTaskResearchAsset.h"
#include "game/asset/common/cases/QuestTaskRoomAsset.h"
#include "game/asset/common/cases/QuestTaskSnetchenAsset.h"
#include "game/asset/common/cases/ShowMeHowStepAsset.h"
#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/settings/ProjectSettingsAsset.h"
#include "game/asset/common/sideQuests/CharacterQuestAsset.h"
#include "game/asset/common/sideQuests/RepeatedQuestAsset.h"
#include "game/asset/common/sideQuests/SideQuestAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/location/GameLocation.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/RoomRewards.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/showmehow/ShowMeHowState.h"
#include "game/model/showmehow/ShowMeHowType.h"
#include "game/model/sideQuests/SideQuests.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/tutorials/ITutorable.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfAnimateQuestIcon.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfNotHOGRoomOpened.h"
#include "game/notify/NtfQuestTaskCompleted.h"
#include "game/notify/NtfRoomOpenedPowerUps.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfShowMeHowRequested.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/FaderEffector.h"
#include "game/view/controlMenu/tasksMenu/TaskImageViews.h"
#include "game/view/laboratory/interview/InterviewWindowView.h"
#include "game/view/laboratory/puzzles/PuzzleContentView.h"
#include "game/view/laboratory/puzzles/PuzzleWindowView.h"
#include "game/view/windows/collections/CollectionWindowView.h"
#include "game/view/windows/quest/QuestDropItemView.h"
#include "game/view/windows/quest/QuestWindowView.h"
#include "game/view/windows/quest/TaskTargetView.h"
#include "game/view/windows/rateUs/RateUsWindowView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Log.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

namespace {

std::shared_ptr<platform::runtime::LocalStore> store() {
    return platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
}

// Keeps the order of the quest's list and leaves out records that are not tasks. A quest without a
// task list gives an empty vector, so callers can loop without a null check.
std::vector<std::shared_ptr<QuestTaskAsset>> tasksOf(const QuestAsset& quest) {
    std::vector<std::shared_ptr<QuestTaskAsset>> found;
    if (!quest.tasks()) return found;
    for (const auto& item : quest.tasks()->list())
        if (auto task = std::dynamic_pointer_cast<QuestTaskAsset>(item)) found.push_back(std::move(task));
    return found;
}

// The search goes on behind the inserted text, so a replacement that itself contains `what` is not
// replaced again and the loop ends. `what` must not be empty: it would match at every position and
// the loop would never finish.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Without a localization controller the result is the "no key found" mark followed by the key, so
// a missing text stays visible instead of turning blank.
std::string textOf(const std::string& key) {
    const auto texts = LocalizationController::instance();
    return texts ? texts->getString(key) : LocalizationController::NO_KEY_FOUND + key;
}

// Task types are told apart by the address of their shared objects, so a copy of a type would
// match none of these.
bool isRoomKind(const QuestTaskType& type) {
    return &type == &QuestTaskType::ROOM || &type == &QuestTaskType::ANYROOM ||
           &type == &QuestTaskType::MODE || &type == &QuestTaskType::ANOMALY;
}

// Reads the leading number: "250" gives 250 and "12x" gives 12. Empty text, text without a number
// and a number too large for long make stol throw, which counts as 0 here.
int32_t toInt(const std::string& text) {
    try {
        return static_cast<int32_t>(std::stol(text));
    } catch (const std::exception&) {
        return 0;
    }
}

// A missing field is skipped, so a window layout may leave out a text. The cast to T is unchecked:
// the field must really be of that type.
template <class T>
void setText(UITextField* field, const std::string& key) {
    if (field)
        LocalizationController::addLocalizationReady(std::static_pointer_cast<T>(field->sharedSelf()), key);
}

}  // namespace

// Only a repeated quest gets the "side_" part; any other side quest uses the same window texts as
// a case quest.
std::string QuestWindowMediator::suffix(const QuestAsset& quest) {
    return dynamic_cast<const RepeatedQuestAsset*>(&quest) ? "side_" : "";
}

// The repeated kind is asked first, so it wins if a quest is also a SideQuestAsset. With id "q1"
// the paths are "repeated_quest/q1.r2" for room "r2", "side_quest/q1" for a side quest and
// "quest/q1" for the rest. A quest without an id leaves the name empty.
std::string QuestWindowMediator::textPath(const QuestAsset& quest) {
    const std::string name = quest.id().value_or("");
    if (const auto* repeated = dynamic_cast<const RepeatedQuestAsset*>(&quest))
        return "repeated_quest/" + name + "." + repeated->room();
    if (dynamic_cast<const SideQuestAsset*>(&quest)) return "side_quest/" + name;
    return "quest/" + name;
}

// For a state "x" the key is "window_quest/btn_x/text", or "window_quest/side_btn_x/text" for a
// repeated quest. The state names are thus part of the text keys: renaming one needs matching
// texts.
std::string QuestWindowMediator::buttonKey(const QuestAsset& quest, const std::string& state) {
    return "window_quest/" + suffix(quest) + "btn_" + state + "/text";
}

void QuestWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _currentScreen, _loop);
    in.fill(_ntfQuestTaskCompleted, _ntfAnimateQuestIcon, _ntfShowMeHowRequested, _ntfShowMeHowHide,
            _ntfRoomOpenedPowerUps, _ntfNotHOGRoomOpened, _ntfGenerateDropItem, _ntfUpdateMapPins,
            _ntfTutorialStepRequest, _ntfDeactivateStep, _ntfShowMeQuestPanel, _ntfInterviewEnd,
            _ntfConditionTargetCLicked);
    // These six are filled only where the context maps them. They can be null afterwards, which is
    // why their uses below test them or pass them on as plain pointers.
    fillIfMapped(in, _sideQuests);
    fillIfMapped(in, _items);
    fillIfMapped(in, _health);
    fillIfMapped(in, _friends);
    fillIfMapped(in, _buffs);
    fillIfMapped(in, _socialBuffs);
}

void QuestWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_quest_onClick", &QuestWindowMediator::btn_quest_onClick);
    table.binding("btn_close_onClick", &QuestWindowMediator::btn_close_onClick);
}

// Looked up anew on each call and null where no case profile is mapped, so every caller has to
// test the result.
std::shared_ptr<CaseProfile> QuestWindowMediator::caseProfile() const {
    return injector()->hasMapping<CaseProfile>() ? injector()->getInstance<CaseProfile>() : nullptr;
}

// The flags are one stored object keyed by quest id. A store without that object, a quest without
// an entry and an entry that is not a boolean all count as not started.
bool QuestWindowMediator::started() const {
    const Value flags = store()->get(STARTED_KEY);
    const Value flag = flags.isObject() ? flags.get(_view->questAsset()->id().value_or("")) : Value();
    return flag.isBoolean() && flag.asBoolean();
}

// Reads the whole object, changes one entry and writes it back, so the flags of other quests
// survive. Anything stored there that is not an object is replaced by a new one. The flush follows
// at once rather than waiting for a later save.
void QuestWindowMediator::setStarted(bool value) {
    const auto local = store();
    Value flags = local->get(STARTED_KEY);
    if (!flags.isObject()) flags = Value::object();
    flags.set(_view->questAsset()->id().value_or(""), value);
    local->set(STARTED_KEY, flags);
    local->flush();
}

void QuestWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto local = store();
    if (!local->get(STARTED_KEY).isObject()) {
        local->set(STARTED_KEY, Value::object());
        local->flush();
    }
    // The case name may sit in the window itself or inside "quest_panel"; it is hidden in both
    // places.
    if (auto* caseName = _view->part<platform::display::DisplayObject>("case_name_txt"))
        caseName->setVisible(false);
    if (auto* panel = dynamic_cast<platform::display::DisplayObjectContainer*>(
            _view->part<platform::display::DisplayObject>("quest_panel")))
        if (auto* caseName = panel->getChildByName("case_name_txt")) caseName->setVisible(false);
    setTexts();
    // Each scroll area gets one horizontal row as its content. updateView and updateDropList find
    // that row as the first child of the scroll content, so this loop has to run before them and
    // nothing may be put in front of the row. The reward area may be "reward_panel" itself or the
    // "drop_list" inside it.
    for (const char* name : {"tasks_panel", "reward_panel"}) {
        auto* area = _view->part<UIScrollArea>(name);
        if (!area && std::string(name) == "reward_panel")
            if (auto* rewards = dynamic_cast<platform::display::DisplayObjectContainer*>(
                    _view->part<platform::display::DisplayObject>("reward_panel")))
                area = dynamic_cast<UIScrollArea*>(rewards->getChildByName("drop_list"));
        if (!area) continue;
        auto row = std::make_shared<platform::controls::LayoutGroup>();
        row->setLayout(std::make_shared<platform::controls::HorizontalLayout>());
        area->addContainer(row);
        if (const auto& scroll = area->scroll()) scroll->setSize(area->width(), area->height());
    }
    updateView();
    listenTutorPointer();
    // The handle is kept so that destroy() can end the subscription: the lambda holds a bare
    // `this`. Every completed task rebuilds the targets, the picture and the button state,
    // whichever quest it belongs to.
    _taskCompleted =
        _ntfQuestTaskCompleted->add([this](const std::shared_ptr<IQuestTask>&) { updateView(); });
    if (auto* button = _view->part<UIButton>("btn_quest"))
        if (auto* holder =
                dynamic_cast<platform::display::DisplayObjectContainer*>(button->getChildByName("_anim")))
            holder->addChild(std::make_shared<AnimatedWindowView>(BUTTON_ANIMATION, true));
    // Only appends slots and never clears the row, so it runs once per window and is not part of
    // updateView; a second call would show every reward twice.
    updateDropList();
    // Shown once, as built: a refresh of the picture does not bring the window in again.
    showWindow();
}

void QuestWindowMediator::setTexts() {
    const QuestAsset& quest = *_view->questAsset();
    const std::string path = textPath(quest);
    setText<UITextField>(_view->part<UITextField>("title_txt"),
                         "window_quest/" + suffix(quest) + "quest_window_title/title");
    setText<UITextField>(_view->part<UITextField>("quest_name_txt"), path + "/name");
    // The closing line replaces the opening one only for a character quest whose tasks are all
    // done, and only if such a text exists; otherwise the opening line stays.
    std::string line = path + "/start_replic";
    if (dynamic_cast<const CharacterQuestAsset*>(&quest) && _sideQuests &&
        _sideQuests->allTasksCompleted(quest) && LocalizationController::instance() &&
        LocalizationController::instance()->getTextItem(path + "/end_replic"))
        line = path + "/end_replic";
    setText<UITextField>(_view->part<UITextField>("quest_info_txt"), line);
    // The name and the character's line are in the italic face, the line set from the top.
    for (const char* name : {"quest_name_txt", "quest_info_txt"})
        if (auto* field = _view->part<UITextField>(name)) {
            field->setFont("Arial");
            field->setItalic(true);
            field->setBold(false);
        }
    if (auto* field = _view->part<UITextField>("quest_info_txt")) {
        field->setFontSize(27);
        field->setLeading(-3);
        field->setAlign(field->format().horizontalAlign, platform::display::VerticalAlign::Top);
    }
    // The description is not set directly like the other texts: it passes through
    // updatedQuestText, which fills in its placeholders. The field is held weakly, so a text that
    // arrives after the field has gone is dropped.
    if (auto* description = _view->part<UITextField>("quest_text")) {
        const std::weak_ptr<platform::display::DisplayObject> weak = description->sharedSelf();
        LocalizationController::addLocalizationReady(
            path + "/description", [this, weak](const std::string& text) {
                if (const auto field = std::dynamic_pointer_cast<UITextField>(weak.lock()))
                    field->setText(updatedQuestText(text));
            });
    }
}

// Only the first task supplies names; the others are not looked at. With a first task in room
// "r1", "_location_" becomes the text at "locations/r1/name". A placeholder that does not fit the
// kind of that task stays in the text as it is.
std::string QuestWindowMediator::updatedQuestText(std::string text) const {
    const auto tasks = tasksOf(*_view->questAsset());
    if (tasks.empty()) return text;
    const auto& first = tasks.front();
    if (isRoomKind(first->type())) {
        // A task of any room names none: its name is looked up only where the text asks for it.
        if (text.find("_location_") != std::string::npos)
            replaceAll(text, "_location_", textOf("locations/" + first->roomID() + "/name"));
        // A task can allow several modes; the first in its list gives the name, and an empty list
        // leaves the placeholder alone.
        if (const auto room = std::dynamic_pointer_cast<QuestTaskRoomAsset>(first);
            room && text.find("_mode_") != std::string::npos && !room->modeList().empty())
            replaceAll(text, "_mode_", textOf("modes/" + room->modeList().front()->name() + "/name"));
        if (const auto anomaly = std::dynamic_pointer_cast<QuestTaskAnomalyAsset>(first);
            anomaly && text.find("_anomaly_") != std::string::npos)
            replaceAll(text, "_anomaly_", textOf("anomaly/" + anomaly->anomalyName() + "/text"));
    } else if (const auto snetchen = std::dynamic_pointer_cast<QuestTaskSnetchenAsset>(first);
               snetchen && text.find("_snetchen_") != std::string::npos) {
        // A task without a name here looks up "characters//name", and the text shows whatever the
        // lookup returns for that key.
        replaceAll(text, "_snetchen_",
                   textOf("characters/" + snetchen->snetchenName().value_or("") + "/name"));
    }
    return text;
}

// Runs at setup and again after each completed task. Without a task row it still goes on to
// checkQuestState, so the button follows the progress in any layout.
void QuestWindowMediator::updateView() {
    const auto& quest = _view->questAsset();
    auto* area = _view->part<UIScrollArea>("tasks_panel");
    auto* row = area && area->scroll() ? dynamic_cast<platform::display::DisplayObjectContainer*>(
                                             area->scroll()->content().numChildren() > 0
                                                 ? area->scroll()->content().getChildAt(0).get()
                                                 : nullptr)
                                       : nullptr;
    // The icon is optional: it stays null when the panel or the child is absent, and the loop then
    // leaves it out.
    platform::display::DisplayObject* randomDrop = nullptr;
    if (auto* panel = dynamic_cast<platform::display::DisplayObjectContainer*>(
            _view->part<platform::display::DisplayObject>("quest_panel")))
        randomDrop = panel->getChildByName("mode_random_drop_icon");
    for (const auto& task : tasksOf(*quest)) {
        if (row) {
            // Walks backwards because a removal shifts the later children down by one. The old
            // target of this task goes and a new one is appended; since that is done for every
            // task in list order, the row ends in the same order after each refresh.
            for (int i = row->numChildren() - 1; i >= 0; --i) {
                const auto* shown = dynamic_cast<const TaskTargetView*>(row->getChildAt(i).get());
                if (shown && shown->taskAsset() && shown->taskAsset()->id() == task->id())
                    row->removeChildAt(i, true);
            }
            row->addChild(std::make_shared<TaskTargetView>(quest, task));
        }
        if (randomDrop) {
            const auto room = std::dynamic_pointer_cast<QuestTaskRoomAsset>(task);
            randomDrop->setVisible(&task->type() == &QuestTaskType::MODE && room && room->maxAttempts() > 1);
        }
    }
    checkQuestState();
}

// Asks the case profile only and is false without one. The tasks of a side quest are asked for
// separately in checkQuestState.
bool QuestWindowMediator::allTasksCompleted() const {
    const auto profile = caseProfile();
    return profile && profile->allTasksCompleted(*_view->questAsset());
}

// A quest belongs to the case profile or to the side quests; a yes from either is enough, and an
// absent one counts as no.
bool QuestWindowMediator::questCompleted() const {
    const auto profile = caseProfile();
    const QuestAsset& quest = *_view->questAsset();
    return (profile && profile->isQuestCompleted(quest)) ||
           (_sideQuests && _sideQuests->isQuestCompleted(quest));
}

bool QuestWindowMediator::questInProgress() const {
    const auto profile = caseProfile();
    const QuestAsset& quest = *_view->questAsset();
    return (profile && profile->isQuestInProgress(quest)) ||
           (_sideQuests && _sideQuests->isQuestInProgress(quest));
}

bool QuestWindowMediator::taskCompleted(const std::shared_ptr<QuestTaskAsset>& task) const {
    const auto profile = caseProfile();
    return (profile && profile->taskIsCompleted(task)) || (_sideQuests && _sideQuests->taskIsCompleted(task));
}

// Walks from the back, so it returns the last unfinished task of the list: with A and B open and C
// done it gives B. When all are done it gives the first, A, so that a finished quest still has a
// picture. Null only for a quest without tasks.
std::shared_ptr<QuestTaskAsset> QuestWindowMediator::firstInProgressTask() const {
    const auto tasks = tasksOf(*_view->questAsset());
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task)
        if (!taskCompleted(*task)) return *task;
    return tasks.empty() ? nullptr : tasks.front();
}

// Looks for the image in the window and then in "quest_panel". Without an image or a task it
// returns before the old picture is touched.
void QuestWindowMediator::showPicture() {
    auto* image = _view->part<UIImage>("quest_image");
    if (!image)
        if (auto* panel = dynamic_cast<platform::display::DisplayObjectContainer*>(
                _view->part<platform::display::DisplayObject>("quest_panel")))
            image = dynamic_cast<UIImage*>(panel->getChildByName("quest_image"));
    const auto task = firstInProgressTask();
    if (!image || !task) return;
    // A refresh replaces the picture rather than stacking another one over it.
    if (_picture) _picture->removeFromParent(true);
    const auto container = std::static_pointer_cast<UIImage>(image->sharedSelf());
    // A character quest shows its character whatever the task; any other quest shows the picture
    // of the task chosen above.
    if (dynamic_cast<const CharacterQuestAsset*>(_view->questAsset().get()))
        _picture = std::make_shared<TaskCharacterImageView>(container, _view->questAsset(), nullptr);
    else
        _picture = std::make_shared<TaskImageView>(container, task, nullptr);
    image->addChild(_picture);
}

// Derives the state from the progress and the stored flag on every call, so it can be repeated at
// will. Finished tasks win over the flag: a quest that was never started here still becomes
// COMPLETE when its tasks are done.
void QuestWindowMediator::checkQuestState() {
    showPicture();
    const QuestAsset& quest = *_view->questAsset();
    platform::display::DisplayObject* completedPanel = nullptr;
    if (auto* panel = dynamic_cast<platform::display::DisplayObjectContainer*>(
            _view->part<platform::display::DisplayObject>("quest_panel")))
        completedPanel = panel->getChildByName("completed_panel");
    // Only a SideQuestAsset is put to _sideQuests; case quests are covered by allTasksCompleted in
    // the condition below.
    const bool sideDone =
        dynamic_cast<const SideQuestAsset*>(&quest) && _sideQuests && _sideQuests->allTasksCompleted(quest);
    // A quest without tasks has nothing done: it can be begun, never claimed.
    const bool hasTasks = !tasksOf(quest).empty();
    if (hasTasks && (sideDone || allTasksCompleted())) {
        _state = COMPLETE;
    } else {
        if (completedPanel) completedPanel->setVisible(false);
        _state = started() ? IN_PROGRESS : BEGIN;
    }
    auto* button = _view->part<UIButton>("btn_quest");
    if (button) {
        // The text may become ready after the button has gone, so the callback holds it weakly and
        // then does nothing.
        const std::weak_ptr<platform::display::DisplayObject> weak = button->sharedSelf();
        LocalizationController::addLocalizationReady(
            buttonKey(quest, _state), [weak](const std::string& text) {
                if (const auto shown = std::dynamic_pointer_cast<UIButton>(weak.lock()))
                    shown->setLabel(text);
            });
    }
    // Comes last so that it overrides the panel hidden above: a quest already completed shows its
    // panel and has no button to press.
    if (questCompleted()) {
        if (button) button->setVisible(false);
        if (completedPanel) completedPanel->setVisible(true);
    }
}

void QuestWindowMediator::updateDropList() {
    auto* rewards = dynamic_cast<platform::display::DisplayObjectContainer*>(
        _view->part<platform::display::DisplayObject>("reward_panel"));
    auto* area = rewards ? dynamic_cast<UIScrollArea*>(rewards->getChildByName("drop_list")) : nullptr;
    // The row comes from completed(). Without the area or the row there is nowhere to put slots,
    // and the arrows stay as the layout has them.
    if (!area || !area->scroll() || area->scroll()->content().numChildren() == 0) return;
    auto* row = dynamic_cast<platform::display::DisplayObjectContainer*>(
        area->scroll()->content().getChildAt(0).get());
    if (!row) return;
    const auto& quest = _view->questAsset();
    // The names that slots with an item record show: a chest's content shows each once.
    std::set<std::string> shown;
    // The lambda notes the item's name and appends its slot. A null item still gets a slot but
    // leaves no name behind.
    const auto add = [&](const std::shared_ptr<InventoryItemAsset>& item, int32_t count) {
        if (item) shown.insert(item->id().value_or(""));
        row->addChild(std::make_shared<QuestDropItemView>(item, count));
    };
    // The slots come in a fixed order: experience, money, the collection item of a repeated quest,
    // then the tasks' rewards. Experience has no item record and shows a picture by address, so it
    // bypasses `add`.
    row->addChild(std::make_shared<QuestDropItemView>(nullptr, toInt(quest->questRewardExp()), EXP_IMAGE));
    // Without the items controller the money slot is still there with its count, only without an
    // item.
    add(_items ? _items->getItemAsset("soft") : nullptr, toInt(quest->questRewardMoney()));
    if (const auto* repeated = dynamic_cast<const RepeatedQuestAsset*>(quest.get());
        repeated && !repeated->collectionItem().empty() && _items)
        if (const auto item = _items->getItemAsset(repeated->collectionItem())) add(item, 1);
    for (const auto& task : tasksOf(*quest)) {
        if (!task->rewardID() || !_items) continue;
        const auto item = _items->getItemAsset(*task->rewardID());
        // A reward the catalogue does not know, or hides in drops, gets no slot.
        if (!item || item->hideInDrop()) continue;
        const auto chest = std::dynamic_pointer_cast<ChestItemAsset>(item);
        // Only chest contents are checked against `shown`. A plain reward is added each time, so
        // two tasks that give the same item show two slots.
        if (!chest || !chest->dropAssetList()) {
            add(item, 1);
            continue;
        }
        // A chest is replaced by what is in it. With entries a ×5, b ×1, a ×10 the row gets a with
        // 5 and b with 1; if an earlier slot already shows a, only b is added. Records that are no
        // counted items, or that the catalogue does not know, are skipped.
        for (const auto& record : chest->dropAssetList()->list()) {
            const auto entry = std::dynamic_pointer_cast<AssetItemWithCount>(record);
            const std::string name = entry ? entry->id().value_or("") : "";
            const auto content = entry ? _items->getItemAsset(name) : nullptr;
            // The first entry of a name is the one shown, with its count.
            if (!content || content->hideInDrop() || shown.count(name)) continue;
            add(content, entry->count());
        }
    }
    // Counts every slot added above, so this has to stay behind the loops. Both arrows are set
    // either way: shown from ARROWS_FROM slots on, hidden below that.
    const bool arrows = static_cast<size_t>(row->numChildren()) >= ARROWS_FROM;
    for (const char* name : {"btn_prev_task", "btn_next_task"})
        if (auto* arrow = rewards->getChildByName(name)) arrow->setVisible(arrows);
}

void QuestWindowMediator::btn_quest_onClick(UIButton*) {
    // A tap on an element a tutorial waits for counts as that tutorial's click.
    const auto tutorials = tutorialController();
    const std::shared_ptr<UIClip>& clip = controlClip();
    // Runs before the state is acted on, while the window and its children are still there. Only
    // direct children of the clip are looked at. The id joins window and target: window "w" and
    // target "t" give "w#t".
    if (tutorials && clip && tutorials->isActiveTutor())
        for (int i = 0; i < clip->numChildren(); ++i) {
            const auto* tutorable = dynamic_cast<const ITutorable*>(clip->getChildAt(i).get());
            if (!tutorable) continue;
            const std::string id = _view->windowName() + "#" + tutorable->tutorTargetId();
            if (tutorials->isActiveTarget(id)) _ntfConditionTargetCLicked->dispatch(id);
        }
    if (_state == BEGIN) {
        // The flag is stored before the player is sent off, so the next showing of this quest
        // finds it in progress.
        setStarted(true);
        onGoToClick();
    } else if (_state == IN_PROGRESS) {
        onGoToClick();
    } else {
        onCompleteClick();
    }
}

void QuestWindowMediator::tutorialStepIfNoWindow() {
    // The stack is read at the moment of the call, so callers close their window first; with
    // another window still up, no step is asked for.
    if (windowsList()->windowsStack().empty()) _ntfTutorialStepRequest->dispatch();
}

void QuestWindowMediator::onGoToClick() {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // Taken by value, so the quest stays alive for the dispatch at the end even after checkRoom
    // has closed the window.
    const auto quest = _view->questAsset();
    // Progress is asked from the profile and the side quests, not from _state. A quest that is not
    // running goes nowhere and its window stays open, but its icon is still animated.
    if (questInProgress()) {
        checkRoom();
        tutorialStepIfNoWindow();
    }
    _ntfAnimateQuestIcon->dispatch(quest, -1);
}

// Deals with one task per call: the first unfinished one in list order decides where the player
// goes, then the window closes and the loop ends. If every task is done, the window just closes.
void QuestWindowMediator::checkRoom() {
    const auto& quest = _view->questAsset();
    const auto profile = caseProfile();
    const auto* repeated = dynamic_cast<const RepeatedQuestAsset*>(quest.get());
    for (const auto& task : tasksOf(*quest)) {
        if (taskCompleted(task)) continue;
        // A repeated quest has a room of its own, which takes the place of the one its tasks name.
        const std::string place = repeated ? repeated->room() : task->roomID();
        std::shared_ptr<GameLocation> location;
        if (profile)
            for (const auto& each : profile->locations())
                if (each->locationName() == place) location = each;
        if (location) {
            // Captured now: the window and this mediator are gone when the delay ends.
            const auto room = location->roomProfile();
            // A location whose asset names a character counts as a laboratory and is entered as a
            // screen; other locations open through the power-ups step.
            const bool laboratory =
                location->locationAsset() && location->locationAsset()->character().has_value();
            const auto screen = _currentScreen;
            const auto hogRoom = _ntfNotHOGRoomOpened;
            const auto powerUps = _ntfRoomOpenedPowerUps;
            const auto health = _health;
            const auto friends = _friends;
            const auto buffs = _buffs;
            const auto socialBuffs = _socialBuffs;
            const auto tutorials = tutorialController();
            const auto questPanel = _ntfShowMeQuestPanel;
            // The lambda uses only the locals above. Naming a member in it would make [=] capture
            // `this`, which no longer points to a live mediator when the delay ends.
            _loop->setTimeout(
                [=] {
                    if (laboratory) {
                        // The screen changes behind the splash. If changeLocation refuses, nothing
                        // else would lift the splash, hence the release there.
                        FaderEffector::showSplash([=] {
                            hogRoom->dispatch(room);
                            // Refused (no such screen in this build): the player stays.
                            if (!screen->changeLocation(LocationType::LABORATORY, ScreenData(location)))
                                FaderEffector::release();
                        });
                        return;
                    }
                    // Tested only after the laboratory branch, which goes on without a room
                    // profile; an ordinary location without one does nothing.
                    if (!room) return;
                    const int32_t cost = RoomRewards::energyToSpend(*room, friends.get(), buffs.get(),
                                                                    socialBuffs.get(), false);
                    // With 10 energy and a cost of 15 the recovery tutorial runs instead of the
                    // room, provided its step count is still 0. If the tutorial is absent or
                    // further on, the room's power-ups step opens even though the energy is short.
                    if (health && health->health() < cost && tutorials) {
                        const auto tutor = tutorials->getTutor("recovery_energy_tutor");
                        if (tutor && tutor->steps() == 0) {
                            if (tutor->tutorialStep()) tutor->manualRunStep();
                            questPanel->dispatch(false);
                            return;
                        }
                    }
                    powerUps->dispatch(room);
                },
                GO_TO_DELAY_MS);
            _ntfShowMeHowRequested->dispatch(task, location);
            _ntfShowMeHowHide->dispatch();
            pointLaboratoryAt(*task);
        } else if (&task->type() == &QuestTaskType::PUZZLE || &task->type() == &QuestTaskType::PUZZLE_PIECE) {
            // The puzzle tutorial may take over; else the album, or the task's puzzle, opens
            // once this window has gone.
            if (!puzzleTutorTakesOver()) openPuzzleWindow(*task);
        } else if (&task->type() == &QuestTaskType::COLLECTION) {
            // Opens once this window has gone.
            const auto* collection = dynamic_cast<const QuestTaskCollectionAsset*>(task.get());
            // A task that is not a collection record opens the window with an empty id.
            windowsList()->addWindow(
                std::make_shared<CollectionWindowView>(collection ? collection->collectionID() : ""));
        } else {
            // No known location and no window of its own: the guide is asked for with the task
            // alone.
            _ntfShowMeHowRequested->dispatch(task, nullptr);
        }
        // In the branches above, any new window is already on the list when this one closes.
        closeWindow();
        return;
    }
    closeWindow();
}

// A research task's item: the laboratory's card of it points at itself. Set after the
// request, since every new guide drops the item pending.
void QuestWindowMediator::pointLaboratoryAt(const QuestTaskAsset& task) {
    const auto& step = task.showMeHowStepAsset();
    const auto* research = dynamic_cast<const QuestTaskResearchAsset*>(&task);
    // Every condition has to hold: the guide step is of the research type, the task is a research
    // task with a target, and the context keeps a guide state. Otherwise nothing is marked.
    if (!step || step->type() != ShowMeHowType::RESEARCH || !research || !research->target() ||
        !injector()->hasMapping<ShowMeHowState>())
        return;
    injector()->getInstance<ShowMeHowState>()->setShowCraftItem(research->target());
}

void QuestWindowMediator::openPuzzleWindow(const QuestTaskAsset& task) {
    // A general puzzle task opens the album. A piece task opens the one puzzle its piece belongs
    // to, and nothing opens if the puzzles are not mapped or do not know the id.
    if (&task.type() == &QuestTaskType::PUZZLE) {
        windowsList()->addWindow(std::make_shared<PuzzleContentView>());
        return;
    }
    const auto* piece = dynamic_cast<const QuestTaskPuzzlePieceAsset*>(&task);
    const auto puzzles = injector()->hasMapping<Puzzles>() ? injector()->getInstance<Puzzles>() : nullptr;
    const auto puzzle = piece && puzzles ? puzzles->getPuzzleItemAsset(piece->puzzleID()) : nullptr;
    if (puzzle) windowsList()->addWindow(std::make_shared<PuzzleWindowView>(puzzle));
}

// True means the caller must not open a puzzle window. That is the case only for an unfinished
// tutorial still at its very start: step count 0 and step index 0. One that is further on has its
// current step deactivated and lets the window open; a missing or completed one changes nothing.
bool QuestWindowMediator::puzzleTutorTakesOver() {
    const auto tutorials = tutorialController();
    const auto tutor = tutorials ? tutorials->getTutor(PUZZLE_TUTOR) : nullptr;
    if (!tutor || tutor->completed()) return false;
    if (tutor->steps() == 0 && tutor->currentStepIndex() == 0) {
        if (tutor->tutorialStep()) tutor->manualRunStep();
        return true;
    }
    if (tutor->tutorialStep()) _ntfDeactivateStep->dispatch();
    return false;
}

// Claims the reward; reached from the quest button and, in the COMPLETE state, from the close
// button too. The window closes early on, and everything after that works on the quest held by
// value.
void QuestWindowMediator::onCompleteClick() {
    const auto tutorials = tutorialController();
    // While the general tutorial is unfinished and at step index 6 or later, the claim does
    // nothing and the window stays: index 5 goes through, 6 does not. Without the tutorial, or
    // once it is completed, there is no limit.
    if (const auto general = tutorials ? tutorials->getTutor("general_tutor") : nullptr;
        general && !general->completed() && general->currentStepIndex() >= 6)
        return;
    const auto quest = _view->questAsset();
    const std::string id = quest->id().value_or("");
    audioPlayer()->startPlayEffect(NEW_QUEST_SOUND);
    closeWindow();
    const auto common =
        injector()->hasMapping<CommonAssets>() ? injector()->getInstance<CommonAssets>() : nullptr;
    const auto settings = common && common->records() ? common->records()->projectSettingsAsset() : nullptr;
    // The settings name the quest after which each extra window comes. The two are alternatives:
    // if both name this quest, only the package dialog is shown.
    if (settings && id == settings->showBenPackageAfter()) {
        // The heroine hands the package over in a dialog; it is given when the dialog ends.
        const auto items = _items;
        // Held weakly, so the dialog's callback does not keep the window list alive.
        const std::weak_ptr<WindowsList> windows = windowsList();
        const auto stepRequest = _ntfTutorialStepRequest;
        windowsList()->addWindow(std::make_shared<InterviewWindowView>(
            std::vector<DialogLine>{{"id1", "ben_package_dialog", InterviewWindowView::HEROINE, "replic_1"}},
            [items, windows, stepRequest] {
                // Comes before the test for items, so the tutorial goes on even where there is no
                // inventory to put the package in.
                if (const auto list = windows.lock(); list && list->windowsStack().empty())
                    stepRequest->dispatch();
                if (!items) return;
                Value args = Value::object();
                args.set("item_id", std::string("ben_package"));
                // A named object on purpose: it lives until the end of the callback and so spans
                // addItem. An unnamed temporary would be gone before the item is added.
                const Statistics::Case taken(StatisticsEvent("item_taked", args));
                items->addItem("ben_package", 1);
            }));
    } else if (settings && id == settings->showRateUsAfter()) {
        windowsList()->addWindow(std::make_shared<RateUsWindowView>());
    }
    const bool isRepeated = dynamic_cast<const RepeatedQuestAsset*>(quest.get()) != nullptr;
    // Clears the stored flag, so a case or ordinary side quest would read as not started if shown
    // again. A repeated quest keeps its flag.
    if (!isRepeated) setStarted(false);
    // Only screens that waited before this claim come first: those its own completion
    // queues wait for the player's next way to their location, as a case quest's do.
    const bool screensWaiting = !_currentScreen->getIntermediateScreens().empty();
    // Side quests complete right here, whether or not screens are waiting; the wait further down
    // concerns the case profile only.
    if (dynamic_cast<const SideQuestAsset*>(quest.get()) && _sideQuests)
        completeRunning(_sideQuests->getActiveQuests(), *quest);
    _ntfGenerateDropItem->dispatch("exp", 1, 1500);
    _ntfGenerateDropItem->dispatch("cash", 1, 1500);
    // A repeated quest is done at this point: its icon is not animated and the case profile is not
    // asked.
    if (isRepeated) return;
    _ntfAnimateQuestIcon->dispatch(quest, 1);
    const auto profile = caseProfile();
    if (!profile) return;
    // The direct way: the quest completes first and the map pins are updated afterwards, so they
    // are drawn from the new state.
    if (!screensWaiting) {
        completeRunning(profile->getActiveQuests(), *quest);
        _ntfUpdateMapPins->dispatch();
        return;
    }
    // The screens waiting to play (an interview) come first: the quest completes when the
    // interview has ended. Captured now: the window and this mediator are gone by then.
    const auto screen = _currentScreen;
    const auto interviewEnd = _ntfInterviewEnd;
    FaderEffector::fadeIn([screen, interviewEnd, profile, quest] {
        // The listener is added before the change to the map, so the end of the interview cannot
        // be missed. It fires once; a lasting one would try to complete the quest again after
        // every later interview.
        interviewEnd->addOnce([profile, quest](const std::shared_ptr<Interview>&) {
            completeRunning(profile->getActiveQuests(), *quest);
        });
        screen->changeLocation(LocationType::MAP);
    });
}

// Callable without a mediator, which the delayed callback in onCompleteClick relies on. Quests are
// matched by id rather than by object, each match is completed, and a running quest without an
// asset is skipped.
void QuestWindowMediator::completeRunning(const std::vector<std::shared_ptr<Quest>>& quests,
                                          const QuestAsset& quest) {
    // A copy: completing a quest starts the next ones, which changes the list walked.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<std::shared_ptr<Quest>> running = quests;
    for (const auto& each : running)
        if (each->questAsset() && each->questAsset()->id() == quest.id()) each->completeQuest();
}

void QuestWindowMediator::btn_close_onClick(UIButton*) {
    // Closing a finished quest claims it, so its reward is not left behind with the window.
    if (_state == COMPLETE) {
        onCompleteClick();
        return;
    }
    // Closing without a claim: the current tutorial step is dropped first, then the window closes,
    // and only then is the stack tested for asking for the next step.
    _ntfDeactivateStep->dispatch();
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    const auto quest = _view->questAsset();
    closeWindow();
    tutorialStepIfNoWindow();
    _ntfAnimateQuestIcon->dispatch(quest, -1);
}

void QuestWindowMediator::destroy() {
    // Ends the subscription first, so that a task completed during the teardown no longer reaches
    // updateView.
    _taskCompleted.reset();
    if (_picture) _picture->removeFromParent(true);
    _picture.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
