/*
 * Gives out what a finished play earned and shows the result with stars, counters and drops.
 * completed() hides the window and runs the outcome once: it listens for added items, prepares the
 * drop row, dispatches the completion command and, on a win, adds drops and skill points.
 * waveLoaded() then starts the stars, title and counters, and buttonAnimationLoaded() makes the
 * window visible. A missing wave or button animation skips its wait rather than holding the window
 * back. Tweens go through keep() and the animation-loaded callbacks through _liveness, so that
 * destroy() can stop both.
 */
#include "game/view/windows/room/RoomCompleteWindowMediator.h"

#include <algorithm>
#include <cmath>

#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/events/EventItemAsset.h"
#include "game/asset/common/events/GameEventAsset.h"
#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/ItemsFindController.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/cases/CasesList.h"
#include "game/model/data/Statistics.h"
#include "game/model/events/GameEventsController.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/social/Talents.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/Formatter.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfCloseRoom.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfStartRoomCompleteCommand.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/room/anomaly/Anomaly.h"
#include "game/view/room/anomaly/BaseAnomaly.h"
#include "game/view/utils/ItemWithInfoViget.h"
#include "game/view/windows/room/CompleteDropItemView.h"
#include "game/view/windows/room/RoomCompleteWindowView.h"
#include "game/view/windows/room/RoomFoundCount.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ScrollEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/INumericProperties.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Tween;

namespace {

// The position in this list is the slot on the lost panel: "bomb" goes to "Image_bounds_1" and
// "overTime" to "Image_bounds_4". itemAdded() uses the same list, through isPowerUp(), to choose
// which additions are reported to the statistics, so a new id changes both.
const char* const POWER_UPS[] = {"bomb", "laser", "flashLight", "overTime"};

bool isPowerUp(const std::string& id) {
    return std::find(std::begin(POWER_UPS), std::end(POWER_UPS), id) != std::end(POWER_UPS);
}

// A number counted up on a text in whole numbers: the tween moves "value", each change
// writes the text anew.
class CountUp final : public platform::display::INumericProperties {
public:
    using Write = std::function<std::string(int32_t)>;
    CountUp(UITextField* field, Write write)
        : _field(std::static_pointer_cast<UITextField>(field->sharedSelf())), _write(std::move(write)) {
        // Writes the count of 0 at once, so the field loses its earlier text as soon as the
        // counter is made. A caller that needs that text reads it first, as countFound() does.
        show();
    }
    std::optional<double> numericProperty(std::string_view name) const override {
        // "value" is the one property a tween can drive here; other names give nullopt, and
        // setNumericProperty() refuses them with false.
        if (name == "value") return _value;
        return std::nullopt;
    }
    bool setNumericProperty(std::string_view name, double value) override {
        if (name != "value") return false;
        _value = value;
        show();
        return true;
    }

private:
    void show() {
        // The tween may outlast the text field, so the field is held weakly and a late step writes
        // nothing. Values are rounded down: 6.9 still shows 6.
        if (const auto field = _field.lock())
            field->setText(_write(static_cast<int32_t>(std::floor(_value))));
    }
    std::weak_ptr<UITextField> _field;
    Write _write;
    double _value = 0;
};

// `after` runs once the end value is written.
std::shared_ptr<Tween> countUp(UITextField* field, int32_t to, double seconds, CountUp::Write write,
                               std::function<void()> after = {}) {
    auto counter = std::make_shared<CountUp>(field, std::move(write));
    auto tween = std::make_shared<Tween>(
        std::static_pointer_cast<platform::display::INumericProperties>(counter), seconds);
    tween->animate("value", to);
    // The tween holds the counter; the last step writes the end value exactly.
    tween->setOnComplete([counter, to, after = std::move(after)] {
        // The end value is written before `after` runs, because `after` may build on the text:
        // animateStar() appends "%" to it. In the other order this write would wipe the sign out
        // again.
        counter->setNumericProperty("value", to);
        if (after) after();
    });
    return tween;
}

void localiseLabel(UIButton* button, const std::string& key) {
    if (!button) return;
    // The text may become ready after the button is gone, so the callback holds it weakly and then
    // does nothing.
    std::weak_ptr<DisplayObject> weak = button->sharedSelf();
    LocalizationController::addLocalizationReady(key, [weak](const std::string& text) {
        if (const auto shown = std::dynamic_pointer_cast<UIButton>(weak.lock())) shown->setLabel(text);
    });
}

platform::core::Value powerUpArgs(const std::string& id, int count) {
    platform::core::Value args = platform::core::Value::object();
    args.set("item_id", id);
    args.set("contex", "room");
    args.set("count", count);
    return args;
}

}  // namespace

// Gives the filled share of one star, from 0 to 1. Stars below the current level are full, those
// above it are empty, and the star of the level itself shows its points. At level 3 with 50 of 200
// points, stars 1 and 2 give 1, star 3 gives 0.25 and stars 4 and 5 give 0.
double RoomCompleteWindowMediator::starFill(int index, int32_t level, int32_t points, int32_t maximum) {
    if (level > index) return 1;
    if (level < index) return 0;
    // A level without a maximum has nothing to fill.
    if (maximum <= 0) return 0;
    // Points above the maximum still give a full star and negative ones an empty star, so the mask
    // in animateStar() never grows wider than the clip.
    return std::clamp(static_cast<double>(points) / maximum, 0.0, 1.0);
}

void RoomCompleteWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _ntfStartComplete, _ntfSkillLevelUp, _ntfClearRoomEffects, _ntfCloseRoom, _ntfGenerateDrop,
            _ntfItemAdded, _random);
    // The services from here on are optional and may stay null, so each use needs its own test.
    // giveEventItems() is the exception: it uses _items untested and relies on giveDrops() having
    // returned early without it.
    fillIfMapped(in, _openedRoom);
    fillIfMapped(in, _items);
    fillIfMapped(in, _buffs);
    fillIfMapped(in, _friends);
    fillIfMapped(in, _socialBuffs);
    fillIfMapped(in, _score);
    fillIfMapped(in, _anomaly);
    fillIfMapped(in, _casesList);
    fillIfMapped(in, _events);
    fillIfMapped(in, _itemsFind);
}

void RoomCompleteWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_ok_onClick", &RoomCompleteWindowMediator::btn_ok_onClick);
    table.binding("btn_continue_onClick", &RoomCompleteWindowMediator::btn_continue_onClick);
}

// The assistant's pack comes with the window's; the loader applies its address rules to
// the record's source. Without the record the window shows no assistant.
void RoomCompleteWindowMediator::resourceList(std::vector<ResourceParam>& list) {
    BaseWindowMediator::resourceList(list);
    const auto& params = _view->roomCompleteParams();
    if (!params || !_casesList) return;
    const std::string id = params->success() ? RoomCompleteWindowView::CHARACTER_SUCCESS
                                             : RoomCompleteWindowView::CHARACTER_FAIL;
    const auto character = _casesList->getCharacterAsset(id);
    if (!character || !character->src() || character->src()->empty()) {
        platform::core::Log::info("window_room_complete: no character record " + id + "; shown without it");
        return;
    }
    // resourcesComplete() looks the pack up under this same alias, so the two must stay in step.
    list.emplace_back(*character->src(), ResourceType::UI_LIBRARY, CHARACTER_ALIAS, true, false);
}

void RoomCompleteWindowMediator::resourcesComplete(const Items& dictionary) {
    // Kept before the base method runs, so that placeCharacter() finds the pack however soon
    // completed() follows. If the alias is not in the dictionary, the item stays unset and no
    // assistant is placed.
    if (const auto found = dictionary.find(CHARACTER_ALIAS); found != dictionary.end())
        _characterItem = found->second;
    BaseWindowMediator::resourcesComplete(dictionary);
}

void RoomCompleteWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto params = _view->roomCompleteParams();
    if (!params || !params->roomProfile()) {
        platform::core::Log::error("window_room_complete: no result to show");
        closeWindow();
        return;
    }
    // The window stays hidden until buttonAnimationLoaded() shows it, so the player does not see
    // the panels being filled and moved.
    _view->setVisible(false);
    // This comes first because it sets _success, which placeWidePanel() and startAnimations() use
    // to choose the won or the lost panel.
    runOutcome();
    placeCharacter();
    placeWidePanel();
    startAnimations();
}

void RoomCompleteWindowMediator::runOutcome() {
    // The outcome gives items and skill points, so a second run would pay for the same play twice.
    if (_outcomeRun) return;
    _outcomeRun = true;
    const auto params = _view->roomCompleteParams();
    _success = params->success();
    PlayRoomProfile& room = *params->roomProfile();
    // Both listeners are in place before the command is dispatched and before points are added; an
    // item or a level-up announced during those steps would otherwise be missed.
    _onItemAdded = _ntfItemAdded->add([this](const auto& item, int count) { itemAdded(item, count); });
    _onSkillLevelUp = _ntfSkillLevelUp->add([this](const auto&) { _levelRose = true; });
    // Taken before appendSkillPoints() below, which may move the profile on to another level. The
    // rewards, the friend's bonuses and the level's own drop all belong to the level that was
    // played.
    _levelPlayed = room.skillLevelAsset();
    // Found of all counts the level played.
    const PlayRoomInfo* info = _openedRoom ? _openedRoom->info().get() : nullptr;
    // The result's own score is preferred; the injected one is used when the result carries none,
    // and it may be null.
    const auto count =
        RoomFoundCount::of(room, info, params->roomScore() ? params->roomScore().get() : _score.get());
    _found = count.found;
    _total = count.total;

    _view->showPanel(_success);
    _view->setVisible(false);
    if (auto* check = _view->panelChild<DisplayObject>(true, "check")) check->setVisible(false);
    localiseLabel(_view->okButton(), "window_room_complete/btn_ok/text");
    localiseLabel(_view->continueButton(), "window_room_complete/btn_continue/text");
    showPowerUps();
    hookArrows();
    // Read before the command: it clears the friend's choice.
    if (_friends && _levelPlayed) {
        _friendFound = _friends->getTalentReward(Talents::TALENT_FOUND, *_levelPlayed);
        _friendMoney = _friends->getTalentReward(Talents::TALENT_MONEY, *_levelPlayed);
        _friendExp = _friends->getTalentReward(Talents::TALENT_EXP, *_levelPlayed);
    }
    placeDropRow();
    _ntfStartComplete->dispatch(params);
    if (_success) {
        // The drops are given after the command, with the row already in place, so the count taken
        // below covers the entries from both.
        giveDrops();
        if (UITextField* title = _view->winPart<UITextField>("drop_panel", "title_txt")) {
            const size_t entries = _view->dropEntries().size();
            // The pack's own text is read before it is replaced. With the text "Items" and 3
            // entries the title becomes "Items: 3" at once, and the localised text replaces it
            // when it is ready, without the count being added twice.
            const std::string prefix = title->text();
            title->setText(prefix + ": " + std::to_string(entries));
            // The text in the player's language, with the same count.
            std::weak_ptr<DisplayObject> weak = title->sharedSelf();
            LocalizationController::addLocalizationReady(
                "window_room_complete/drop/title", [weak, entries](const std::string& text) {
                    if (const auto field = std::dynamic_pointer_cast<UITextField>(weak.lock()))
                        field->setText(text + ": " + std::to_string(entries));
                });
        }
        // Points are added after the drops. animateStar() reads the level and points from the
        // profile later, so the stars are drawn from its state after this call.
        room.appendSkillPoints(params->score());
    }
    Statistics::endCase(PlayRoomCompleteParams::caseType(_success));
    // Decided last, when the command and giveDrops() have added their entries. With exactly
    // VISIBLE_ENTRIES entries the arrows stay hidden, since there is nothing further to scroll to.
    const bool arrows = _view->dropEntries().size() > VISIBLE_ENTRIES;
    for (const char* name : {"btn_prev", "btn_next"})
        if (auto* arrow = _view->winPart<DisplayObject>("drop_panel", name)) arrow->setVisible(arrows);
}

