/*
 * Runs the window shown before a room is entered: it presents the room's stars, rewards, price,
 * anomaly, power-ups and drops, and checks energy and keys at the start button. completed() fills
 * the panels, hooks up the listeners and slides the window in; the drop list waits until that
 * slide ends. Map pin updates lead back to refreshAnomalyButtons(), which redraws the anomaly. The
 * room's profile, read through _view, is the shared source of the figures, and the display and the
 * start check both take the price from requiredEnergy(). destroy() detaches what completed() and
 * later touches attached.
 */
#include "game/view/windows/room/EnterHogWindowMediator.h"

#include <algorithm>
#include <cmath>

#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/powerUPs/PowerUPs.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/RoomRewards.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/social/Talents.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/tutorials/ConditionType.h"
#include "game/model/tutorials/ITutorable.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/tutorials/TutorialStep.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfMapRoomOpen.h"
#include "game/notify/NtfMinigameOpen.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/EffectsLayer.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"
#include "game/view/hint/HinterView.h"
#include "game/view/windows/anomaly/AnomalyWindowView.h"
#include "game/view/windows/foodShop/FoodShopWindowView.h"
#include "game/view/windows/room/EnterHogWindowView.h"
#include "game/view/windows/room/RoomDropItemView.h"
#include "game/view/windows/room/RoomPowerupItemView.h"
#include "game/view/windows/room/RoomPreviewView.h"
#include "game/view/windows/standart/FindItemWindowView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ScrollEvents.h"
#include "platform/core/Log.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::controls::LayoutGroup;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// Ties a text field to a localization key. A missing field is skipped, so a pack without it costs
// only the text.
void localise(UITextField* field, const std::string& key) {
    if (field)
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(field->sharedSelf()), key);
}

void labelled(UIButton* button, const std::string& key) {
    if (!button) return;
    // The text may arrive after the window has gone. The weak pointer keeps the waiting callback
    // from holding the button alive and lets it skip a button that no longer exists.
    std::weak_ptr<DisplayObject> weak = button->sharedSelf();
    LocalizationController::addLocalizationReady(key, [weak](const std::string& text) {
        if (const auto alive = std::dynamic_pointer_cast<UIButton>(weak.lock())) alive->setLabel(text);
    });
}

// Returns the key itself when there is no localization, so the hint shows something rather than
// nothing.
std::string text(const std::string& key) {
    const auto texts = LocalizationController::instance();
    return texts ? texts->getString(key) : key;
}

// The glow behind the anomaly's picture, row by row.
constexpr platform::display::ColorMatrixFilter::Matrix4x5 GLOW_MATRIX{
    0.4f, 0.4f, 0.4f, 0, 7, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0.7f, 0};

// A left-aligned horizontal strip; the drop list and the power-up list each get one of their own.
std::shared_ptr<LayoutGroup> row() {
    auto layout = std::make_shared<platform::controls::HorizontalLayout>();
    layout->setHorizontalAlign(platform::controls::HorizontalAlign::Left);
    layout->setVerticalAlign(platform::controls::VerticalAlign::Top);
    return std::make_shared<LayoutGroup>(layout);
}

}  // namespace

// Share of a star to be lit, 0 to 1. At skill level 2 with 30 of 120 points, star 1 is full, star
// 2 is at 0.25 and star 3 is empty.
double EnterHogWindowMediator::starFill(int index, const PlayRoomProfile& room) {
    if (index < room.skillLevel()) return 1;
    if (index > room.skillLevel()) return 0;
    const int32_t needed = room.skillPointsMax();
    // 0 / 0 has no share: the star stays empty.
    if (needed <= 0) return 0;
    // Clamped because the result becomes a mask's scale: points beyond the maximum must not widen
    // it past the star.
    return std::clamp(static_cast<double>(room.skillPoints()) / needed, 0.0, 1.0);
}

// One step of the pulse. The direction lives with the caller in `rising` and turns upward at
// GLOW_TURN or below and downward at 1; in between it is kept, so the alpha swings back and forth.
float EnterHogWindowMediator::glowStep(float alpha, bool& rising) {
    if (alpha <= GLOW_TURN) rising = true;
    if (alpha >= 1) rising = false;
    // The clamp makes the alpha land exactly on 1 at the top, which is what the turn above tests
    // for.
    return std::clamp(alpha + (rising ? GLOW_STEP : -GLOW_STEP), 0.0f, 1.0f);
}

void EnterHogWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    // These are filled unconditionally and used without a check. Those below are filled only where
    // the context maps them and may stay null, so code that uses them has to test first.
    in.fill(_view, _ntfMapRoomOpen, _ntfMinigameOpen, _ntfUpdateMapPins, _loop);
    fillIfMapped(in, _health);
    fillIfMapped(in, _items);
    fillIfMapped(in, _friends);
    fillIfMapped(in, _buffs);
    fillIfMapped(in, _socialBuffs);
    fillIfMapped(in, _common);
    fillIfMapped(in, _caseProfile);
    fillIfMapped(in, _effectsLayer);
}

void EnterHogWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_start_onClick", &EnterHogWindowMediator::btn_start_onClick);
    table.binding("btn_close_onClick", &EnterHogWindowMediator::btn_close_onClick);
    table.binding("btn_anomaly_onClick", &EnterHogWindowMediator::btn_anomaly_onClick);
    table.binding("btn_exile_onClick", &EnterHogWindowMediator::btn_exile_onClick);
}

// The energy the room costs after friends, buffs and social buffs. fillPrice() and
// btn_start_onClick() both call it, so the discount shown and the amount demanded follow one rule.
int32_t EnterHogWindowMediator::requiredEnergy() const {
    return RoomRewards::energyToSpend(*_view->playRoomProfile(), _friends.get(), _buffs.get(),
                                      _socialBuffs.get(), false);
}

// Zero without the friends controller or without a record for the room's skill level, so the sums
// built on it need no checks of their own.
int32_t EnterHogWindowMediator::talentReward(const std::string& talent) const {
    const auto level = _view->playRoomProfile()->skillLevelAsset();
    return _friends && level ? _friends->getTalentReward(talent, *level) : 0;
}

double EnterHogWindowMediator::socialPower(const std::string& talent) const {
    if (!_socialBuffs) return 0;
    const auto buff = _socialBuffs->getBuffForTarget(_view->playRoomProfile()->roomName(), talent);
    return buff ? buff->power : 0;
}

double EnterHogWindowMediator::buffPower(const char* type) const {
    return _buffs ? _buffs->getPower(type) : 0;
}

// Only the part above the base reward: if 100 coins grow to 130 with talent, buff and social buff,
// this returns 30. The window prints the base separately.
int32_t EnterHogWindowMediator::moneyBonus() const {
    const auto level = _view->playRoomProfile()->skillLevelAsset();
    const int32_t base = level ? level->softMoneyReward() : 0;
    return RoomRewards::withBonuses(base, talentReward(Talents::TALENT_MONEY),
                                    buffPower(BuffTypes::SOFT_MONEY_DROP),
                                    socialPower(Talents::TALENT_MONEY)) -
           base;
}

// Worked out as in moneyBonus(), but from the level's experience and the experience talent and
// buff.
int32_t EnterHogWindowMediator::experienceBonus() const {
    const auto level = _view->playRoomProfile()->skillLevelAsset();
    const int32_t base = level ? level->userExperience() : 0;
    return RoomRewards::withBonuses(base, talentReward(Talents::TALENT_EXP),
                                    buffPower(BuffTypes::EXP_RECEIVING), socialPower(Talents::TALENT_EXP)) -
           base;
}

// A social buff adds a flat 1 whatever its power, and the buff's fraction is cut off: a talent
// reward of 1, a buff of 1.7 and a social buff give 1 + 1 + 1 = 3.
int32_t EnterHogWindowMediator::dropBonus() const {
    const bool social = _socialBuffs && _socialBuffs->getBuffForTarget(_view->playRoomProfile()->roomName(),
                                                                       Talents::TALENT_FOUND);
    return talentReward(Talents::TALENT_FOUND) +
           static_cast<int32_t>(std::trunc(buffPower(BuffTypes::COUNT_ITEM_DROP))) + (social ? 1 : 0);
}

// An empty string means that the room has no anomaly; the buttons, the panel, the hint and the
// anomaly window all decide by it.
std::string EnterHogWindowMediator::anomalyName() const {
    const AnomalyStack* anomaly = _view->playRoomProfile()->gameAnomaly();
    return anomaly ? anomaly->name() : "";
}

