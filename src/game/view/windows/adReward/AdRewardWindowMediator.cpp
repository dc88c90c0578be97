/*
 * Runs the rewarded-video window over one record in the local store and one video placement.
 * completed() seeds the record, draws the chain and lets setupWatchButton() choose between a
 * countdown and an active button with a video requested ahead. A press shows a ready video at
 * once; otherwise it darkens the screen and leaves the showing to videoReady(). videoWatched()
 * pays, drops the used placement and sets the button up again from the stored record. Timers and
 * video callbacks hold this, so destroy() ends them before the base class's part.
 */
#include "game/view/windows/adReward/AdRewardWindowMediator.h"

#include <cmath>
#include <utility>

#include "game/GlobalConst.h"
#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/settings/ProjectSettingsAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/metrics/OfferWallController.h"
#include "game/model/metrics/OfferWallListenerImpl.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/text/LocalizationController.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/FaderEffector.h"
#include "game/view/windows/adReward/AdRewardItemView.h"
#include "game/view/windows/adReward/AdRewardWindowView.h"
#include "game/view/windows/room/TimeOverWindowMediator.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/native/RewardedVideoPlacement.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;
using platform::display::DisplayObject;

namespace {

// A null object is skipped, so the result of a child lookup can be passed on unchecked.
void show(DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

DisplayObject* childOf(const platform::display::DisplayObjectContainer* parent, const std::string& name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

}  // namespace

// A field that fails its check keeps its default, so a damaged record reads as no reward yet and
// an empty chain.
AdRewardWindowMediator::Progress AdRewardWindowMediator::Progress::read(const Value& record) {
    Progress progress;
    const Value start = record.isObject() ? record.get(START_TIME) : Value();
    // Positive infinity would keep inCooldown() true at every later time, so only finite numbers
    // are taken.
    if (start.isNumber() && std::isfinite(start.asNumber())) progress.startTime = start.asNumber();
    const Value current = record.isObject() ? record.get(CURRENT) : Value();
    if (current.isNumber()) {
        const double count = current.asNumber();
        // A stored 4 is kept, while 5 or 2.5 leaves 0. The range is tested before the cast,
        // because converting a double that does not fit int32_t is undefined.
        if (count >= 0 && count < CHAIN && std::floor(count) == count)
            progress.current = static_cast<int32_t>(count);
    }
    return progress;
}

Value AdRewardWindowMediator::Progress::toValue() const {
    Value record = Value::object();
    record.set(START_TIME, startTime);
    record.set(CURRENT, current);
    return record;
}

// With a cooldown of 21,600,000 ms and a start of 10,000,000, a time of 31,599,999 is still inside
// (10,000,000 > 9,999,999) and 31,600,000 is not. The first test matters for small clock values:
// at time 0 a start of -1 would otherwise count as inside.
bool AdRewardWindowMediator::inCooldown(const Progress& progress, double nowMs, double cooldownMs) {
    return progress.startTime >= 0 && progress.startTime > nowMs - cooldownMs;
}

AdRewardWindowMediator::AdRewardWindowMediator() = default;

// Defined here, where the listener and the placement are complete types; the header only declares
// them, and the unique_ptr members need the full types to delete them.
AdRewardWindowMediator::~AdRewardWindowMediator() = default;

void AdRewardWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _loop, _clock);
    // These four may stay null, and the code below tests for that: without _health no energy is
    // added, without _items no chest, without _commonAssets the default cooldown and energy apply,
    // and without _offerWall a press ends in videoError().
    fillIfMapped(in, _health);
    fillIfMapped(in, _items);
    fillIfMapped(in, _commonAssets);
    fillIfMapped(in, _offerWall);
}

void AdRewardWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("bt_watch_onClick", &AdRewardWindowMediator::bt_watch_onClick);
    table.binding("bt_close_onClick", &AdRewardWindowMediator::bt_close_onClick);
}

void AdRewardWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto registry = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    // Only a store without the key gets the default record; an existing chain is left as it is.
    if (!registry->has(STORE_KEY)) store(Progress{});
    showProgress();
    setupWatchButton();
    fillRewards();
    auto* glow = _view->glow();
    // The window is shown from the animation's callback, so a clip without a place for the
    // animation has to show it directly.
    if (!glow) {
        showWindow();
        return;
    }
    glow->addChild(std::make_shared<AnimatedWindowView>(GLOW_ANIMATION, true, [this] { showWindow(); }));
}

AdRewardWindowMediator::Progress AdRewardWindowMediator::storedProgress() const {
    return Progress::read(
        platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME)->get(STORE_KEY));
}

void AdRewardWindowMediator::store(const Progress& progress) const {
    const auto registry = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    registry->set(STORE_KEY, progress.toValue());
    registry->flush();
}

