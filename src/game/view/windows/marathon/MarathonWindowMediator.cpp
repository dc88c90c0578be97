/*
 * The window shows one page of the marathon's days, a collection panel and buttons whose meaning
 * depends on whether the chain is broken. A press either collects the day's reward, pays to resume
 * the chain after a confirmation, or resets it. Resuming and resetting redraw the page and the
 * buttons, and the buttons again after a delay. Collecting sets _collected for good, which blocks
 * further presses and lets a timer close the window. destroy() has to stop the timers and the
 * tween, because their callbacks hold raw pointers.
 */
#include "game/view/windows/marathon/MarathonWindowMediator.h"

#include <utility>

#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/MarathonController.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/sound/EmbdedSoundLinks.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/Links.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "game/view/windows/marathon/MarathonWindowView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// Null in, null out, so lookups can be chained through slots and panels that the pack may lack.
DisplayObject* childOf(const DisplayObjectContainer* parent, const std::string& name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

void show(DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

}  // namespace

int MarathonWindowMediator::pageOffset(int rewardDay) {
    // Days 1 to 5 give 0, days 6 to 10 give 5: for day 6, 5 * (5 / 5) = 5. Pages step by 5 while
    // drawPage() draws SLOTS slots, so the two must agree for days to follow on without gaps or
    // repeats.
    return rewardDay < 1 ? 0 : 5 * ((rewardDay - 1) / 5);
}

std::string MarathonWindowMediator::rewardLabel(const std::string& item, const std::string& count) {
    const size_t at = item.find(ENERGY_PREFIX);
    if (at == std::string::npos) return count;
    std::string label = item;
    // Only the first occurrence of the prefix is cut, wherever it stands in the id. What remains
    // of the id becomes the label, and the count is ignored for such items.
    label.erase(at, std::string(ENERGY_PREFIX).size());
    return label;
}

void MarathonWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _marathon, _loop);
    // These three may stay null, and the code below allows for it: no items means placeholder
    // pictures, no assets means an untouched collection panel, and no currency means a balance of
    // 0.
    fillIfMapped(in, _items);
    fillIfMapped(in, _commonAssets);
    fillIfMapped(in, _hard);
}

void MarathonWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("bt_analyze_onClick", &MarathonWindowMediator::bt_analyze_onClick);
    table.binding("bt_collection_onClick", &MarathonWindowMediator::bt_collection_onClick);
    table.binding("bt_close_onClick", &MarathonWindowMediator::bt_close_onClick);
}

void MarathonWindowMediator::completed() {
    BaseWindowMediator::completed();
    deactivateTutorStepForUnlockScreen(GENERAL_TUTOR);
    // Everything is filled in before showWindow(), so the player does not see the pack's raw
    // contents.
    drawPage();
    drawCollection();
    setupButtons();
    setupAnimation();
    showWindow();
}

std::string MarathonWindowMediator::text(const std::string& key) const {
    const auto texts = LocalizationController::instance();
    // Without a localization controller the key itself is shown.
    return texts ? texts->getString(key) : key;
}

int32_t MarathonWindowMediator::hardBalance() const {
    return _hard ? _hard->hardCurrencyValue() : 0;
}

void MarathonWindowMediator::drawPage() {
    _marathon->setShowedInThisSession(true);
    const int offset = pageOffset(_marathon->rewardDay());
    // Cleared before each drawing, so a slot number from an earlier page cannot survive;
    // drawSlot() sets it again.
    _tickSlot = 0;
    for (int i = 1; i <= MarathonWindowView::SLOTS; ++i) drawSlot(i, offset + i);
}