void EnterHogWindowMediator::completed() {
    BaseWindowMediator::completed();
    _ntfShowMeQuestPanel->dispatch(false);
    deactivateTutorStepForUnlockScreen(GENERAL_TUTOR);
    const auto& room = _view->playRoomProfile();
    localise(_view->roomNameText(), "locations/" + room->roomName() + "/name");
    localise(_view->powerupPanelText(), "window_enter_hog/hog_power_ups/text");
    localise(_view->anomalyTitle(), "window_enter_hog/anomaly/text");
    labelled(_view->startButton(), "window_enter_hog/btn_start/text");
    // Both strips must exist before fillPowerups() and buildDropList() run, as those quietly add
    // nothing without them.
    _dropContainer = row();
    _powerupContainer = row();
    if (UIScrollArea* drops = _view->dropList()) {
        drops->addContainer(_dropContainer);
        drops->scroll()->setVerticalScrollPolicy(platform::controls::ScrollPolicy::Off);
        // The listener holds a plain `this`, so destroy() has to drop _scrollStart; the same goes
        // for _anomalyTouch and the button connections.
        _scrollStart = drops->scroll()->addScopedEventListener<platform::display::Event>(
            platform::controls::ScrollEvent::SCROLL_START,
            [this](platform::display::Event&) { audioPlayer()->startPlayEffect(SCROLL_SOUND); });
    }
    if (UIScrollArea* powerups = _view->powerupList()) {
        powerups->addContainer(_powerupContainer);
        // The power-up list is fixed in both directions, while the drop list above may still
        // scroll sideways.
        powerups->scroll()->setHorizontalScrollPolicy(platform::controls::ScrollPolicy::Off);
        powerups->scroll()->setVerticalScrollPolicy(platform::controls::ScrollPolicy::Off);
    }
    fillModePanel();
    fillStars();
    fillAnomalyPanel();
    fillRewards();
    fillPrice();
    fillPowerups();
    if (UIButton* prev = _view->prevButton())
        _buttons.push_back(prev->onClick().add([this](UIButton*) { scrollDrops(-1); }));
    if (UIButton* next = _view->nextButton())
        _buttons.push_back(next->onClick().add([this](UIButton*) { scrollDrops(1); }));
    _updatePins = _ntfUpdateMapPins->add([this] { refreshAnomalyButtons(); });
    listenTutorPointer();
    // Besides setting the buttons, this installs the callback that builds the drop list, so it
    // must come before showWindow() starts the slide.
    refreshAnomalyButtons();
    _ntfTutorialStepRequest->dispatch();
    if (UIButton* start = _view->startButton())
        start->addAnimation(std::make_shared<AnimatedWindowView>(BUTTON_ANIMATION, true));
    if (UIImage* image = _view->anomalyImage())
        _anomalyTouch = image->addScopedEventListener<TouchEvent>(
            TouchEvent::TOUCH, [this](TouchEvent& e) { onAnomalyTouch(e); });
    showWindow();
}

void EnterHogWindowMediator::fillModePanel() {
    const auto& room = _view->playRoomProfile();
    // Kept as a member because destroy() has to dispose of it.
    _preview = std::make_shared<RoomPreviewView>(_view->roomImage(), room->roomName());
    if (DisplayObjectContainer* modes = _view->roomMode())
        for (int i = 0; i < modes->numChildren(); ++i) {
            const auto& child = modes->getChildAt(i);
            // The children are named after the game modes, so the one that matches the room's mode
            // shows and the others are hidden. With no match the whole panel is blank.
            child->setVisible(child->name() == room->gameMode().name());
        }
}

void EnterHogWindowMediator::fillStars() {
    const auto& room = *_view->playRoomProfile();
    for (int i = 1; i <= EnterHogWindowView::STARS; ++i) {
        DisplayObject* star = _view->star(i);
        if (!star) continue;
        // Measured in the star's own coordinates, the space in which its mask is placed.
        const platform::display::Rect bounds = star->getBounds(star);
        // At least 1 by 1, so a star without measurable size still gets a mask with an area.
        auto mask = std::make_shared<platform::display::Quad>(std::max(bounds.width, 1.0f),
                                                              std::max(bounds.height, 1.0f));
        mask->setPosition(bounds.x, bounds.y);
        // The mask starts at the star's left edge and is narrowed from there: a star 40 wide with
        // a share of 0.25 shows its left 10 units.
        mask->setScaleX(static_cast<float>(starFill(i, room)));
        star->setMask(mask);
    }
}

