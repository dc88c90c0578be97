/*
 * Runs the exchange window from its opening to the trade. inject() builds the exchange for the
 * view's point, initialize() finds the character, and completed() fills the clip, builds the drop
 * cells and shows the window. _multiplier is the shared state: the up and down buttons change it,
 * the exchange clamps it, the request's texts show it and a notification carries it to the cells.
 * _done is set by closing or trading and turns later presses of OK, close, up and down into
 * nothing. Callbacks that use the window pass through _life, which destroy() ends first.
 */
#include "game/view/windows/snetchen/SnetchenRewardWindowMediator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/asset/common/AssetWithCountChanceAndWeight.h"
#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/asset/uiElements/CharacterView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UICharacterPanel.h"
#include "game/asset/uiElements/UICharactersPanel.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/cases/CasesList.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/snetchen/SnetchenExchange.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfCharacterReady.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfUpdateChangeCount.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/FaderEffector.h"
#include "game/view/windows/snetchen/SnetchenDropItemView.h"
#include "game/view/windows/snetchen/SnetchenRewardWindowView.h"
#include "game/view/windows/standart/FindItemWindowView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ScrollEvents.h"
#include "platform/controls/ScrollPolicy.h"
#include "platform/core/Log.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::core::Log;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// The character stands in the panel's left slot, facing right.
constexpr int LEFT_ORDER = 1;
constexpr const char* SNETCHEN_PREFIX = "snetchen_";

// A field the clip does not have is skipped. The static cast fits because the shared pointer comes
// from the UITextField itself.
void localise(UITextField* field, const std::string& key) {
    if (field)
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(field->sharedSelf()), key);
}

}  // namespace

SnetchenRewardWindowMediator::SnetchenRewardWindowMediator() = default;

SnetchenRewardWindowMediator::~SnetchenRewardWindowMediator() = default;

void SnetchenRewardWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _items, _currentScreen, _ntfCharacterReady, _ntfItemAdded, _ntfUpdateChangeCount,
            _ntfClearRoomEffects);
    // The cases list is optional: it may stay null, and initialize() then finds no character.
    fillIfMapped(in, _casesList);
    // Has to follow the fill, because the exchange is made from the injected view's point.
    _exchange = std::make_shared<SnetchenExchange>(_view->snetchen());
    _exchange->inject(in);
}

void SnetchenRewardWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_ok_onClick", &SnetchenRewardWindowMediator::btn_ok_onClick);
    table.binding("btn_close_onClick", &SnetchenRewardWindowMediator::btn_close_onClick);
    table.binding("btn_up_onClick", &SnetchenRewardWindowMediator::btn_up_onClick);
    table.binding("btn_down_onClick", &SnetchenRewardWindowMediator::btn_down_onClick);
    table.binding("btn_next_drop_onClick", &SnetchenRewardWindowMediator::btn_next_drop_onClick);
    table.binding("btn_prev_drop_onClick", &SnetchenRewardWindowMediator::btn_prev_drop_onClick);
}

void SnetchenRewardWindowMediator::initialize() {
    // Subscribed before the base starts and long before addCharacter() runs, so the figure's ready
    // notice finds its listener.
    _characterReady =
        _ntfCharacterReady->add(_life.guard([this](const std::shared_ptr<UIClip>&) { onCharacterReady(); }));
    const auto& snetchen = _view->snetchen();
    const std::string name = snetchen && snetchen->char_() ? *snetchen->char_() : std::string();
    _character = _casesList && !name.empty() ? _casesList->getCharacterAsset(name) : nullptr;
    // A missing character costs only the figure and its name; the trade works without them.
    if (!_character)
        Log::warning("window_snetchen: the exchange point " + (snetchen ? snetchen->id().value_or("") : "") +
                     " names the character \"" + name + "\", which no case has; the window shows no figure");
    BaseWindowMediator::initialize();
}

void SnetchenRewardWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto& snetchen = _view->snetchen();
    const std::string id = snetchen ? snetchen->id().value_or("") : "";
    if (_character) localise(_view->characterName(), "characters/" + _character->id().value_or("") + "/name");
    // The figure waits for the end of the window's opening animation. destroy() clears this
    // callback again, as the view holds it.
    _view->_onAnimFinishCallback = _life.guard([this] { addCharacter(); });
    if (const auto record = _exchange->requestedRecord()) {
        localise(_view->rewardTitle(), "items/" + record->id().value_or("") + "/name");
        if (UIImage* image = _view->rewardImage()) image->setImageSrc(record->imgSource());
    } else {
        // The window still opens; only the request's title and picture are left unset.
        Log::warning("window_snetchen: " + id + " asks for \"" + _exchange->requestedName() +
                     "\", which the catalogue does not have");
    }
    // The panel's home position has to be read before the first initRewardPanel(), which moves the
    // panel and returns to this value on every later run.
    if (DisplayObjectContainer* reward = _view->rewardPanel()) _rewardX = reward->x();
    initDropPanel();
    initRewardPanel();
    std::string line = id;
    // The point's id without its prefix names the speaker: "snetchen_cook" gives the key
    // "characters/cook/replica". An id without the prefix is used whole.
    if (const auto at = line.find(SNETCHEN_PREFIX); at != std::string::npos)
        line.erase(at, std::char_traits<char>::length(SNETCHEN_PREFIX));
    localise(_view->description(), "characters/" + line + "/replica");
    if (UIButton* ok = _view->okButton()) {
        // The label lies on the button and must not be a touch target of its own.
        if (auto* label = ok->getChildByName("_label")) label->setTouchable(false);
        // The text may arrive when the button is gone, so the callback holds it weakly and does
        // nothing if the lock fails.
        std::weak_ptr<DisplayObject> weak = ok->sharedSelf();
        LocalizationController::addLocalizationReady(OK_TITLE, [weak](const std::string& text) {
            if (const auto alive = std::dynamic_pointer_cast<UIButton>(weak.lock())) alive->setLabel(text);
        });
    }
    if (UIScrollArea* drops = _view->dropPanel()) {
        // Needs the container that initDropPanel() made above. The scroller then takes the area's
        // size and moves sideways only.
        drops->addContainer(_dropContainer);
        drops->scroll()->setSize(drops->width(), drops->height());
        drops->scroll()->setVerticalScrollPolicy(platform::controls::ScrollPolicy::Off);
        _scrollStart = drops->scroll()->addScopedEventListener<platform::display::Event>(
            platform::controls::ScrollEvent::SCROLL_START,
            _life.guard([this](platform::display::Event&) { audioPlayer()->startPlayEffect(SCROLL_SOUND); }));
        // With fewer than four cells there is nothing to follow: both arrows stay hidden and no
        // touch listener is added.
        if (_cells >= ARROWS_FROM)
            _dropTouch = drops->addScopedEventListener<platform::display::TouchEvent>(
                platform::display::TouchEvent::TOUCH,
                _life.guard([this](platform::display::TouchEvent&) { updateArrows(); }));
    }
    // The list starts at its left end, so there is nothing to go back to yet.
    if (UIButton* prev = _view->prevDrop()) prev->setVisible(false);
    if (UIButton* next = _view->nextDrop()) next->setVisible(_cells >= ARROWS_FROM);
    audioPlayer()->startPlaySound(START_SOUND);
    // Items bought through the find window arrive here, which can raise the possible multiplier
    // and bring up its control.
    _itemAdded = _ntfItemAdded->add(
        _life.guard([this](const std::shared_ptr<InventoryItemAsset>&, int32_t) { initRewardPanel(); }));
    // Comes last, when the texts, cells and arrows are already set.
    showWindow();
}

// The container is made even when the point has no loot, because completed() adds it to the scroll
// area regardless. Call this once per window: it replaces the container, while _cells keeps
// counting up.
void SnetchenRewardWindowMediator::initDropPanel() {
    auto layout = std::make_shared<platform::controls::HorizontalLayout>();
    layout->setHorizontalAlign(platform::controls::HorizontalAlign::Left);
    layout->setVerticalAlign(platform::controls::VerticalAlign::Top);
    _dropContainer = std::make_shared<platform::controls::LayoutGroup>(layout);
    const auto& loot = _view->snetchen() ? _view->snetchen()->lootItems() : nullptr;
    if (!loot) return;
    std::vector<std::shared_ptr<InventoryItemAsset>> listed;
    ItemsController::DisplayCounts counts;
    ItemsController::DisplayShares chances;
    ItemsController::DisplayShares weights;
    // Each entry passes the list built so far through getDisplayedAssetList() and takes it back,
    // while the counts and chances gather in maps keyed by item id. Records of another type are
    // skipped.
    loot->enumerate([&](const IAssetStorage::Record& record, size_t) {
        if (auto entry = std::dynamic_pointer_cast<AssetWithCountChanceAndWeight>(record))
            listed =
                _items->getDisplayedAssetList(entry, std::move(listed), &counts, &chances, &weights, true);
    });
    for (const auto& item : listed) {
        if (!item) continue;
        const std::string id = item->id().value_or("");
        // A chest gets count 0 and chance 0, and the zero chance makes its cell hide the count.
        const bool chest = std::dynamic_pointer_cast<ChestItemAsset>(item) != nullptr;
        const int32_t count = chest ? 0 : counts[id];
        // Truncated, not rounded: 99.9 becomes 99 and the cell hides its count, so only a full 100
        // passes as a sure drop.
        const int32_t chance = chest ? 0 : static_cast<int32_t>(std::trunc(chances[id]));
        _dropContainer->addChild(std::make_shared<SnetchenDropItemView>(item, count, chance));
        ++_cells;
    }
}