// Puts an image and an information widget for each power-up on the lost panel. A slot without an
// image, or an id without an item record, is skipped and the others keep their places.
void RoomCompleteWindowMediator::showPowerUps() {
    auto* panel = _view->panelChild<DisplayObjectContainer>(false, "power_up_panel");
    if (!panel || !_items) return;
    for (size_t i = 0; i < std::size(POWER_UPS); ++i) {
        auto* image = dynamic_cast<UIImage*>(panel->getChildByName("Image_bounds_" + std::to_string(i + 1)));
        const auto item = _items->getItemAsset(POWER_UPS[i]);
        if (!image || !item) continue;
        image->setImageSrc(item->imgSource());
        auto info = std::make_shared<ItemWithInfoViget>(item, image->sharedSelf());
        // The widget gets its dependencies before register_() is called. It is kept in
        // _powerUpInfo because destroy() has to call remove() on each one.
        injector()->injectInto(info);
        info->register_();
        _powerUpInfo.push_back(std::move(info));
    }
}

void RoomCompleteWindowMediator::hookArrows() {
    if (auto* prev = _view->winPart<UIButton>("drop_panel", "btn_prev"))
        _onPrev = prev->onClick().add([this](UIButton*) { scrollRow(-1); });
    if (auto* next = _view->winPart<UIButton>("drop_panel", "btn_next"))
        _onNext = next->onClick().add([this](UIButton*) { scrollRow(1); });
}

// Moves the drop row by one step, to the left for -1 and to the right for 1. The step is the
// height of the list area, not its width. With a height of 100, a position of 250 and a maximum of
// 300, a step right stops at 300 instead of 350.
void RoomCompleteWindowMediator::scrollRow(int direction) {
    auto* list = _view->winPart<UIScrollArea>("drop_panel", "drop_list");
    if (!list || !list->scroll()) return;
    const auto& scroll = list->scroll();
    const float step = list->height() * static_cast<float>(direction);
    const float to =
        std::clamp(scroll->horizontalScrollPosition() + step, 0.0f, scroll->maxHorizontalScrollPosition());
    scroll->scrollToPosition(to, scroll->verticalScrollPosition(), SCROLL_S);
}

// The row takes every addition from the start on, so the rewards that the completion
// command's listeners hand out (a task's reward) are in it too.
void RoomCompleteWindowMediator::placeDropRow() {
    if (auto* list = _view->winPart<UIScrollArea>("drop_panel", "drop_list")) {
        auto row = std::make_shared<platform::controls::LayoutGroup>();
        row->setLayout(std::make_shared<platform::controls::HorizontalLayout>());
        list->addContainer(row);
        // From here on itemAdded() can show entries; until the view has a row it returns without
        // adding one.
        _view->setDropRow(row);
        if (const auto& scroll = list->scroll()) {
            // A marker shape has no extent of its own to measure: its rectangle is the size.
            const auto* bounds = dynamic_cast<const UIShape*>(list->getChildByName("panel_bounds"));
            // The marker's rectangle sets the visible part of the row; a pack without
            // "panel_bounds" falls back to the whole list area.
            const auto rect =
                bounds ? bounds->rectangle() : platform::display::Rect{0, 0, list->width(), list->height()};
            scroll->setSize(rect.width, rect.height);
            _onScrollStart = scroll->addScopedEventListener(
                platform::controls::ScrollEvent::SCROLL_START,
                [this](platform::display::Event&) { audioPlayer()->startPlayEffect(SCROLL_SOUND); });
        }
    }
}

// Adds everything a won play drops: event items first, then the drops of the room, of the level
// played and of the active anomaly, and last the guaranteed item if it did not come by itself. The
// entries in the row are not made here: itemAdded() makes them as each addition is announced.
void RoomCompleteWindowMediator::giveDrops() {
    PlayRoomProfile& room = *_view->roomCompleteParams()->roomProfile();
    // Remembers how many of the guaranteed item the player owns, but only if it is promised for
    // this very room. Otherwise _guarantedCount is left alone.
    if (_itemsFind && _items && _itemsFind->guarantedItem() &&
        _itemsFind->guarantedItemPlace().value_or("") == room.roomName())
        _guarantedCount = _items->getItemCount(*_itemsFind->guarantedItem());

    if (!_items) {
        platform::core::Log::warning("window_room_complete: no items service; " + room.roomName() +
                                     " drops nothing");
        return;
    }
    giveEventItems(room.roomName());
    int32_t bonus = _friendFound;
    if (_socialBuffs)
        if (const auto help = _socialBuffs->getBuffForTarget(room.roomName(), Talents::TALENT_FOUND)) {
            // The help adds one to the friend's bonus and is removed as it is used, so it counts
            // for a single play. With a friend's bonus of 2 the drops below get 3.
            ++bonus;
            _socialBuffs->removeBuff(help);
        }
    // The buff's power loses its fraction here: 12.7 is passed on as 12. The same rare and bonus
    // values go to all three drop sources below.
    const auto rare = static_cast<int32_t>(_buffs ? _buffs->getPower(BuffTypes::RARE_ITEM_DROP) : 0);
    if (const auto& rewards = room.roomAsset()->roomRewards()) _items->addDrop(*rewards, rare, bonus);
    if (_levelPlayed && _levelPlayed->dropItem()) _items->addDrop(*_levelPlayed->dropItem(), rare, bonus);
    // The anomaly of the play is active until the room closes.
    const auto anomaly = _anomaly ? _anomaly->activeAnomaly() : nullptr;
    if (const auto record = anomaly ? anomaly->asset() : nullptr; record && record->dropItem())
        _items->addDrop(*record->dropItem(), rare, bonus);
    if (_itemsFind) {
        const auto guaranted = _itemsFind->guarantedItem();
        // Two signs must agree that the item has not dropped: itemAdded() has not set the count to
        // -1, and the number owned is still the remembered one. With 3 owned before and 3 now, one
        // is added; had a drop brought it, the count would be -1 and nothing more is given.
        if (_guarantedCount >= 0 && guaranted && _items->getItemCount(*guaranted) == _guarantedCount)
            _items->addItem(*guaranted, 1);
        _itemsFind->clearGuarantedItem();
    }
}