// Draws the panel for the present state, with or without an anomaly. It runs again at every
// refresh, so each branch must set everything the other one may have left behind.
void EnterHogWindowMediator::fillAnomalyPanel() {
    UIImage* image = _view->anomalyImage();
    DisplayObject* glow = _view->anomalyActive();
    const std::string name = anomalyName();
    const auto record = !name.empty() && _common && _common->anomalyAssetList()
                            ? _common->anomalyAssetList()->getAsset(name)
                            : nullptr;
    // The previous ticker goes first. Otherwise a refresh could leave the old pulse running when
    // the anomaly has been exiled.
    stopGlow();
    if (!name.empty()) {
        if (image) {
            const std::string source = record ? record->imageUrl() : "";
            if (TaskPictures::plainAddress(source))
                image->setImageSrc(source);
            else
                platform::core::Log::error("window_enter_hog: the anomaly \"" + name +
                                           "\" has no plain picture address");
        }
        if (glow) {
            _glowFilter = std::make_shared<platform::display::ColorMatrixFilter>(GLOW_MATRIX);
            glow->setFilter(_glowFilter);
            // The frame listener sits on the view, not on the glow, so it may fire after the glow
            // is gone; the weak pointer makes it idle then.
            std::weak_ptr<DisplayObject> weak = glow->sharedSelf();
            _glowTicker = _view->addScopedEventListener<platform::display::EnterFrameEvent>(
                platform::display::Event::ENTER_FRAME, [this, weak](platform::display::EnterFrameEvent&) {
                    if (const auto alive = weak.lock())
                        alive->setAlpha(glowStep(alive->alpha(), _glowRising));
                });
        }
    } else {
        if (image) image->setImageSrc(NO_ANOMALY_IMAGE);
        // Clears the filter that an earlier anomaly set.
        if (glow) glow->setFilter(nullptr);
    }
    // With an anomaly this is where the pulse starts; without one the glow rests at this alpha.
    if (glow) glow->setAlpha(GLOW_ALPHA);
}

void EnterHogWindowMediator::stopGlow() {
    // Assigning an empty listener detaches the old one, which makes the call harmless when no
    // pulse is running.
    _glowTicker = {};
    _glowFilter.reset();
}

// Shows one of two buttons: summon while the room has no anomaly, exile while it has one. Called
// once at setup and again at every map pin update.
void EnterHogWindowMediator::refreshAnomalyButtons() {
    const bool anomaly = !anomalyName().empty();
    if (UIButton* summon = _view->anomalyButton()) {
        const bool minigame = _view->playRoomProfile()->gameMode().isMinigame();
        // In a minigame room the summon button stays in sight but is greyed and takes no touches.
        summon->setDisableState(minigame);
        summon->setTouchable(!minigame);
        summon->setVisible(!anomaly);
        if (!anomaly) labelled(summon, "window_enter_hog/btn_summon/text");
    }
    if (UIButton* exile = _view->exileButton()) {
        exile->setVisible(anomaly);
        if (anomaly) labelled(exile, "window_enter_hog/btn_exile/text");
    }
    fillAnomalyPanel();
    // Only the first slide-in builds the list: a refresh afterwards leaves it as it was.
    _view->_onAnimFinishCallback = _liveness.guard([this] { buildDropList(); });
}

// Each panel shows the level's base reward in grey and the bonus in green: base 100 with a bonus
// of 30 reads "100" and "+30". Without a level record the base is 0.
void EnterHogWindowMediator::fillRewards() {
    const auto level = _view->playRoomProfile()->skillLevelAsset();
    const std::pair<const char*, std::pair<int32_t, int32_t>> panels[] = {
        {"money_panel", {level ? level->softMoneyReward() : 0, moneyBonus()}},
        {"exp_panel", {level ? level->userExperience() : 0, experienceBonus()}}};
    for (const auto& [panel, amounts] : panels) {
        if (UITextField* grey = _view->rewardText(panel, "txt_grey"))
            grey->setText(std::to_string(amounts.first));
        // A bonus of zero empties the field, so no "+0" appears.
        if (UITextField* green = _view->rewardText(panel, "txt_green"))
            green->setText(amounts.second > 0 ? "+" + std::to_string(amounts.second) : "");
    }
    // The amount itself is not printed; the text merely appears when there is a bonus.
    if (UITextField* bonus = _view->dropBonusText()) bonus->setVisible(dropBonus() > 0);
}