// `index` is the place on the page and `day` the day of the marathon. With a reward day of 7 the
// offset is 5, so slot 1 shows day 6 and slot 2 shows day 7.
void MarathonWindowMediator::drawSlot(int index, int day) {
    DisplayObjectContainer* slot = _view->slot(index);
    if (!slot) return;
    const int rewardDay = _marathon->rewardDay();
    const int currentDay = _marathon->currentDay();
    const bool today = day == currentDay;
    show(childOf(slot, "item"), !today);
    show(childOf(slot, "item_select"), today);
    // The fields below are looked up in the variant just made visible; the hidden one is not
    // filled.
    const auto* panel = dynamic_cast<DisplayObjectContainer*>(childOf(slot, today ? "item_select" : "item"));

    const std::string item = _marathon->getReward(day);
    if (auto* image = dynamic_cast<UIImage*>(childOf(panel, "item"))) {
        // An empty id or an unknown item leaves the source empty instead of asking for its
        // picture.
        const auto asset = _items && !item.empty() ? _items->getItemAsset(item) : nullptr;
        const std::string source = asset ? asset->imgSource() : "";
        image->setImageSrc(TaskPictures::plainAddress(source) ? source : TaskPictures::PLACEHOLDER);
    }
    if (auto* count = dynamic_cast<UITextField*>(childOf(panel, "dayCount")))
        count->setText(std::to_string(day));
    if (auto* label = dynamic_cast<UITextField*>(childOf(panel, "_label_"))) {
        label->setAlign("right", "bottom");
        label->setText(rewardLabel(item, _marathon->getRewardCount(day)));
    }
    show(childOf(slot, "chain_break"), day == rewardDay && _marathon->isChainBreaked());
    // Later days lose both marks and the reward day loses only its check, which collectReward()
    // fades in. Earlier days are not touched and keep the marks as they stand.
    if (day > rewardDay) {
        show(childOf(slot, "active"), false);
        show(childOf(slot, "check"), false);
    } else if (day == rewardDay) {
        show(childOf(slot, "check"), false);
    }
    if (auto* days = dynamic_cast<UITextField*>(childOf(panel, "day_txt"))) {
        std::string key;
        if (today)
            key = "window_marathon/days/today";
        else if (day == currentDay - 1)
            key = "window_marathon/days/yesterday";
        else if (day == currentDay + 1)
            key = "window_marathon/days/tomorrow";
        // Days further away get an empty text, which also wipes a word left from an earlier
        // drawing.
        days->setText(key.empty() ? "" : text(key));
    }
    // Slots are drawn in rising order of days, so the last one to pass this test wins, which is
    // the reward day's own slot when it is on the page. It stays 0 if none passes.
    if (day <= rewardDay) _tickSlot = index;
}

void MarathonWindowMediator::drawCollection() {
    const auto list = _commonAssets ? _commonAssets->collectionAsset() : nullptr;
    const auto collection = list ? list->getCollection(COLLECTION) : nullptr;
    DisplayObjectContainer* panel = _view->collectionsPanel();
    if (!collection || !panel) return;
    const auto& ids = collection->items();
    // Bounded by both the collection and the slots: surplus items are not shown, and slots without
    // an item are left as they are.
    for (size_t i = 0; i < ids.size() && i < MarathonWindowView::SLOTS; ++i) {
        auto* image = dynamic_cast<UIImage*>(panel->getChildByName("slot_" + std::to_string(i + 1)));
        if (!image) continue;
        const auto asset = _items ? _items->getItemAsset(ids[i]) : nullptr;
        const std::string source = asset ? asset->imgSource() : "";
        image->setImageSrc(TaskPictures::plainAddress(source) ? source : TaskPictures::PLACEHOLDER);
        // Without an item controller nothing counts as owned, and the pictures are greyed.
        const bool owned = _items && _items->getItemCount(ids[i]) > 0;
        // On the slot image as a whole: the grey shows at once, the picture greyed as it comes.
        platform::display::DisplayObject& slot = *image;
        // Each slot gets a filter of its own, because each caches its own picture. For an owned
        // item the filter is null, which leaves the slot in colour.
        const auto grey =
            owned ? nullptr : std::make_shared<platform::display::ColorMatrixFilter>(GREY_MATRIX);
        slot.setFilter(grey);
        if (!grey) continue;
        // Once the picture is in (or cannot come), nothing in the slot moves: the greyed slot
        // is kept rather than drawn through the filter every frame.
        if (!image->loadCircle()) {
            grey->cache();
            continue;
        }
        // Held weakly, so the callbacks stored on the image do not keep a filter alive after
        // another has replaced it.
        const std::weak_ptr<platform::display::ColorMatrixFilter> kept = grey;
        const auto keep = [kept] {
            if (const auto filter = kept.lock()) filter->cache();
        };
        // Set for failure as well as success, since a picture that cannot come also leaves the
        // slot in its final state.
        image->onComplete = keep;
        image->onFailed = keep;
    }
}