void RoomCompleteWindowMediator::giveEventItems(const std::string& room) {
    if (!_events) return;
    for (const auto& event : _events->activeEvents()) {
        // An event can be listed as active without being in progress, or have no items of its own;
        // both are passed over.
        if (!event->isInProgress() || !event->asset()->eventItems()) continue;
        // Each item has its own roll, so one event may give several items or none. The chance is
        // in percent: at a chance of 25, a random 0.2 makes 20 and gives the item, while 0.25
        // makes 25 and does not. The roll comes before the id test, so an entry without an id
        // still uses up a random number.
        for (const auto& item : event->asset()->eventItems()->getAllItemsByRoom(room))
            if (_random->next() * 100 < item->chance() && item->id())
                _items->addItem(*item->id(), item->count());
    }
}

// Answers every announced addition, whether it comes from giveDrops() or from the listeners of the
// completion command, and turns it into at most one entry of the drop row.
void RoomCompleteWindowMediator::itemAdded(const std::shared_ptr<InventoryItemAsset>& item, int count) {
    if (!item || !item->id()) return;
    const std::string& id = *item->id();
    // Marked before any of the returns below, so a guaranteed item counts as given even when it
    // has no picture or is hidden from the row.
    if (_itemsFind && _itemsFind->guarantedItem() == id) _guarantedCount = -1;
    const auto chest = std::dynamic_pointer_cast<ChestItemAsset>(item);
    // A self-opening chest's contents come as their own additions.
    if (item->imgSource().empty() || (chest && &chest->useType() == &ItemUseType::AUTO)) return;
    // Reported before the row is looked at, so a power-up counts in the statistics even if it gets
    // no entry.
    if (isPowerUp(id)) {
        const Statistics::Case stat(StatisticsEvent(POWERUP_STATISTIC, powerUpArgs(id, count)));
    }
    const auto& row = _view->dropRow();
    if (!row || item->hideInDrop()) return;
    // The row holds one entry for an item id; a repeated addition makes no second one.
    for (const auto& shown : _view->dropEntries()) {
        const auto entry = std::dynamic_pointer_cast<CompleteDropItemView>(shown);
        if (entry && entry->asset() && entry->asset()->id() == item->id()) return;
    }
    row->addChild(std::make_shared<CompleteDropItemView>(item, count));
}

void RoomCompleteWindowMediator::startAnimations() {
    // Each holder finds its movie by the holder's name once it is in.
    if (auto* stars = _view->panelChild<DisplayObjectContainer>(_success, "stars_panel")) {
        // Held weakly, so that the callback does not keep the panel alive by itself.
        const std::weak_ptr<DisplayObject> weakStars = stars->sharedSelf();
        // Index 0 puts the haze behind everything else in the panel, so the stars are drawn over
        // it.
        stars->addChildAt(std::make_shared<AnimatedWindowView>(HAZE, true, _liveness.guard([weakStars] {
                              const auto panel =
                                  std::dynamic_pointer_cast<DisplayObjectContainer>(weakStars.lock());
                              DisplayObject* shown = panel ? panel->getChildByName(HAZE) : nullptr;
                              if (!shown) return;
                              const auto bounds = panel->getBounds(panel.get());
                              const auto own = shown->getBounds(shown);
                              // Centres the haze on the panel. Subtracting its own left and top
                              // edge allows for a movie that does not start at its origin: in a
                              // panel from 0 to 500, a haze 300 wide starting at -50 is put at 150
                              // and covers 100 to 400.
                              shown->setPosition(bounds.x + (bounds.width - own.width) / 2 - own.x,
                                                 bounds.y + (bounds.height - own.height) / 2 - own.y);
                          })),
                          0);
    }
    DisplayObjectContainer* holder = _view->waveHolder();
    if (!holder) {
        platform::core::Log::error(
            "window_room_complete: the pack has no \"wave_animation\"; shown without it");
        // The rest of the show hangs on waveLoaded(), so it is called even without a wave; the
        // window would otherwise stay hidden.
        waveLoaded(nullptr);
        return;
    }
    const std::weak_ptr<DisplayObject> weakHolder = holder->sharedSelf();
    holder->addChild(std::make_shared<AnimatedWindowView>(WAVE, true, _liveness.guard([this, weakHolder] {
        const auto shown = std::dynamic_pointer_cast<DisplayObjectContainer>(weakHolder.lock());
        const auto* wave = shown ? dynamic_cast<AnimatedWindowView*>(shown->getChildByName(WAVE)) : nullptr;
        waveLoaded(wave ? wave->movie() : nullptr);
    })));
}