void EnterHogWindowMediator::fillPrice() {
    const auto& room = _view->playRoomProfile();
    const int32_t cost = room->energyCost();
    // The full cost stays in the main field and the saving stands beside it: a cost of 20 with 15
    // required shows "20" and "-5".
    const int32_t discount = cost - requiredEnergy();
    if (UITextField* field = _view->energyCost()) field->setText(std::to_string(cost));
    if (UITextField* field = _view->energyBonus()) {
        field->setVisible(discount > 0);
        field->setText(discount > 0 ? "-" + std::to_string(discount) : "");
    }
    UITextField* keys = _view->keysCount();
    UIImage* keyImage = _view->priceImage();
    if (keys) keys->setText("");
    const auto& key = room->roomAsset()->unlockKey();
    // A room with an unlock key shows how many the level takes and ends here. A count of 0 hides
    // both the picture and the number.
    if (key) {
        const auto level = room->skillLevelAsset();
        const int32_t count = level ? level->keysCount() : 0;
        const auto item = _items ? _items->getItemAsset(*key) : nullptr;
        if (keyImage && item && TaskPictures::plainAddress(item->imgSource()))
            keyImage->setImageSrc(item->imgSource());
        if (keys) keys->setText(std::to_string(count));
        if (keyImage) keyImage->setVisible(count > 0);
        if (keys) keys->setVisible(count > 0);
        return;
    }
    // No key: the picture and the number would have nothing to show.
    if (keyImage) keyImage->setVisible(false);
    if (keys) keys->setVisible(false);
    // Without a key the energy stands alone, centred on the panel's height.
    DisplayObject* bounds = _view->priceBounds();
    if (!bounds) return;
    // A panel at y 10 and 60 high has its middle at 40, so a part 20 high goes to y 30. The
    // positions are used directly, which needs the panel and the parts to share one parent.
    const float middle = bounds->y() + bounds->height() / 2;
    for (DisplayObject* part : {_view->energyIcon(), static_cast<DisplayObject*>(_view->energyCost()),
                                static_cast<DisplayObject*>(_view->energyBonus())})
        if (part) part->setY(middle - part->height() / 2);
}

void EnterHogWindowMediator::fillPowerups() {
    // Without the items controller there is nothing to list, and the strip stays empty.
    if (!_items || !_powerupContainer) return;
    for (const auto& item : _items->getItemAssetsByType("powerUP"))
        if (const auto powerUp = std::dynamic_pointer_cast<PowerUPAsset>(item))
            _powerupContainer->addChild(std::make_shared<RoomPowerupItemView>(powerUp));
}

namespace {

// A level's drops for the list: chests give way to their own entries, where they stand;
// locked items and those hidden in drops stay out.
void levelDrops(ItemsController& items, const DropAssetList* list,
                std::vector<std::shared_ptr<InventoryItemAsset>>& out, int depth = 0) {
    // Chests inside chests end somewhere: a cycle in the data must not hang the window.
    if (!list || depth > 8) return;
    for (const auto& record : list->list()) {
        // An entry without an id names no item, so it is passed over.
        if (!record || !record->id()) continue;
        const auto item = items.getItemAsset(*record->id());
        // Tested before the chest case, so a locked chest drops out together with its contents.
        if (!item || items.isLockedByAsset(item)) continue;
        // A chest without a drop list of its own fails this test and is listed as an ordinary
        // item.
        if (const auto chest = std::dynamic_pointer_cast<ChestItemAsset>(item);
            chest && chest->dropAssetList()) {
            // The contents are added at this point, so they take the chest's place in the order.
            // The level's own list has depth 0, and nesting is followed down to depth 8.
            levelDrops(items, chest->dropAssetList().get(), out, depth + 1);
            continue;
        }
        if (!item->hideInDrop()) out.push_back(item);
    }
}

}  // namespace