void MarathonWindowMediator::setupButtons() {
    UIButton* analyze = _view->analyzeButton();
    UIButton* reset = _view->collectionButton();
    UITextField* days = _view->daysText();
    // The same two buttons serve both states, so each branch must set all that the other may have
    // changed: label, icon, disabled state and visibility.
    if (_marathon->isChainBreaked()) {
        const int32_t cost = _marathon->resumeCost();
        if (analyze) {
            analyze->setLabel(text("window_marathon/resume_chain/title") + " " + std::to_string(cost));
            analyze->setCurrencyIcon(CURRENCY_HARD);
            // The same comparison guards the click in bt_analyze_onClick(); a balance equal to the
            // cost is enough.
            analyze->setDisableState(hardBalance() < cost);
        }
        if (reset) {
            reset->setVisible(true);
            reset->setLabel(text("window_marathon/reset_chain/title"));
            reset->setDisableState(false);
        }
        if (days) days->setText(text("window_marathon/breaked_chain_message/title"));
        return;
    }
    if (analyze) {
        analyze->setLabel(text("window_marathon/button_analyze/title"));
        analyze->setCurrencyIcon();
        // With the chain whole, the button works only while a reward is due.
        analyze->setDisableState(!_marathon->checkRewardTime());
    }
    if (reset) reset->setVisible(false);
    if (days) days->setText(text("window_marathon/text/title"));
}

void MarathonWindowMediator::setupButtonsLater() {
    // A pending timer is cancelled first, so at most one is waiting and the delay counts from the
    // latest change. Zero in the handle means no timer.
    if (_resetupTimer) _loop->cancel(std::exchange(_resetupTimer, 0));
    _resetupTimer = _loop->setTimeout(
        [this] {
            // The timer has fired, so its handle is cleared and destroy() will not try to cancel
            // it.
            _resetupTimer = 0;
            // After collecting, setupButtons() would set the disabled states anew and could undo
            // those made by collectReward().
            if (!_collected) setupButtons();
        },
        RESETUP_DELAY_MS);
}

void MarathonWindowMediator::setupAnimation() {
    UIButton* analyze = _view->analyzeButton();
    if (!analyze) return;
    // The former animation goes first, so a repeated call does not stack a second one on the
    // button.
    analyze->clearAnimation();
    if (_marathon->checkRewardTime())
        analyze->addAnimation(std::make_shared<AnimatedWindowView>(Links::MARATHON_BUTTON, true));
}

void MarathonWindowMediator::bt_analyze_onClick(UIButton*) {
    if (_collected) return;
    // A broken chain takes precedence: while it lasts, a press can only lead to resuming, even if
    // a reward is due.
    if (_marathon->isChainBreaked()) {
        if (hardBalance() >= _marathon->resumeCost()) confirmResume();
        return;
    }
    if (_marathon->checkRewardTime()) collectReward();
}

void MarathonWindowMediator::confirmResume() {
    auto confirm = std::make_shared<ConfirmWindowView>();
    confirm->setMessageText(text("window_marathon/confirm/title"));
    confirm->setTitleText(text("window_marathon/confirm/text"));
    confirm->setCurrency(ConfirmWindowView::CURRENCY_HARD);
    // The confirmation is a window of its own and may be answered after this mediator has ended;
    // destroy() renews _liveness for that reason.
    confirm->setOnConfirmCallback(_liveness.guard([this] { resume(); }));
    windowsList()->addWindow(confirm);
}

