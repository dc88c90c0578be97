/*
 * Offers the record's first buff for watching a video. initialize() fills the offer, asks for the
 * video and wires the button; after that a press and the listener's callbacks may come in either
 * order, and _pressed lets onReady() show a video that was asked for before it arrived. _faded
 * notes that the screen is held for a pending video, and _resume holds the timer that changes the
 * fader's line. destroy() undoes all of this.
 */
#include "game/view/windows/foodShop/FoodShopAdItemMediator.h"

#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/metrics/OfferWallController.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/FaderEffector.h"
#include "game/view/windows/foodShop/FoodShopBaseItemView.h"
#include "platform/core/Log.h"

namespace game {

FoodShopAdItemMediator::FoodShopAdItemMediator() = default;

FoodShopAdItemMediator::~FoodShopAdItemMediator() = default;

void FoodShopAdItemMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _loop);
    // Optional: without it no placement is made, and a press goes straight to the error line.
    if (in.hasMapping<OfferWallController>()) _offerWall = in.getInstance<OfferWallController>();
    injectBase(in, _view);
}

void FoodShopAdItemMediator::fadeText(const char* key) {
    // The callback captures nothing of the mediator, so the text may arrive after the mediator is
    // gone.
    LocalizationController::addLocalizationReady(
        std::string(key), [](const std::string& text) { FaderEffector::setFadeText(text); });
}

void FoodShopAdItemMediator::initialize() {
    fillOffer();
    // The callbacks are in place before the content is requested, so an early answer isn't missed.
    // Each is guarded by _life, which destroy() ends.
    _listener.videoReadyCallback(_life.guard([this] { onReady(); }));
    _listener.videoWatchedCallback(_life.guard([this] { onWatched(); }));
    _listener.errorCallback(_life.guard([this] { onError(); }));
    if (_offerWall) {
        _placement = std::make_unique<platform::native::RewardedVideoPlacement>(
            _offerWall->sdk(), *_loop, OfferWallPlacements::ENERGY_RECOVERY, _listener.placementListener());
        _placement->requestContent();
    } else {
        platform::core::Log::warning(
            "window_food_shop: no offer wall is set up; the video offer has no video");
    }
    // This offer is paid for with a video, so the count and the buy button give way to the use
    // button.
    if (UITextField* count = _view->countText()) count->setVisible(false);
    if (UIButton* buy = _view->buyButton()) buy->setVisible(false);
    if (UIBtnTrap* use = _view->useButton()) {
        use->setVisible(true);
        if (auto* field = dynamic_cast<UITextField*>(use->getChildByName("_label"))) {
            field->setWidth(field->width() - LABEL_NARROWING);
            field->setWordWrap(false);
        }
        LocalizationController::addLocalizationReady(std::string(BUTTON_TEXT),
                                                     _life.guard([this](const std::string& text) {
                                                         if (UIBtnTrap* button = _view->useButton())
                                                             button->setLabel(text);
                                                     }));
        _connections.push_back(use->onClick().add(_life.guard([this](UIBtnTrap*) { press(); })));
    }
}

bool FoodShopAdItemMediator::videoReady() const {
    return _placement && _placement->contentAvailable() && _placement->contentReady();
}

void FoodShopAdItemMediator::press() {
    _pressed = true;
    if (videoReady()) {
        _placement->showContent();
        return;
    }
    if (!_placement || _listener.failed()) {
        // No video will come: the error line, and the fader lets go again.
        fadeText(ERROR_TEXT);
        FaderEffector::fadeIn();
        FaderEffector::release();
        return;
    }
    fadeText(LOADING_TEXT);
    FaderEffector::fadeIn();
    // onWatched(), onError() and destroy() release the fader only while this is set and then clear
    // it, so whichever comes first lets go.
    _faded = true;
}

void FoodShopAdItemMediator::onReady() {
    // A video that is ready before any press just waits; press() will show it.
    if (!_pressed || !videoReady()) return;
    _placement->showContent();
    // A timer still pending is cancelled first, so at most one runs. The line changes 2000 ms
    // after the video is asked to show, unless onWatched() or destroy() cancels it sooner.
    if (_resume) _loop->cancel(_resume);
    _resume = _loop->setTimeout(_life.guard([this] {
        _resume = 0;
        fadeText(RESUME_TEXT);
    }),
                                RESUME_DELAY_MS);
}

void FoodShopAdItemMediator::onWatched() {
    if (_resume) _loop->cancel(_resume);
    _resume = 0;
    if (_faded) FaderEffector::release();
    _faded = false;
    const std::string buff = firstBuff();
    // The buff is added between the start and the end of the case, so that it falls within it. The
    // case is opened and closed even when there is no buff to add.
    Statistics::startCase(StatisticsEvent(REWARD_CASE));
    if (_buffs && !buff.empty()) _buffs->addNewBuff(buff);
    Statistics::endCase(REWARD_CASE);
}

void FoodShopAdItemMediator::onError() {
    // A failure before any press stays quiet; the next press finds the listener failed and shows
    // the error line itself.
    if (!_faded) return;
    fadeText(ERROR_TEXT);
    FaderEffector::release();
    _faded = false;
}

void FoodShopAdItemMediator::destroy() {
    // The sources of callbacks go first, then the timer and the fader, so nothing can start a new
    // fade while the rest is cleared.
    _listener.destroy();
    _placement.reset();
    if (_resume) _loop->cancel(_resume);
    _resume = 0;
    if (_faded) FaderEffector::release();
    _faded = false;
    _connections.clear();
    _life.end();
}

}  // namespace game