// Collects the room's possible drops in a fixed order: the level's drops, items wanted by open
// tasks, the anomaly's drops, and last the level's hidden items. addDrop() refuses repeats, so the
// earliest source decides an item's place and its `show` flag.
void EnterHogWindowMediator::buildDropList() {
    if (_dropListBuilt || !_items) return;
    // Set only once the items controller is known to exist. From then on later calls return at
    // once, so an anomaly summoned afterwards does not add its drops here.
    _dropListBuilt = true;
    const auto& room = _view->playRoomProfile();
    const auto level = room->skillLevelAsset();
    std::vector<std::shared_ptr<InventoryItemAsset>> found;
    // Without a level record the list is null and levelDrops() returns with nothing found.
    levelDrops(*_items, level ? level->dropItem().get() : nullptr, found);
    for (const auto& item : found) addDrop(item, true);
    if (_caseProfile)
        for (const auto& task : _caseProfile->tasks()) {
            const auto& asset = task ? task->taskAsset() : nullptr;
            if (!asset || asset->type() != QuestTaskType::ITEM || !asset->specialItem()) continue;
            // A task counts as done if either the task itself or the case profile says so; its
            // item is then no longer wanted.
            if (task->questTaskCompleteStatus() || _caseProfile->taskIsCompleted(asset)) continue;
            // Items to be found in other rooms do not belong in this room's list.
            if (asset->roomID() != room->roomName()) continue;
            // The task decides through showItem() whether its item is shown, whereas the other
            // sources pass true. If the level already listed the item, that earlier entry stands.
            if (const auto item = _items->getItemAsset(*asset->specialItem()))
                addDrop(item, asset->showItem());
        }
    const std::string anomaly = anomalyName();
    if (!anomaly.empty() && _common && _common->anomalyAssetList())
        if (const auto record = _common->anomalyAssetList()->getAsset(anomaly); record && record->dropItem())
            for (const auto& entry : record->dropItem()->list()) {
                const auto item = entry && entry->id() ? _items->getItemAsset(*entry->id()) : nullptr;
                // An anomaly's item without a picture is left out.
                if (item && !item->imgSource().empty()) addDrop(item, true);
            }
    if (level)
        for (const auto& item : _items->getDropList(level->dropItem(), true))
            if (item->hideInDrop() && !_items->isLockedByAsset(item)) addDrop(item, true);
}

void EnterHogWindowMediator::addDrop(const std::shared_ptr<InventoryItemAsset>& item, bool show) {
    // The insertion stands last in the condition on purpose: the id is recorded only if the other
    // checks have passed. A second entry with the same id fails the insertion and adds nothing.
    if (!item || !item->id() || !_dropContainer || !_dropItems.insert(*item->id()).second) return;
    _dropContainer->addChild(std::make_shared<RoomDropItemView>(item, show));
}

// Moves the list by one step, -1 to the left and 1 to the right. With an area 100 high and a
// position of 150, that leads to 50 or 250.
void EnterHogWindowMediator::scrollDrops(int direction) {
    UIScrollArea* drops = _view->dropList();
    if (!drops) return;
    const auto& scroll = drops->scroll();
    // By the area's height: the list's rows are about as wide as it is high.
    scroll->scrollToPosition(scroll->horizontalScrollPosition() + direction * scroll->height(),
                             scroll->verticalScrollPosition(), SCROLL_SECONDS);
}

// Turns a long press on the anomaly's picture into a hint. The press starts a timer, and a release
// before HINT_DELAY_MS cancels it, so a short tap shows nothing.
void EnterHogWindowMediator::onAnomalyTouch(TouchEvent& event) {
    UIImage* image = _view->anomalyImage();
    const auto* touch = image ? event.getTouch(image) : nullptr;
    if (!touch) return;
    // Stored at every phase, so a finger that moves while the timer runs gets the hint where it
    // is, not where it first touched.
    _touchAt = {touch->globalX(), touch->globalY()};
    if (touch->phase() == TouchPhase::Began) {
        // Announces that a new hint is on its way before the timer for it starts.
        HinterView::newHinterSignal().dispatch();
        // One timer at most: a second press restarts the wait. A _hintTimer of 0 means that none
        // is pending.
        if (_hintTimer) _loop->cancel(_hintTimer);
        _hintTimer = _loop->setTimeout(_liveness.guard([this] {
            // Cleared before the hint appears, so the release that follows does not cancel a timer
            // that has already fired.
            _hintTimer = 0;
            showAnomalyHint();
        }),
                                       HINT_DELAY_MS);
    } else if (touch->phase() == TouchPhase::Ended && _hintTimer) {
        _loop->cancel(_hintTimer);
        _hintTimer = 0;
    }
}