// Starts everything that moves in the window, once, with or without a wave. The stars, the title,
// the found count, the icons and the rewards run side by side; the window itself is shown from
// buttonAnimationLoaded().
void RoomCompleteWindowMediator::waveLoaded(const std::shared_ptr<DisplayObject>& wave) {
    // A second call would hide the stars again and start every counter anew.
    if (_showing) return;
    _showing = true;
    _view->completeSignal().dispatch();
    // The stars hide both titles first; the wave then brings the shown one in.
    startStars();
    watchWave(wave);
    countFound();
    pulseIcons();
    countRewards();
    _view->showPanel(_success);
    if (_success) {
        _ntfGenerateDrop->dispatch("exp", 1, PICKUP_LIFE_MS);
        _ntfGenerateDrop->dispatch("cash", 1, PICKUP_LIFE_MS);
    }
    UIButton* button = _success ? _view->okButton() : _view->continueButton();
    auto* container =
        button ? dynamic_cast<DisplayObjectContainer*>(button->getChildByName("_anim")) : nullptr;
    // Without a place for the button's animation there is no load to wait for, so the step that
    // shows the window is taken directly.
    if (!container) {
        buttonAnimationLoaded();
        return;
    }
    container->addChild(std::make_shared<AnimatedWindowView>(
        BUTTON_ANIMATION, true, _liveness.guard([this] { buttonAnimationLoaded(); })));
}

// The wave plays once; its frame 45 brings the title in. Hidden on a lost play, it still
// times the title.
void RoomCompleteWindowMediator::watchWave(const std::shared_ptr<DisplayObject>& wave) {
    const auto movie = std::dynamic_pointer_cast<platform::anim::TimelineMovie>(wave);
    // A null or a different kind of movie has no frames to wait for, so the title comes in at
    // once.
    if (!movie) {
        showTitle();
        return;
    }
    movie->setLoop(false);
    movie->setVisible(_success);
    if (!movie->isPlaying()) movie->play();
    // A movie this short would never bring the title in through the frame listener below.
    if (movie->totalFrames() <= TITLE_FRAME) {
        showTitle();
        return;
    }
    const std::weak_ptr<platform::anim::TimelineMovie> weak = movie;
    _onWaveFrame = movie->addScopedEventListener(platform::display::Event::ENTER_FRAME,
                                                 [this, weak](platform::display::Event&) {
                                                     const auto playing = weak.lock();
                                                     // Tests for "not yet there" rather than for the
                                                     // exact frame, so a movie that skips over
                                                     // TITLE_FRAME on a slow step still brings the title
                                                     // in.
                                                     if (!playing || playing->currentFrame() < TITLE_FRAME)
                                                         return;
                                                     // The listener is dropped at the first hit; the
                                                     // frames after it would start the title's fade
                                                     // again.
                                                     _onWaveFrame = {};
                                                     showTitle();
                                                 });
}

void RoomCompleteWindowMediator::showTitle() {
    UITextField* title = _view->panelText(_success, "label");
    if (!title) return;
    LocalizationController::addLocalizationReady(
        std::static_pointer_cast<UITextField>(title->sharedSelf()),
        _success ? "window_room_complete/win/text" : "window_room_complete/lose/text");
    // startStars() made the title invisible, so it is switched on again, but fully transparent for
    // the fade to begin from.
    title->setVisible(true);
    title->setAlpha(0);
    const auto target = title->sharedSelf();
    auto fade = TweenAnimationUtils::fade(target, 1, TITLE_FADE_S);
    keep(fade);
    // The bounce starts only when the fade has ended, so the two tweens do not work on the title
    // at the same time.
    fade->setOnComplete(
        _liveness.guard([this, target] { keep(TweenAnimationUtils::bouble(target, 1.2f, 0.1)); }));
}

void RoomCompleteWindowMediator::countFound() {
    UITextField* field = _view->panelText(_success, "found_txt");
    if (!field) return;
    // Read before the counter is made, since that overwrites the field. The pack's text lives on
    // as the prefix of each number written.
    const std::string prefix = field->text();
    const int32_t total = _total;
    field->setText("0");
    auto tween = countUp(
        field, _found, COUNT_S,
        [prefix, total](int32_t count) { return Formatter::format(FOUND_FORMAT, prefix, count, total); },
        _liveness.guard([this] { showCheck(); }));
    keep(tween);
}

// Grows around its centre from 0.8 to 1.3 while fading in, then back to its size.
void RoomCompleteWindowMediator::showCheck() {
    if (!_success) return;
    auto* check = _view->panelChild<DisplayObject>(true, "check");
    if (!check) return;
    const auto target = check->sharedSelf();
    // Measured before the scale is changed: the sums below need the size at rest, and all three
    // positions are worked out from this one centre.
    const auto bounds = target->getBounds(target->parent());
    const float cx = bounds.x + bounds.width / 2;
    const float cy = bounds.y + bounds.height / 2;
    const float w = bounds.width;
    const float h = bounds.height;
    target->setVisible(true);
    target->setAlpha(0);
    target->setScale(0.8f);
    // Scaling works from the top left corner here, so the position is moved by half the scaled
    // size to hold the centre still: 0.4 is half of 0.8, and 0.65 below is half of 1.3. With a
    // centre of 200 and a width of 100, the left edge goes from 160 to 135 and ends at 150.
    target->setPosition(cx - w * 0.4f, cy - h * 0.4f);
    auto grow = std::make_shared<Tween>(target, 0.5);
    grow->fadeTo(1);
    grow->scaleTo(1.3);
    grow->moveTo(cx - w * 0.65f, cy - h * 0.65f);
    grow->setOnComplete(_liveness.guard([this, target, cx, cy, w, h] {
        auto back = std::make_shared<Tween>(target, 0.5, platform::display::Transitions::EASE_OUT);
        back->scaleTo(1);
        back->moveTo(cx - w / 2, cy - h / 2);
        keep(back);
    }));
    keep(grow);
}

