/*
 * Runs the waiting splash: it shows the download as a size line or a percentage, hides the view
 * when space or the connection is lacking, and logs the player in on request. Two sources move the
 * size shown: a timer that adds a fixed step, and the load reports, which can raise it but not
 * lower it. They share _sizeLoaded and _sizeRequested, both in megabytes and both set by
 * requestedFileSize(). While the requested size is zero, load reports are ignored.
 */
#include "game/view/preloader/WaitingSplashMediator.h"

#include <cmath>
#include <cstdio>

#include "game/APIDataBase/ServerAPI.h"
#include "game/GlobalConst.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/social/SocialController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfAssetsLoadProgress.h"
#include "game/notify/NtfConnectionLost.h"
#include "game/notify/NtfDataStorageRequestedFileSize.h"
#include "game/notify/NtfNeedMoreSpace.h"
#include "game/notify/NtfPreloaderCompleted.h"
#include "game/notify/NtfReadyPlayOffline.h"
#include "game/view/preloader/WaitingSplashView.h"
#include "platform/display/TextField.h"

namespace game {

namespace {

constexpr double MEGABYTE = 1024.0 * 1024.0;

// Up to two decimals, without trailing zeros: 0.5, 1.32, 6.
std::string megabytes(double value) {
    char text[32];
    // Two decimals are always written, so the stripping of zeros stops at the point at the latest:
    // 6.00 becomes "6." and then "6", while 10.00 keeps the zero of its 10.
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string out = text;
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out;
}

}  // namespace

void WaitingSplashMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _loop, _assets, _audioPlayer, _server, _social, _ntfRequestedFileSize,
            _ntfAssetsLoadProgress, _ntfNeedMoreSpace, _ntfConnectionLost, _ntfReadyPlayOffline,
            _ntfPreloaderCompleted);
}

void WaitingSplashMediator::initialize() {
    _audioPlayer->setVolume(1);
    _requestedFileSize = _ntfRequestedFileSize->addOnce([this](double size) { requestedFileSize(size); });
    _progress = _ntfAssetsLoadProgress->add([this](double, double value) { progress(value); });
    _needMoreSpace = _ntfNeedMoreSpace->add([this](double) { hide(); });
    _connectionLost = _ntfConnectionLost->add(
        [this](const std::string&, const std::function<void()>&, const std::optional<double>&) { hide(); });
    _readyPlayOffline = _ntfReadyPlayOffline->add([this](bool ready) { readyPlayOffline(ready); });
    _preloaderCompleted = _ntfPreloaderCompleted->addOnce([this] { completed(); });
    _playerReady = _view->playerReadySignal().addOnce([this] { playerReady(); });
}

void WaitingSplashMediator::destroy() {
    stopCounter();
    _requestedFileSize.reset();
    _progress.reset();
    _needMoreSpace.reset();
    _connectionLost.reset();
    _readyPlayOffline.reset();
    _preloaderCompleted.reset();
    _playerReady.reset();
}

void WaitingSplashMediator::requestedFileSize(double size) {
    _requestedSize = size;
    // The total is cut to whole megabytes: 6.9 becomes 6. Below one megabyte it is 0, and the size
    // line is then not shown at all.
    _sizeRequested = std::trunc(size / MEGABYTE);
    _sizeLoaded = 0;
    _view->setVisible(true);
    stopCounter();
    const double every = GlobalConst::IS_ANDROID() ? 1500 : 2000;
    _counter = _loop->setInterval([this] { countSize(); }, every);
}

void WaitingSplashMediator::countSize() {
    // Each tick adds this much whatever has really been loaded, so the line keeps moving between
    // load reports.
    const double step = GlobalConst::IS_ANDROID() ? 0.5 : 0.2;
    // Rounding to hundredths keeps the small errors of binary fractions from adding up over many
    // steps.
    _sizeLoaded = std::round((_sizeLoaded + step) * 100) / 100;
    // The count may run past the total, and the line then keeps its last text: with a total of 1
    // and steps of 0.5 it shows 0.5 and stays there.
    if (_sizeLoaded < _sizeRequested) showSizeLine();
}