// A gap anywhere between the assets and the settings gives the default of six hours. The value is
// looked up at each call, so settings that arrive while the window is open count from the next
// check.
int64_t AdRewardWindowMediator::cooldownMs() const {
    const auto& records = _commonAssets ? _commonAssets->records() : nullptr;
    const auto& settings = records ? records->projectSettingsAsset() : nullptr;
    return settings ? settings->adRewardTimer() : DEFAULT_COOLDOWN_MS;
}

int32_t AdRewardWindowMediator::energyReward() const {
    const auto& records = _commonAssets ? _commonAssets->records() : nullptr;
    const auto& settings = records ? records->projectSettingsAsset() : nullptr;
    return settings ? settings->adRewardEnergy() : DEFAULT_ENERGY;
}

// Without a localization controller the key itself is shown.
std::string AdRewardWindowMediator::text(const std::string& key) const {
    const auto texts = LocalizationController::instance();
    return texts ? texts->getString(key) : key;
}

void AdRewardWindowMediator::showProgress() {
    const Progress progress = storedProgress();
    if (UITextField* count = _view->countText())
        count->setText(text("window_ad_reward/count_text/text") + " " + std::to_string(progress.current) +
                       "/" + std::to_string(CHAIN));
    // With current = 2, marks 0 and 1 have the check and marks 0 to 2 are active, so the active
    // mark without a check is the next step to earn.
    for (int i = 0; i < CHAIN; ++i) {
        const auto* mark = _view->chainMark(i);
        show(childOf(mark, "active"), i <= progress.current);
        show(childOf(mark, "check"), i < progress.current);
    }
}

// Reads the record, the clock and the cooldown afresh on each tick instead of counting down a
// number, so a late or skipped tick does not shift the time shown.
bool AdRewardWindowMediator::showRemaining() {
    const Progress progress = storedProgress();
    const auto now = static_cast<double>(_clock->nowMs());
    const auto cooldown = static_cast<double>(cooldownMs());
    if (!inCooldown(progress, now, cooldown)) return false;
    // One hour into a cooldown of six, 21,600,000 - 3,600,000 leaves 18,000,000 ms for the label.
    if (UIButton* watch = _view->watchButton())
        watch->setLabel(TimeOverWindowMediator::waitText(cooldown - (now - progress.startTime)));
    return true;
}

void AdRewardWindowMediator::stopCountdown() {
    // A handle of 0 means that no countdown runs. It is cleared as the timer is cancelled, so a
    // second call does nothing.
    if (_countdown) _loop->cancel(std::exchange(_countdown, 0));
}

// Puts the button into its waiting look first, then either leaves it so with a countdown or
// requests a video and enables it. It runs on opening, after a watched video and when the
// countdown ends.
void AdRewardWindowMediator::setupWatchButton() {
    stopCountdown();
    UIButton* watch = _view->watchButton();
    if (watch) {
        watch->setDisableState(true);
        show(watch->getChildByName("_icon_watch"), false);
        show(watch->getChildByName("_anim"), false);
        show(watch->getChildByName("_icon_clock"), true);
    }
    if (showRemaining()) {
        _countdown = _loop->setInterval(
            [this] {
                // The tick that finds the cooldown over sets the button up again, and the first
                // step of that cancels this interval.
                if (!showRemaining()) setupWatchButton();
            },
            COUNTDOWN_STEP_MS);
        return;
    }
    // _listener is read only when there is a placement; makePlacement() and dropPlacement() create
    // and clear the two together. A placement that has not failed is kept and asked for content
    // again.
    if (!_placement || _listener->failed()) makePlacement();
    if (_placement) _placement->requestContent();
    // A clip without the button still gets its countdown or video request; only the button's look
    // is left out.
    if (!watch) return;
    watch->setDisableState(false);
    show(watch->getChildByName("_icon_watch"), true);
    show(watch->getChildByName("_anim"), true);
    show(watch->getChildByName("_icon_clock"), false);
    watch->setLabel(text("window_ad_reward/watch_button/lable"));
}

void AdRewardWindowMediator::fillRewards() {
    UIScrollArea* list = _view->itemsList();
    const auto drops = _items ? _items->getItemsInChestList(CHEST) : nullptr;
    // The row of possible contents is optional: without the list or the chest's drops the window
    // opens without it.
    if (!list || !drops) return;
    auto layout = std::make_shared<platform::controls::HorizontalLayout>();
    layout->setHorizontalAlign(platform::controls::HorizontalAlign::Left);
    layout->setVerticalAlign(platform::controls::VerticalAlign::Top);
    auto row = std::make_shared<platform::controls::LayoutGroup>(layout);
    for (const auto& entry : drops->getAllItemWithChance())
        row->addChild(std::make_shared<AdRewardItemView>(_items->getItemAsset(entry->id().value_or("")),
                                                         entry->count()));
    list->addContainer(row);
    list->scroll()->setVerticalScrollPolicy(platform::controls::ScrollPolicy::Off);
}

