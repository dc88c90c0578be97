#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class Assets;
class AudioPlayer;
class NtfAssetsLoadProgress;
class NtfConnectionLost;
class NtfDataStorageRequestedFileSize;
class NtfNeedMoreSpace;
class NtfPreloaderCompleted;
class NtfReadyPlayOffline;
class ServerAPI;
class SocialController;
class WaitingSplashView;

// Drives the waiting splash from the preload's notifications: the download size and a
// counter that keeps the figure moving between progress reports, the bar on the
// progress scale of 400, the full bar when the check is done, the play button when the
// texts are loaded, and the login when the player has chosen to play. The connection
// and space notices hide the splash.
class WaitingSplashMediator {
public:
    static constexpr double RESOURCES_COUNT = 400;
    static constexpr const char* ENTER_GAME_SOUND = "app:/common/sounds/sounds/EnterGame.mp3";
    static constexpr const char* BUTTON_PLAY_KEY = "waiting_splash/btn_play/text";
    static constexpr const char* BUTTON_GUEST_KEY = "waiting_splash/btn_guest/text";

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    int frame() const { return _frame; }
    double sizeLoaded() const { return _sizeLoaded; }
    double sizeRequested() const { return _sizeRequested; }

private:
    void requestedFileSize(double size);
    void countSize();
    void progress(double value);
    void showSizeLine();
    void showCheckText();
    void hide();
    void completed();
    void readyPlayOffline(bool ready);
    void playerReady();
    void stopCounter();

    std::shared_ptr<WaitingSplashView> _view;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<AudioPlayer> _audioPlayer;
    std::shared_ptr<ServerAPI> _server;
    std::shared_ptr<SocialController> _social;
    std::shared_ptr<NtfDataStorageRequestedFileSize> _ntfRequestedFileSize;
    std::shared_ptr<NtfAssetsLoadProgress> _ntfAssetsLoadProgress;
    std::shared_ptr<NtfNeedMoreSpace> _ntfNeedMoreSpace;
    std::shared_ptr<NtfConnectionLost> _ntfConnectionLost;
    std::shared_ptr<NtfReadyPlayOffline> _ntfReadyPlayOffline;
    std::shared_ptr<NtfPreloaderCompleted> _ntfPreloaderCompleted;

    platform::mvc::ScopedConnection _requestedFileSize;
    platform::mvc::ScopedConnection _progress;
    platform::mvc::ScopedConnection _needMoreSpace;
    platform::mvc::ScopedConnection _connectionLost;
    platform::mvc::ScopedConnection _readyPlayOffline;
    platform::mvc::ScopedConnection _preloaderCompleted;
    platform::mvc::ScopedConnection _playerReady;

    // The progress last accepted, on the scale of RESOURCES_COUNT.
    int _resourcesLoaded = 0;
    // The percentage last shown.
    int _frame = 0;
    double _requestedSize = 0;
    double _sizeRequested = 0;
    double _sizeLoaded = 0;
    platform::runtime::EventLoop::Handle _counter = 0;
};

}  // namespace game
