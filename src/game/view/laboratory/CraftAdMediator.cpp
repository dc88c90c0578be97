/*
 * Offers a rewarded video in a laboratory and turns a watched one into shorter research times.
 * completed sets up the counter, the view and the listener and then requests content; the first
 * report starts the repeating refresh. refresh asks offered whether the panel may show, a touch on
 * the icon leads to showVideo, and the listener's watched callback leads to speedUp, which counts
 * the video before refreshing the panel.
 */
#include "game/view/laboratory/CraftAdMediator.h"

#include <cmath>

#include "game/GlobalConst.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/settings/ProjectSettingsAsset.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/metrics/OfferWallController.h"
#include "game/model/research/CraftAdCounter.h"
#include "game/model/research/CraftItem.h"
#include "game/model/research/Researches.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfCraftRemoved.h"
#include "game/notify/NtfCraftStarted.h"
#include "game/view/laboratory/CraftAdView.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

CraftAdMediator::CraftAdMediator() = default;

CraftAdMediator::~CraftAdMediator() = default;

double CraftAdMediator::speedUpBy(double remainingMs, int32_t speedUpSeconds) {
    if (remainingMs <= 0) return 0;
    // Part seconds are dropped before the comparison. With a setting of 5, 5900 ms counts as 5
    // seconds and is taken off whole, while 6000 ms counts as 6 and loses 3000.
    const double seconds = std::trunc(remainingMs / 1000);
    return seconds > speedUpSeconds ? remainingMs / 2 : remainingMs;
}

void CraftAdMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _researches, _loop, _clock, _audio, _ntfCraftStarted, _ntfCraftRemoved);
    // These two are looked up only if mapped. Without the assets the settings fall back to the
    // defaults; without the offer wall no video is requested.
    if (in.hasMapping<CommonAssets>()) _commonAssets = in.getInstance<CommonAssets>();
    if (in.hasMapping<OfferWallController>()) _offerWall = in.getInstance<OfferWallController>();
}

int64_t CraftAdMediator::periodMs() const {
    const auto& records = _commonAssets ? _commonAssets->records() : nullptr;
    const auto& settings = records ? records->projectSettingsAsset() : nullptr;
    return settings ? settings->craftAdTimer() : DEFAULT_PERIOD_MS;
}

int32_t CraftAdMediator::videosPerPeriod() const {
    const auto& records = _commonAssets ? _commonAssets->records() : nullptr;
    const auto& settings = records ? records->projectSettingsAsset() : nullptr;
    return settings ? settings->craftAdCount() : DEFAULT_COUNT;
}

int32_t CraftAdMediator::speedUpSeconds() const {
    const auto& records = _commonAssets ? _commonAssets->records() : nullptr;
    const auto& settings = records ? records->projectSettingsAsset() : nullptr;
    return settings ? settings->craftAdSpeedUp() : DEFAULT_SPEED_UP_SECONDS;
}

void CraftAdMediator::completed() {
    UIControlMediator::completed();
    const int64_t now = _clock->nowMs();
    _counter = std::make_unique<CraftAdCounter>(
        platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME), now);
    // Has to come before the first refresh, which compares the stored count with the limit.
    _counter->checkPeriod(now, periodMs());
    _view->setShown(false);
    _view->setOnIconTouched(_life.guard([this] { showVideo(); }));
    if (UITextField* text = _view->text()) text->setLocalizationKey(TEXT_KEY);

    // A failed request reports as "ready" too: the refresh then keeps the panel hidden.
    const auto ready = _life.guard([this] {
        // Reports can come more than once; the handle check keeps a single interval running.
        if (!_refresh) _refresh = _loop->setInterval(_life.guard([this] { refresh(); }), REFRESH_MS);
        refresh();
    });
    // The callbacks are in place before the placement gets the listener and requests content, so
    // that an early report finds them.
    _listener.videoReadyCallback(ready);
    _listener.errorCallback(ready);
    _listener.videoWatchedCallback(_life.guard([this] { speedUp(); }));
    if (_offerWall) {
        _placement = std::make_unique<platform::native::RewardedVideoPlacement>(
            _offerWall->sdk(), *_loop, OfferWallPlacements::SPEED_UP_CRAFT, _listener.placementListener());
        _placement->requestContent();
    } else {
        platform::core::Log::warning("laboratory: no offer wall is set up; the video panel stays hidden");
    }

    _connections.push_back(
        _ntfCraftStarted->add(_life.guard([this](const std::shared_ptr<CraftItem>&) { refresh(); })));
    _connections.push_back(
        _ntfCraftRemoved->add(_life.guard([this](const std::shared_ptr<CraftItem>&) { refresh(); })));
}

void CraftAdMediator::refresh() {
    _view->setShown(offered());
}

bool CraftAdMediator::offered() const {
    if (!_placement || !_placement->contentReady() || !_placement->contentAvailable() || !_counter)
        return false;
    if (_researches->getActiveResearchesForLab(_view->currentLab()).empty()) return false;
    // With the default limit of 3, counts 0, 1 and 2 allow another video and 3 hides the panel.
    return _counter->currentCount() < videosPerPeriod();
}

void CraftAdMediator::showVideo() {
    // Checked again at the touch, since the panel's state dates from the last refresh and the
    // video may have gone since.
    if (_placement && _placement->contentReady() && _placement->contentAvailable()) _placement->showContent();
}

void CraftAdMediator::speedUp() {
    if (!_counter) return;
    _counter->countVideo(_clock->nowMs());
    Statistics::startCase(StatisticsEvent(SPEED_UP_CASE));
    _audio->startPlayEffect(SPEED_UP_SOUND);
    const int32_t seconds = speedUpSeconds();
    const std::string& lab = _view->currentLab();
    for (const auto& research : _researches->getActiveResearchesForLab(lab)) {
        const auto& blueprint = research->craftBlueprintItemAsset();
        // Only this laboratory's researches, whatever the service answers.
        if (!blueprint || blueprint->requirementLocation() != lab) continue;
        const double by = speedUpBy(static_cast<double>(research->remainingTime()), seconds);
        // Moving the start back brings the end nearer: with 600000 ms left and the default
        // setting, the start becomes 300000 ms earlier.
        if (by > 0) research->setStartTime(research->startTime() - by);
    }
    Statistics::endCase(SPEED_UP_CASE);
    refresh();
}

void CraftAdMediator::destroy() {
    // The listener goes first so that a report during the teardown has nothing to call; ending
    // _life then stops the guarded callbacks handed to the view and the loop.
    _listener.destroy();
    _placement.reset();
    if (_refresh) _loop->cancel(_refresh);
    _refresh = 0;
    _connections.clear();
    _life.end();
    UIControlMediator::destroy();
}

}  // namespace game