// Replaces any earlier pair. The listener comes first because the placement is built with the
// listener's placementListener(). Without an offer wall both pointers stay null, which the callers
// test.
void AdRewardWindowMediator::makePlacement() {
    dropPlacement();
    if (!_offerWall) return;
    _listener = std::make_unique<OfferWallListenerImpl>();
    _listener->videoReadyCallback([this] { videoReady(); });
    _listener->videoWatchedCallback([this] { videoWatched(); });
    _listener->errorCallback([this] { videoError(); });
    _placement = std::make_unique<platform::native::RewardedVideoPlacement>(
        _offerWall->sdk(), *_loop, OfferWallPlacements::REWARD_CHEST, _listener->placementListener());
}

// The placement was given a listener that comes from _listener, so it is released before that
// object. With nothing to drop the call has no effect.
void AdRewardWindowMediator::dropPlacement() {
    if (_listener) _listener->destroy();
    _placement.reset();
    _listener.reset();
}

void AdRewardWindowMediator::bt_watch_onClick(UIButton*) {
    if (_watching) return;
    // The stored record decides here, not the look of the button.
    if (inCooldown(storedProgress(), static_cast<double>(_clock->nowMs()), static_cast<double>(cooldownMs())))
        return;
    // Both flags are set before the request, so its answer finds the press recorded. _pressed lets
    // videoReady() show the video, and _watching turns away further presses.
    _pressed = true;
    _watching = true;
    if (!_placement || _listener->failed()) {
        makePlacement();
        if (_placement) _placement->requestContent();
    }
    if (!_placement) {
        // No video service in this build's context: the press ends in the error text.
        videoError();
        return;
    }
    if (_placement->contentAvailable() && _placement->contentReady()) {
        _placement->showContent();
        return;
    }
    // The video is not ready yet, so the darkened screen stays until videoWatched(), videoError()
    // or destroy() releases it.
    FaderEffector::setFadeText(text("window_ad_reward/messages/loading"));
    FaderEffector::fadeIn();
}

void AdRewardWindowMediator::videoReady() {
    // A video that becomes ready before a press is not shown; the press finds it ready and shows
    // it itself.
    if (!_pressed || !_placement || !_placement->contentAvailable() || !_placement->contentReady()) return;
    _placement->showContent();
    // A repeated report restarts the two seconds, so at most one change of text is pending.
    if (_resumeText) _loop->cancel(_resumeText);
    _resumeText = _loop->setTimeout(
        [this] {
            _resumeText = 0;
            FaderEffector::setFadeText(text("window_ad_reward/messages/resume"));
        },
        RESUME_TEXT_DELAY_MS);
}

void AdRewardWindowMediator::videoWatched() {
    _pressed = false;
    _watching = false;
    if (_resumeText) _loop->cancel(std::exchange(_resumeText, 0));
    FaderEffector::release();
    // Payment comes before the redraw: showProgress() and setupWatchButton() read the store, so
    // they find the new count and the cooldown that has just begun.
    payReward();
    // The video is used: the next offer asks for a new one.
    dropPlacement();
    showProgress();
    setupWatchButton();
}

void AdRewardWindowMediator::payReward() {
    Progress progress = storedProgress();
    const auto now = static_cast<double>(_clock->nowMs());
    if (inCooldown(progress, now, static_cast<double>(cooldownMs()))) {
        platform::core::Log::info("window_ad_reward: the reward of this period has been given already");
        return;
    }
    // The case lives until the function returns, so the energy, the chest and the store all fall
    // within it. The early return above opens none.
    const Statistics::Case reward(StatisticsEvent(StatisticsEventType::AD_REWARD, Value::object()));
    if (_health) _health->append(energyReward());
    progress.startTime = now;
    // The fifth video takes current from 4 to 5, which adds one chest and starts the chain over at
    // 0. The stored count thus stays within the 0 to 4 that read() accepts.
    progress.current += 1;
    if (progress.current >= CHAIN) {
        if (_items) _items->addItem(CHEST, 1);
        progress.current = 0;
    }
    store(progress);
}

// Also reached when a request made ahead fails without a press. The placement is left in place;
// the next press sees the listener's failed() and makes a new pair.
void AdRewardWindowMediator::videoError() {
    _pressed = false;
    _watching = false;
    if (_resumeText) _loop->cancel(std::exchange(_resumeText, 0));
    FaderEffector::setFadeText(text("window_ad_reward/messages/error"));
    FaderEffector::release();
}

void AdRewardWindowMediator::bt_close_onClick(UIButton*) {
    closeWindow();
}

// Ends everything that could still call back into this object, then hands over to the base class.
void AdRewardWindowMediator::destroy() {
    stopCountdown();
    // A video under way loses its window: the screen is not left dark.
    if (_watching) FaderEffector::release();
    if (_resumeText) _loop->cancel(std::exchange(_resumeText, 0));
    dropPlacement();
    BaseWindowMediator::destroy();
}

}  // namespace game