void WaitingSplashMediator::showSizeLine() {
    platform::display::TextField* info = _view->infoTxt();
    if (!info) return;
    info->setText(_view->loadStateTxt() + "   <font color=\"#ffffff\">" + megabytes(_sizeLoaded) + " MB / " +
                  megabytes(_sizeRequested) + " MB</font>");
}

void WaitingSplashMediator::showCheckText() {
    if (platform::display::TextField* info = _view->infoTxt()) info->setText(_view->checkStateTxt());
}

void WaitingSplashMediator::progress(double reported) {
    const auto value = static_cast<int>(std::trunc(reported));
    // A count below the highest one seen is dropped, so the progress does not run backwards.
    if (!_assets->isWorking() || value < _resourcesLoaded || _requestedSize == 0) return;
    _resourcesLoaded = value;
    const auto percent = static_cast<int>(std::trunc(value * 100.0 / RESOURCES_COUNT));
    // A report that does not bring a new whole percent changes nothing on the view.
    if (percent <= _frame) return;
    _frame = percent;
    if (!_view->infoTxt()) {
        _view->SetLoadingPercent(_frame);
        return;
    }
    // The division by 100 turns the percent into a share and, coming after the rounding, leaves
    // two decimals: 2.5 MB at 33 percent gives 82.5, rounded 83, so 0.83.
    const double shown = std::round(_requestedSize * _frame / MEGABYTE) / 100;
    // The timer may already have counted further than the load; the larger figure stays.
    if (shown > _sizeLoaded) _sizeLoaded = shown;
    // A total that was cut to 0 ends up here too, which keeps the division below from having a
    // zero divisor.
    if (_sizeLoaded == 0 || _sizeLoaded >= _sizeRequested) {
        showCheckText();
    } else {
        showSizeLine();
        _view->SetLoadingPercent(std::trunc(_sizeLoaded * 100 / _sizeRequested));
    }
}

void WaitingSplashMediator::hide() {
    // The timer and the listeners go on behind the hidden view.
    _view->setVisible(false);
}

void WaitingSplashMediator::completed() {
    // The timer goes first, or its next tick could write the size line over the check text.
    stopCounter();
    _view->SetLoadingPercent(100);
    showCheckText();
}

void WaitingSplashMediator::readyPlayOffline(bool ready) {
    // A false report leaves the listener in place, so a later true one can still set the button.
    if (!ready) return;
    _readyPlayOffline.reset();
    // The texts' own service, which the common assets start; asking the injector for it
    // here would start loading the texts before the pack check has decided.
    const std::string key = _social->isConnected() ? BUTTON_PLAY_KEY : BUTTON_GUEST_KEY;
    const auto texts = LocalizationController::instance();
    // Where there is no text service the button still gets a label: NO_KEY_FOUND followed by the
    // key.
    _view->setLocalizationForBtn(texts ? texts->getString(key) : LocalizationController::NO_KEY_FOUND + key);
    _audioPlayer->startPlaySound(ENTER_GAME_SOUND);
}

void WaitingSplashMediator::playerReady() {
    if (_social->isConnected()) {
        // The network's adapter keeps the callback while its login runs; the server
        // client, which holds the social controller, is not kept by it.
        const std::weak_ptr<ServerAPI> server = _server;
        // For a connected player the server login waits for this callback; without a connection it
        // follows at once below.
        _social->reConnect([server] {
            if (const auto api = server.lock()) api->loginToServer();
        });
        return;
    }
    _social->initOnlyPayment();
    _server->loginToServer();
}

void WaitingSplashMediator::stopCounter() {
    if (_counter) _loop->cancel(_counter);
    // Zero means that no timer runs, so a second call cancels nothing.
    _counter = 0;
}

}  // namespace game