// Runs at opening, after each inventory addition and after a trade, so it first puts both panels
// back to a known state. Without the return to _rewardX, the panel would stay centred once the
// multiplier control came back.
void SnetchenRewardWindowMediator::initRewardPanel() {
    DisplayObjectContainer* count = _view->countPanel();
    DisplayObjectContainer* reward = _view->rewardPanel();
    if (count) {
        count->setVisible(false);
        count->setTouchable(false);
    }
    if (reward) reward->setX(_rewardX);
    // With a single possible trade there is nothing to choose, so the control stays hidden and the
    // request moves into the freed space.
    if (_exchange->maximum() >= 2) {
        if (count) {
            count->setVisible(true);
            count->setTouchable(true);
        }
    } else if (reward) {
        const DisplayObjectContainer* characters = _view->charactersPanel();
        const float countWidth = count ? count->width() : 0;
        // The first step puts the panel's left edge where the free space starts, the second
        // centres it between there and the background's right edge. With the characters at 50, a
        // count panel 100 wide, a reward panel 200 wide and a background of 1000: 50 + 350 = 400,
        // then 400 + (1000 - 600) / 2 = 600.
        reward->setX((characters ? characters->x() : 0) + CENTRED_COUNT_PANELS * countWidth);
        reward->setX(reward->x() + (_view->backgroundWidth() - (reward->x() + reward->width())) / 2);
    }
    // What the player holds may have changed since the last run, so the multiplier is brought back
    // into range before the texts use it.
    _multiplier = _exchange->clamp(_multiplier);
    refreshTexts();
}

void SnetchenRewardWindowMediator::refreshTexts() {
    // Holding 12 with 5 asked at multiplier 2 reads "12/10". The product is widened to 64 bits
    // before multiplying.
    if (UITextField* text = _view->countText())
        text->setText(std::to_string(_exchange->have()) + "/" +
                      std::to_string(static_cast<int64_t>(_exchange->asked()) * _multiplier));
    if (UITextField* text = _view->changeCountText()) text->setText(std::to_string(_multiplier));
}

void SnetchenRewardWindowMediator::changeMultiplier(int32_t step) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // The buttons need no limit checks of their own, as a step past either end is clamped here.
    // The dispatch comes after, so the drop cells receive the clamped value.
    _multiplier = _exchange->clamp(_multiplier + step);
    _ntfUpdateChangeCount->dispatch(_multiplier);
    refreshTexts();
}

void SnetchenRewardWindowMediator::btn_up_onClick(UIButton*) {
    if (!_done) changeMultiplier(1);
}

void SnetchenRewardWindowMediator::btn_down_onClick(UIButton*) {
    if (!_done) changeMultiplier(-1);
}

// Moves relative to the present position and keeps the vertical one; a negative step goes back.
void SnetchenRewardWindowMediator::scrollDrops(float by) {
    UIScrollArea* drops = _view->dropPanel();
    if (!drops) return;
    const auto& scroll = drops->scroll();
    scroll->scrollToPosition(scroll->horizontalScrollPosition() + by, scroll->verticalScrollPosition(),
                             SCROLL_SECONDS);
}

void SnetchenRewardWindowMediator::btn_next_drop_onClick(UIButton*) {
    // One step equals SnetchenDropItemView::WIDTH, so a press moves the list by one cell of that
    // width.
    scrollDrops(SCROLL_STEP);
}

void SnetchenRewardWindowMediator::btn_prev_drop_onClick(UIButton*) {
    scrollDrops(-SCROLL_STEP);
}

// Each arrow shows only while at least its own width is left to scroll on its side. With arrows 40
// wide and a maximum of 426, position 0 hides the previous arrow, 142 shows both, and 400 hides
// the next one, being past 386.
void SnetchenRewardWindowMediator::updateArrows() {
    UIScrollArea* drops = _view->dropPanel();
    if (!drops) return;
    const auto& scroll = drops->scroll();
    const float at = scroll->horizontalScrollPosition();
    if (UIButton* prev = _view->prevDrop()) prev->setVisible(at >= prev->width());
    if (UIButton* next = _view->nextDrop())
        next->setVisible(at <= scroll->maxHorizontalScrollPosition() - next->width());
}