void EnterHogWindowMediator::showAnomalyHint() {
    platform::display::Stage* stage = _view->stage();
    // A view that is no longer on the stage has nowhere to put the hint.
    if (!stage) return;
    // Without an anomaly the hint explains that state, through "anomaly/no_anomaly/text" and its
    // description.
    const std::string name = anomalyName().empty() ? "no_anomaly" : anomalyName();
    stage->addChild(std::make_shared<HinterView>(
        text("anomaly/" + name + "/text"), text("anomaly/" + name + "/description"), _touchAt.x, _touchAt.y));
}

// Checks energy first, then keys, and opens the room only if both suffice. A shortage opens a
// window that helps to fill it and leaves this one in place, so the player can press start again;
// nothing has been spent by then.
void EnterHogWindowMediator::btn_start_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    const auto room = _view->playRoomProfile();
    const int32_t required = requiredEnergy();
    // With 12 energy against 15 required, the shop opens and is told 15. Without a health object
    // the check is skipped.
    if (_health && _health->health() < required) {
        // Short of energy: the food shop, which closes once the player has the energy.
        windowsList()->addWindow(std::make_shared<FoodShopWindowView>(required));
        return;
    }
    const auto level = room->skillLevelAsset();
    const auto& key = room->roomAsset()->unlockKey();
    if (key && level && level->keysCount() > 0) {
        // Without the items controller the player counts as owning no keys, so a room that needs
        // some stays shut.
        const int32_t owned = _items ? _items->getItemCount(*key) : 0;
        if (owned < level->keysCount()) {
            // Short of keys: the window that finds the key (no shop, both ways offered);
            // this window stays for the next try.
            const auto keyAsset = _items ? _items->getItemAsset(*key) : nullptr;
            if (keyAsset)
                windowsList()->addWindow(std::make_shared<FindItemWindowView>(keyAsset, "", true));
            else
                platform::core::Log::error("window_enter_hog: " + room->roomName() + " needs the key " +
                                           *key + ", which has no configuration");
            // Returns in both cases: even when the key has no record and only the log is written,
            // the room does not open.
            return;
        }
        // _items is set here: without it the count owned would be 0, below the positive count
        // needed, and the method would have returned above.
        _items->useItem(*key, level->keysCount());
    }
    openRoom();
}

void EnterHogWindowMediator::openRoom() {
    // A copy of the pointer, which keeps the profile alive while the receivers of the notification
    // work with it.
    const auto room = _view->playRoomProfile();
    if (room->gameMode().isMinigame())
        _ntfMinigameOpen->dispatch(room);
    else
        _ntfMapRoomOpen->dispatch(room);
    // Closing comes last, as it may end this mediator; nothing of it is used afterwards.
    closeWindow();
}

void EnterHogWindowMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // The next opening builds a fresh registry.
    if (injector()->hasMapping<PowerUPs>()) injector()->unmap<PowerUPs>();
    closeWindow();
}

void EnterHogWindowMediator::btn_anomaly_onClick(UIButton*) {
    audioPlayer()->startPlaySound(ADD_ANOMALY_SOUND);
    openAnomalyWindow();
}

// Differs from the summon button in its sound alone; which mode the window opens in is decided in
// openAnomalyWindow().
void EnterHogWindowMediator::btn_exile_onClick(UIButton*) {
    audioPlayer()->startPlaySound(REMOVE_ANOMALY_SOUND);
    openAnomalyWindow();
}

// The mode follows the room's state at this moment, not the button that was pressed: no anomaly
// means selecting one, otherwise exiling it.
void EnterHogWindowMediator::openAnomalyWindow() {
    windowsList()->addWindow(std::make_shared<AnomalyWindowView>(
        anomalyName().empty() ? AnomalyWindowView::SELECT : AnomalyWindowView::EXILE,
        _view->playRoomProfile()));
}