// Fills the two reward fields of the won panel: the grey number counts up the level's plain
// reward, the green one shows at once what buffs and a friend add to it. It only displays these
// amounts and pays nothing out.
void RoomCompleteWindowMediator::countRewards() {
    const int32_t money = _levelPlayed ? _levelPlayed->softMoneyReward() : 0;
    const int32_t exp = _levelPlayed ? _levelPlayed->userExperience() : 0;
    const double moneyBuff = _buffs ? _buffs->getPower(BuffTypes::SOFT_MONEY_DROP) : 0;
    const double expBuff = _buffs ? _buffs->getPower(BuffTypes::EXP_RECEIVING) : 0;
    // The buff's power is a percentage and its share is rounded up, then the friend's bonus is
    // added. A power of 15 on 50 coins makes 7.5, so 8, and with a friend's bonus of 5 the text is
    // "+13".
    const auto bonus = [](double power, int32_t amount, int32_t friendBonus) {
        return static_cast<int32_t>(std::ceil(power * amount / 100)) + friendBonus;
    };
    const struct {
        const char* panel;
        int32_t amount;
        int32_t bonus;
    } counters[] = {{"money_panel", money, bonus(moneyBuff, money, _friendMoney)},
                    {"exp_panel", exp, bonus(expBuff, exp, _friendExp)}};
    for (const auto& counter : counters) {
        auto* panel = _view->winPart<DisplayObjectContainer>("reward_panel", counter.panel);
        if (!panel) continue;
        if (auto* amount = dynamic_cast<UITextField*>(panel->getChildByName("txt_grey")))
            keep(countUp(amount, counter.amount, COUNT_S,
                         [](int32_t value) { return std::to_string(value); }));
        // A bonus of 0 clears the field, so neither "+0" nor the pack's sample text is left
        // standing.
        if (auto* green = dynamic_cast<UITextField*>(panel->getChildByName("txt_green")))
            green->setText(counter.bonus > 0 ? "+" + std::to_string(counter.bonus) : "");
    }
}

void RoomCompleteWindowMediator::pulseIcons() {
    const struct {
        const char* name;
        double delay;
    } icons[] = {{"exp_icon", 0}, {"money_icon", 0.15}};
    // The money icon starts 0.15 seconds after the experience icon, so they beat one after the
    // other. Each beats twice; the second beat's delay of 0.8 seconds counts from the end of the
    // first.
    for (const auto& icon : icons) {
        auto* shown = _view->winPart<DisplayObject>("reward_panel", icon.name);
        if (!shown) continue;
        const auto target = shown->sharedSelf();
        auto first = TweenAnimationUtils::bouble(target, 1.25f, 0.15);
        first->setDelay(icon.delay);
        first->setOnComplete(_liveness.guard([this, target] {
            auto second = TweenAnimationUtils::bouble(target, 1.25f, 0.15);
            second->setDelay(0.8);
            keep(second);
        }));
        keep(first);
    }
}

// Clears the stage for the stars and sets the first one going; animateStar() then leads from star
// to star by itself. It has to run before watchWave(), which may show the title straight away: the
// title would otherwise be hidden again here.
void RoomCompleteWindowMediator::startStars() {
    for (int i = 1; i <= RoomCompleteWindowView::STARS; ++i)
        if (DisplayObjectContainer* slot = _view->starSlot(_success, i))
            for (const char* part : {"clip", "bg", "label"})
                if (DisplayObject* child = slot->getChildByName(part)) child->setVisible(false);
    for (const bool panel : {true, false})
        if (UITextField* title = _view->panelText(panel, "label")) title->setVisible(false);
    _nextStar = 1;
    // The delayed call is kept so that destroy() can take it off the clock if the window closes
    // before the first star.
    _firstStar = TweenAnimationUtils::juggler().delayCall(_liveness.guard([this] { animateStar(_nextStar); }),
                                                          FIRST_STAR_S);
}

// Fills one star and starts the next when its pop has ended, until star 5 is done. The chain also
// ends if the window's clip is gone or a slot has no "clip". Stars above the current level run
// too, with a fill of 0, and so show only their background.
void RoomCompleteWindowMediator::animateStar(int index) {
    if (index > RoomCompleteWindowView::STARS || !_view->rootClip()) return;
    DisplayObjectContainer* slot = _view->starSlot(_success, index);
    DisplayObject* clip = slot ? slot->getChildByName("clip") : nullptr;
    if (!clip) return;
    _nextStar = index + 1;
    const PlayRoomProfile& room = *_view->roomCompleteParams()->roomProfile();
    const double fill = starFill(index, room.skillLevel(), room.skillPoints(), room.skillPointsMax());
    const auto bounds = clip->getBounds(clip);
    // A side of the mask is at least 1, so a clip that measures nothing still gets a quad with
    // some extent.
    auto mask = std::make_shared<platform::display::Quad>(std::max(bounds.width, 1.0f),
                                                          std::max(bounds.height, 1.0f));
    // The mask sits on the clip's own bounds and starts with no width, so the star fills from its
    // left edge. A fill of 0.25 on a clip 80 wide uncovers the left 20.
    mask->setPosition(bounds.x, bounds.y);
    mask->setScaleX(0);
    clip->setMask(mask);
    clip->setVisible(true);
    if (DisplayObject* bg = slot->getChildByName("bg")) bg->setVisible(true);
    // Only the slot of the current level keeps its percentage.
    if (index > room.skillLevel()) {
        if (auto* own = slot->getChildByName("label")) own->setVisible(false);
    } else if (auto* previous = _view->starSlot(_success, index - 1)) {
        if (auto* label = previous->getChildByName("label")) label->setVisible(false);
    }
    if (auto* label = dynamic_cast<UITextField*>(slot->getChildByName("label"))) {
        if (index <= room.skillLevel()) label->setVisible(true);
        const std::weak_ptr<DisplayObject> weakLabel = label->sharedSelf();
        keep(countUp(
            label, static_cast<int32_t>(std::lround(fill * 100)), STAR_FILL_S,
            [](int32_t value) { return std::to_string(value); },
            [weakLabel] {
                if (const auto shown = std::dynamic_pointer_cast<UITextField>(weakLabel.lock()))
                    shown->setText(shown->text() + "%");
            }));
    }
    auto grow = std::make_shared<Tween>(mask, STAR_FILL_S, platform::display::Transitions::EASE_OUT);
    grow->animate("scaleX", fill);
    const std::shared_ptr<DisplayObject> star = clip->sharedSelf();
    // The next star waits for both the fill and the pop, since its start hangs on the end of the
    // second tween.
    grow->setOnComplete(_liveness.guard([this, star, index] {
        auto pop = TweenAnimationUtils::bouble(star, STAR_POP_SCALE, STAR_POP_S);
        pop->setOnComplete(_liveness.guard([this, index] { animateStar(index + 1); }));
        keep(pop);
    }));
    keep(grow);
}