// The balance is read again: it may have fallen while the confirmation was open.
void MarathonWindowMediator::resume() {
    // The state may have changed while the confirmation was open, and a chain that is no longer
    // broken must not be paid for.
    if (_collected || !_marathon->isChainBreaked()) return;
    const int32_t cost = _marathon->resumeCost();
    // Too small a balance, or no currency object at all, opens the bank and leaves the chain
    // broken.
    if (!_hard || hardBalance() < cost) {
        windowsList()->addWindow(std::make_shared<BankWindowView>(CURRENCY_HARD));
        return;
    }
    audioPlayer()->startPlaySound(EmbdedSoundLinks::BuyItemSound);
    {
        // The braces keep the payment and the resumed progress within one case, which ends before
        // the page is redrawn.
        const Statistics::Case speedUp(
            StatisticsEvent(StatisticsEventType::MARATHON_SPEED_UP, platform::core::Value::object()));
        _hard->spendHardCurrencyValue(cost);
        _marathon->resumeProgress();
    }
    drawPage();
    setupButtons();
    setupButtonsLater();
}

void MarathonWindowMediator::collectReward() {
    // Set before anything else, so the click handlers, resume() and a waiting button timer all see
    // it and leave the state alone.
    _collected = true;
    for (UIButton* button : {_view->analyzeButton(), _view->collectionButton(), _view->closeButton()})
        if (button) button->setDisableState(true);
    audioPlayer()->startPlayEffect(EmbdedSoundLinks::Maraphon);
    // Copied before collect(), so the tick goes to the slot drawn for the reward day, whatever
    // collect() changes in the marathon.
    const int tickSlot = _tickSlot;
    _marathon->collect();
    if (DisplayObject* check = childOf(_view->slot(tickSlot), "check")) {
        check->setVisible(true);
        check->setAlpha(0);
        // The fade from 0 to 1 needs a juggler to advance it; without one the tick is made opaque
        // at once, or it would stay invisible.
        if (TweenAnimationUtils::hasJuggler()) {
            _tick = std::make_shared<platform::display::Tween>(TICK_SECONDS,
                                                               platform::display::Transitions::EASE_IN);
            // The tween holds the tick by raw pointer, so it must not outlive the slot; destroy()
            // takes it out of the juggler.
            _tick->animate([check] { return double(check->alpha()); },
                           [check](double a) { check->setAlpha(float(a)); }, 1);
            TweenAnimationUtils::juggler().add(_tick);
        } else {
            check->setAlpha(1);
        }
    }
    // The close button is disabled and its handler returns early by now, so this timer is what
    // closes the window.
    _closeTimer = _loop->setTimeout(
        [this] {
            _closeTimer = 0;
            close();
        },
        CLOSE_DELAY_MS);
}

void MarathonWindowMediator::bt_collection_onClick(UIButton*) {
    if (_collected) return;
    {
        // Scoped like the resume case, so the reset is inside it and the redraw is not. No
        // confirmation is asked for here.
        const Statistics::Case reset(
            StatisticsEvent(StatisticsEventType::MARATHON_RESET, platform::core::Value::object()));
        _marathon->resetProgress();
    }
    drawPage();
    setupButtons();
    setupButtonsLater();
}

void MarathonWindowMediator::bt_close_onClick(UIButton*) {
    if (_collected) return;
    close();
}

void MarathonWindowMediator::close() {
    // Locals only: the window's leaving ends this mediator before `then` runs.
    const std::shared_ptr<WindowsList> windows = windowsList();
    const std::shared_ptr<NtfTutorialStepRequest> stepRequest = _ntfTutorialStepRequest;
    closeWindow(std::nullopt, [windows, stepRequest] {
        // The tutorial step is requested only when no other window is left on top; otherwise the
        // request is dropped.
        if (!windows->topWindow()) stepRequest->dispatch();
    });
}

void MarathonWindowMediator::destroy() {
    // Renewed first, so a confirmation answered from here on no longer reaches resume().
    _liveness.renew();
    // Both timer callbacks capture `this`, so one left running would call into a destroyed
    // mediator.
    if (_closeTimer) _loop->cancel(std::exchange(_closeTimer, 0));
    if (_resetupTimer) _loop->cancel(std::exchange(_resetupTimer, 0));
    // The juggler is asked for again, as it may not be there at teardown. The base class is torn
    // down last, after everything that could call back has been stopped.
    if (_tick && TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().remove(_tick.get());
    _tick.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