// Points the tutorial at one part of this window. The name has the form "<window name>#<target
// id>", and only direct children of the clip are searched. Returns true if the item was shown and
// false if it is absent or the step was called off.
bool EnterHogWindowMediator::checkTutorItem(const std::string& name) {
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return false;
    std::shared_ptr<DisplayObject> target;
    for (int i = 0; i < clip->numChildren() && !target; ++i) {
        const auto& child = clip->getChildAt(i);
        const auto* tutorable = dynamic_cast<const ITutorable*>(child.get());
        if (tutorable && _view->windowName() + "#" + tutorable->tutorTargetId() == name) target = child;
    }
    if (!target) return false;
    platform::display::Point arrow{};
    const auto tutorials = tutorialController();
    const auto general = tutorials ? tutorials->getTutor(GENERAL_TUTOR) : nullptr;
    // From the price step on, the general tutorial applies to one room only. In another room the
    // step is deactivated and the effects layer stops taking touches, so that it does not block
    // the window.
    if (general && general->steps() >= hog_price_tutor_step_id) {
        if (_view->playRoomProfile()->roomName() != PRICE_TUTOR_ROOM) {
            _ntfDeactivateStep->dispatch();
            if (_effectsLayer) _effectsLayer->setTouchable(false);
            return false;
        }
        // In the right room the arrow points at the price picture; in the earlier steps it stays
        // at 0, 0.
        if (UIImage* price = _view->priceImage()) arrow = price->localToGlobal({0, 0});
    }
    // Connected before the item is shown, so a tap that follows at once is heard.
    _tutorTap = _ntfSendGlobalTutorPoint->add(
        _liveness.guard([this](const std::shared_ptr<TouchEvent>& event,
                               const platform::display::Point& point) { onTutorTap(event, point); }));
    const auto* container = dynamic_cast<DisplayObjectContainer*>(target.get());
    // A child called "_marker" lets the pack choose the exact spot to highlight; without one the
    // whole target is used.
    DisplayObject* marker = container ? container->getChildByName("_marker") : nullptr;
    _ntfShowTutorItem->dispatch(marker ? marker->sharedSelf() : target, arrow, "top");
    return true;
}

// Answers a tap during the tutorial. The first child that is the active target decides: a tap
// inside it is passed on, and a tap outside counts only if the step accepts a click anywhere on
// the screen.
void EnterHogWindowMediator::onTutorTap(const std::shared_ptr<TouchEvent>& event,
                                        const platform::display::Point& point) {
    const auto tutorials = tutorialController();
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!tutorials || !clip || !tutorials->isActiveTutor()) return;
    for (int i = 0; i < clip->numChildren(); ++i) {
        // Held by value, so the child outlives whatever its own click sets off.
        const std::shared_ptr<DisplayObject> child = clip->getChildAt(i);
        const auto* tutorable = dynamic_cast<const ITutorable*>(child.get());
        if (!tutorable) continue;
        const std::string id = _view->windowName() + "#" + tutorable->tutorTargetId();
        if (!tutorials->isActiveTarget(id)) continue;
        const platform::display::Point corner = child->localToGlobal({0, 0});
        // A target at 100, 200 that is 80 by 40 accepts 150, 220 but not 190, 220; the edges
        // belong to it. The size is taken as it is, without the scale of the parents.
        const bool inside = point.x >= corner.x && point.x <= corner.x + child->width() &&
                            point.y >= corner.y && point.y <= corner.y + child->height();
        if (inside) {
            // Disconnected before the notification goes out, so the same step is not answered
            // twice.
            _tutorTap = {};
            _ntfConditionTargetCLicked->dispatch(id);
            // A button gets its click signal directly; any other target receives the original
            // touch event, if there is one.
            if (auto* button = dynamic_cast<UIButton*>(child.get()))
                button->onClick().dispatch(button);
            else if (event)
                child->dispatchEvent(*event);
            return;
        }
        const auto general = tutorials->getTutor(GENERAL_TUTOR);
        const auto step = general ? general->tutorialStep() : nullptr;
        if (step && step->conditionType() == ConditionType::CLICK_SCREEN.name()) {
            _tutorTap = {};
            _ntfConditionTargetCLicked->dispatch(id);
        }
        // A tap elsewhere in a stricter step is ignored and the connection stays, so the next tap
        // is tried again.
        return;
    }
}

// Takes down timers, listeners and children before the base ends. The touch, scroll and button
// callbacks hold a plain `this`, so leaving one attached would let it reach a mediator that is
// gone.
void EnterHogWindowMediator::destroy() {
    if (_hintTimer) _loop->cancel(_hintTimer);
    _hintTimer = 0;
    _anomalyTouch = {};
    _scrollStart = {};
    _updatePins = {};
    _tutorTap = {};
    _buttons.clear();
    stopGlow();
    if (_preview) _preview->dispose();
    _preview.reset();
    // The callback is stored in the view, which may outlast this mediator; cleared here, a late
    // end of the slide does not build the list.
    _view->_onAnimFinishCallback = nullptr;
    if (_dropContainer) _dropContainer->dispose();
    if (_powerupContainer) _powerupContainer->dispose();
    BaseWindowMediator::destroy();
}

}  // namespace game