void SnetchenRewardWindowMediator::addCharacter() {
    UICharactersPanel* panel = _view->charactersPanel();
    // _characterShown keeps a second call from adding the figure twice, and tells destroy()
    // whether there is one to remove.
    if (!panel || !_character || _characterShown) return;
    panel->addCharacter(_character, LEFT_ORDER);
    _characterShown = true;
    // A figure that does not announce itself is made to: its ready callback sends the same
    // notification, which leads to onCharacterReady(). The lambda holds the notification and not
    // the window.
    if (const auto figure = panel->viewOf(_character); figure && !figure->announces())
        figure->setOnReady(
            [ready = _ntfCharacterReady](const std::shared_ptr<UIClip>& clip) { ready->dispatch(clip); });
}

void SnetchenRewardWindowMediator::onCharacterReady() {
    UICharactersPanel* panel = _view->charactersPanel();
    // The notification's clip is ignored; the figure is taken from the left slot, and an empty
    // slot ends the call.
    auto* figure =
        panel ? dynamic_cast<CharacterView*>(panel->leftCharacterPanel().currentChar().get()) : nullptr;
    if (!figure) return;
    // Both axes take the smaller scale, so the figure is not stretched, and the sign of x is kept
    // so that it still faces the same way: -0.8 by 0.6 becomes -0.6 by 0.6.
    const float scale = std::min(std::abs(figure->scaleX()), std::abs(figure->scaleY()));
    figure->setScaleX(std::copysign(scale, figure->scaleX()));
    figure->setScaleY(scale);
    // The height is read after the scaling. With the marker at 700 and a figure 500 high the panel
    // goes to 200, which puts its top one figure height above the marker.
    if (const DisplayObject* ancor = _view->charAncor()) panel->setY(ancor->y() - figure->height());
}

void SnetchenRewardWindowMediator::btn_close_onClick(UIButton*) {
    if (_done) return;
    _done = true;
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    _ntfClearRoomEffects->dispatch();
    closeWindow();
}

void SnetchenRewardWindowMediator::btn_ok_onClick(UIButton*) {
    if (_done) return;
    // Only one trade's worth is tested, as the multiplier has its own clamp. _done stays false on
    // this path: the window remains open behind the find window, and OK can be pressed again once
    // the items are in.
    if (_exchange->have() < _exchange->asked()) {
        if (const auto record = _exchange->requestedRecord())
            windowsList()->addWindow(std::make_shared<FindItemWindowView>(record, "", true));
        else
            Log::warning("window_snetchen: no item record for \"" + _exchange->requestedName() +
                         "\"; there is nothing to find or buy");
        audioPlayer()->startPlaySound(CLICK_SOUND);
        return;
    }
    exchange();
}

void SnetchenRewardWindowMediator::exchange() {
    // Set before the trade, so that a second press of OK cannot trade again while the window is
    // closing.
    _done = true;
    audioPlayer()->startPlaySound(END_SOUND);
    // Copied first, because items added by the trade can lead back to initRewardPanel(), which
    // changes _multiplier.
    const int32_t times = _multiplier;
    _exchange->exchange(times);
    _multiplier = 1;
    initRewardPanel();
    // The closing callback may run when this mediator is gone, so it captures the screen weakly
    // and never uses the window.
    const std::weak_ptr<CurrentScreen> screen = _currentScreen;
    closeWindow(std::nullopt, [screen] {
        const auto current = screen.lock();
        // With no screens waiting, the player simply stays where the window was opened and no fade
        // runs.
        if (!current || current->getIntermediateScreens().empty()) return;
        // The trade may have completed a task whose interview now waits for the map.
        FaderEffector::fadeIn([screen] {
            // Locked again, since the screen may have gone during the fade.
            if (const auto alive = screen.lock()) alive->changeLocation(LocationType::MAP);
        });
    });
}

void SnetchenRewardWindowMediator::destroy() {
    // Ending the guard first silences every guarded callback, so nothing released below can be
    // reached by a late signal or touch.
    _life.end();
    _itemAdded.reset();
    _scrollStart.reset();
    _characterReady.reset();
    _dropTouch.reset();
    _view->_onAnimFinishCallback = nullptr;
    // The figure's ready callback is cleared before its removal. A window closed before its
    // opening animation ended has no figure, and this is skipped.
    if (UICharactersPanel* panel = _view->charactersPanel(); panel && _character && _characterShown) {
        if (const auto figure = panel->viewOf(_character)) figure->setOnReady(nullptr);
        panel->removeCharacter(_character, LEFT_ORDER);
    }
    _characterShown = false;
    // Disposed while the base still stands. The container is missing if the window ended before
    // completed() ran.
    if (_dropContainer) _dropContainer->dispose();
    _dropContainer.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