void RoomCompleteWindowMediator::buttonAnimationLoaded() {
    // The animation may finish loading after the player has begun to close the window, or when it
    // is already open; it must not be shown again in either case.
    if (_view->isWindowReady() || _closing) return;
    _view->setVisible(true);
    // Set before showWindow(), so the callback is in place however soon the opening ends. The
    // assistant slides in only then.
    _view->_onAnimFinishCallback = _liveness.guard([this] { slideCharacterIn(); });
    showWindow();
}

// The assistant stands at the top of the screen at the x of "character_panel", as tall as
// the screen.
void RoomCompleteWindowMediator::placeCharacter() {
    const auto* item = dynamic_cast<const UIResourceItem*>(_characterItem.get());
    // A pack that failed to load or holds no library costs only the assistant; the window goes on
    // without it.
    if (!item || !item->library() || item->hasError()) return;
    _character = item->library()->createClip(RoomCompleteWindowView::CHARACTER_CLIP);
    if (!_character) return;
    // The clip waits unseen at its final place. slideCharacterIn() later reads the end of the
    // slide from its x, so this method has to set the position first.
    _character->setVisible(false);
    _view->addChild(_character);
    const DisplayObject* panel = _view->characterPanel();
    const float x = panel ? panel->x() : 0;
    const auto own = _character->getBounds(_character.get());
    float height = 0;
    float scale = 1;
    if (_screenSize) {
        height = static_cast<float>(_screenSize->currentScreenHeight());
        if (_screenSize->uiScale() && _screenSize->uiScale()->scaleY() > 0)
            scale = static_cast<float>(_screenSize->uiScale()->scaleY());
    }
    // The screen's height is in pixels and the window is drawn under the interface's scale, which
    // is divided out first. A screen 1080 high at a scale of 1.5 leaves 720, so a clip 600 high is
    // scaled by 1.2. Without a height to go by, the clip keeps its size.
    if (own.height > 0 && height > 0) _character->setScale(height / scale / own.height);
    float y = -_view->y();
    if (wideScreen()) y += WIDE_CHARACTER_DROP;
    _character->setPosition(x, y);
}

bool RoomCompleteWindowMediator::wideScreen() const {
    // Without a screen size, or with a height of 0, the screen counts as not wide, which also
    // keeps the division from having a zero below it. The ratio is taken in double to keep its
    // fraction: 2400 by 1080 is 2.22.
    return _screenSize && _screenSize->currentScreenHeight() > 0 &&
           static_cast<double>(_screenSize->currentScreenWidth()) / _screenSize->currentScreenHeight() >
               WIDE_ASPECT;
}

platform::display::Point RoomCompleteWindowMediator::widePanelPosition(platform::display::Point position,
                                                                       float centreX, float top, float bottom,
                                                                       float middleY) {
    // Finds where a panel shrunk to WIDE_PANEL_SCALE must stand so that its centre keeps its x and
    // the middle between top and bottom lands on middleY. If the scale were 0.8, a panel at x 100
    // with its centre at 200 would go to 140, and 140 + 160 is 300 as before. With top 20, bottom
    // 420 and middleY 300, y would be 300 - 176 = 124.
    return {position.x + centreX * (1 - WIDE_PANEL_SCALE), middleY - WIDE_PANEL_SCALE * (top + bottom) / 2};
}

// The button's own frame: its animation container ("_anim") glows beyond it and changes
// as it plays.
platform::display::Rect RoomCompleteWindowMediator::buttonFrame(DisplayObject& button, DisplayObject* space) {
    auto* container = dynamic_cast<DisplayObjectContainer*>(&button);
    if (!container) return button.getBounds(space);
    float top = 0, bottom = 0, left = 0, right = 0;
    // The first child that counts sets all four edges. Starting from the zeros instead would
    // stretch the frame to the origin of the space.
    bool any = false;
    for (int i = 0; i < container->numChildren(); ++i) {
        DisplayObject* child = container->getChildAt(i).get();
        if (!child || child->name() == "_anim") continue;
        const auto bounds = child->getBounds(space);
        // Only a child without any extent is left out; one that is flat in a single direction
        // still counts.
        if (bounds.width <= 0 && bounds.height <= 0) continue;
        top = any ? std::min(top, bounds.y) : bounds.y;
        left = any ? std::min(left, bounds.x) : bounds.x;
        bottom = any ? std::max(bottom, bounds.y + bounds.height) : bounds.y + bounds.height;
        right = any ? std::max(right, bounds.x + bounds.width) : bounds.x + bounds.width;
        any = true;
    }
    // A button with nothing but its animation, or with empty children, is measured as a whole.
    if (!any) return button.getBounds(space);
    return {left, top, right - left, bottom - top};
}

// The windows list centres the window on the screen, possibly only after this: the
// screen's middle is the middle of the window's own bounds, read in the panel's parent,
// wherever the window stands now.
void RoomCompleteWindowMediator::placeWidePanel() {
    // On wide screens, shrinks the shown panel and centres the span from the top of its title to
    // the bottom of its button. If the panel, title, button or parent is missing, the layout is
    // left as the pack has it.
    DisplayObjectContainer* panel = _view->panel(_success);
    auto* title = _view->panelChild<DisplayObject>(_success, "label");
    DisplayObject* button = _success ? static_cast<DisplayObject*>(_view->okButton())
                                     : static_cast<DisplayObject*>(_view->continueButton());
    DisplayObjectContainer* parent = panel ? panel->parent() : nullptr;
    if (!wideScreen() || !panel || !title || !button || !parent) return;
    // All measures are taken in the panel's own space while it still has its first scale and
    // position; after setScale() below they would no longer match what widePanelPosition() reckons
    // with.
    const auto own = panel->getBounds(panel);
    const auto titleBounds = title->getBounds(panel);
    const auto buttonBounds = buttonFrame(*button, panel);
    const auto middle = parent->globalToLocal(
        _view->localToGlobal(platform::display::Point{0, _view->displayBounds().height / 2}));
    const auto to = widePanelPosition({panel->x(), panel->y()}, own.x + own.width / 2, titleBounds.y,
                                      buttonBounds.y + buttonBounds.height, middle.y);
    // The button lies on the window over its panel: it goes and shrinks with the panel.
    DisplayObjectContainer* buttonParent = button->parent();
    // The button's place is noted in the panel's space before the panel changes and turned back
    // into its own parent's space afterwards. The same point of the panel then lies elsewhere on
    // the window, and the button follows it there.
    const auto buttonInPanel =
        buttonParent ? panel->globalToLocal(buttonParent->localToGlobal({button->x(), button->y()}))
                     : platform::display::Point{};
    panel->setScale(WIDE_PANEL_SCALE);
    panel->setPosition(to.x, to.y);
    if (buttonParent) {
        const auto moved = buttonParent->globalToLocal(panel->localToGlobal(buttonInPanel));
        // The button does not inherit the panel's scale, so it is multiplied into the scale the
        // button already has.
        button->setScaleX(button->scaleX() * WIDE_PANEL_SCALE);
        button->setScaleY(button->scaleY() * WIDE_PANEL_SCALE);
        button->setPosition(moved.x, moved.y);
    }
}

void RoomCompleteWindowMediator::slideCharacterIn() {
    if (!_character) return;
    // The place given by placeCharacter() is read as the end of the slide before the clip is moved
    // out to the left by its own width. Only then is it made visible, so it does not flash at its
    // final place.
    const float to = _character->x();
    _character->setX(-_character->width());
    _character->setVisible(true);
    auto slide =
        std::make_shared<Tween>(_character, CHARACTER_SLIDE_S, platform::display::Transitions::EASE_OUT);
    slide->animate("x", to);
    keep(slide);
}

void RoomCompleteWindowMediator::keep(const std::shared_ptr<Tween>& tween) {
    if (!tween) return;
    // The list lets destroy() find every tween that may still be running. Finished ones stay in it
    // until then, and without a clock a tween is only stored.
    _tweens.push_back(tween);
    // Adding one already on the clock does nothing.
    if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().add(tween);
}

void RoomCompleteWindowMediator::close() {
    // A second press of a button, while the window is already closing, must not send the
    // notifications again.
    if (_closing) return;
    _closing = true;
    // The level flag and the notification are copied so that the last step reads no field of this
    // object after closeWindow().
    const bool rose = _levelRose;
    const auto closeRoom = _ntfCloseRoom;
    _ntfClearRoomEffects->dispatch();
    closeWindow();
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // If the play raised the skill level, this window does not ask for the room to be closed; only
    // a play without a level-up sends that from here.
    if (!rose) closeRoom->dispatch();
}

void RoomCompleteWindowMediator::btn_ok_onClick(UIButton*) {
    close();
}

void RoomCompleteWindowMediator::btn_continue_onClick(UIButton*) {
    close();
}

// A tear-down that fails part-way is reported, never thrown: the window must not take the
// game down with it.
void RoomCompleteWindowMediator::destroy() {
    // Ends the guarded callbacks first, so an animation that loads late, or a tween that completes
    // during the steps below, cannot reach a half-cleared window.
    _liveness.end();
    try {
        if (!_outcomeRun)
            platform::core::Log::warning(std::string(BAD_DESTROY) + ": destroyed before its packs were in");
        if (TweenAnimationUtils::hasJuggler()) {
            // The clock is shared and outlives the window, so dropping the list alone would leave
            // the tweens running on it.
            for (const auto& tween : _tweens) TweenAnimationUtils::juggler().remove(tween.get());
            if (_firstStar) TweenAnimationUtils::juggler().remove(_firstStar.get());
        }
        _tweens.clear();
        _firstStar.reset();
        _onSkillLevelUp.reset();
        _onItemAdded.reset();
        _onPrev.reset();
        _onNext.reset();
        _onScrollStart = {};
        _onWaveFrame = {};
        // Undoes the register_() of showPowerUps() while the images the widgets were given are
        // still part of the window.
        for (const auto& info : _powerUpInfo) info->remove();
        _powerUpInfo.clear();
        _character.reset();
        _characterItem.reset();
        // The base class comes last, after this class has let go of its listeners, tweens and
        // clips.
        BaseWindowMediator::destroy();
    } catch (const std::exception& e) {
        platform::core::Log::error(std::string(BAD_DESTROY) + ": " + e.what());
    }
}

}  // namespace game
