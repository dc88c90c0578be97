#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/view/preloader/WaitingSplashTexts.h"
#include "platform/core/Liveness.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::anim {
class KeyframeAnimLibrary;
class KeyframeLibraryReader;
class TimelineMovie;
}  // namespace platform::anim
namespace platform::core {
class Random;
}
namespace platform::display {
class AsyncImageDecoder;
class Image;
class TextField;
}  // namespace platform::display
namespace platform::runtime {
class AsyncFileReader;
class UrlOpener;
}  // namespace platform::runtime

namespace game {

class Environment;
class ServerAPI;

// The waiting splash, drawn in the native overlay above the game: first the logo, then
// the splash clip (kept for the whole run, so a splash made after a restart of the game
// reuses it) with its loading bar, status line and first-start line; the play button
// once the texts are loaded, or the update notice when the client is outdated.
//
// The clip's text slots ("info", "tf_hint", the buttons' "label", the update notice's
// "label" and "info_text") each receive a text field, which the view writes.
class WaitingSplashView : public platform::display::Sprite {
public:
    static constexpr const char* NAME = "waiting_splash";
    static constexpr const char* CLIP_NAME = "loader";
    static constexpr const char* LOGO_URL = "app:/preloader/logo.jpg";
    static constexpr const char* CLIP_URL = "app:/preloader/loader.zip";
    static constexpr const char* BUTTON_ANIMATION_URL = "app:/preloader/loader_button_animated.zip";
    static constexpr const char* BUTTON_ANIMATION_SYMBOL = "loader_button_animated";
    // The clip's child that the button animation replaces.
    static constexpr int STILL_BUTTON_INDEX = 11;
    static constexpr double FIRST_STATUS_MS = 1000;
    static constexpr double STATUS_EVERY_MS = 20000;
    static constexpr double COVER_SECONDS = 0.4;
    // The clip is drawn on the design canvas.
    static constexpr float DESIGN_WIDTH = 1334;
    static constexpr float DESIGN_HEIGHT = 750;

    WaitingSplashView();
    ~WaitingSplashView() override;

    void inject(platform::mvc::Injector& in);
    // Settles the language and starts loading the logo.
    void postConstruct();

    // Holds the clip on frame `percent`, clamped to 0..100 (0 shows the first frame);
    // the second indicator shows exactly at 100.
    void SetLoadingPercent(double percent);
    // The play button takes the label and comes in with its animation; the status
    // lines and the second indicator go. Asked before the version answer, it waits for
    // it; an outdated client never shows the button.
    void setLocalizationForBtn(const std::string& label);
    // Stops the status timers and empties the view.
    void destroyLoader();

    // The clip's status line, or none before the clip is in.
    platform::display::TextField* infoTxt() const { return _info.get(); }
    platform::display::TextField* hintTxt() const { return _hint.get(); }
    // Sent when the player has chosen to play, after the curtain is up.
    platform::mvc::Signal<>& playerReadySignal() { return _playerReady; }

    const std::string& loadStateTxt() const { return _loadStateTxt; }
    const std::string& checkStateTxt() const { return _checkStateTxt; }
    const std::string& unpackStateTxt() const { return _unpackStateTxt; }

    // The clip shown, or none.
    const std::shared_ptr<platform::anim::TimelineMovie>& clip() const { return _clip; }
    bool updateShown() const { return _updateShown; }

    // Where the clip is kept between views; the game root's by default.
    using ClipCache = std::shared_ptr<platform::anim::KeyframeAnimLibrary>;
    void setClipCache(ClipCache* cache) { _cache = cache; }

private:
    void logoLoaded(const std::shared_ptr<platform::display::Image>& logo);
    void loadClip();
    void clipLoaded(const std::shared_ptr<platform::anim::KeyframeAnimLibrary>& library);
    void versionKnown(bool playable);
    void readTexts();
    void changeStatus();
    void setHint(const std::string& text);
    void showUpdate();
    void buttonAnimationLoaded(const std::shared_ptr<platform::anim::KeyframeAnimLibrary>& library);
    void playTapped();
    void stopTimers();
    void fitToHeight(platform::display::DisplayObject& object, float width, float height);
    // Reads an application file on a later turn; a failure is logged.
    void readFile(platform::runtime::AsyncFileReader& reader, const std::string& url,
                  std::function<void(std::vector<uint8_t>)> done);
    platform::display::DisplayObject* part(const std::string& name) const;
    std::shared_ptr<platform::display::TextField> fillSlot(platform::display::DisplayObject* slot,
                                                           float width, float height, float size);

    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<ServerAPI> _server;
    std::shared_ptr<Environment> _environment;
    std::shared_ptr<platform::runtime::UrlOpener> _urlOpener;

    ClipCache _ownCache;
    ClipCache* _cache = &_ownCache;
    std::unique_ptr<platform::runtime::AsyncFileReader> _logoReader;
    std::unique_ptr<platform::runtime::AsyncFileReader> _clipReader;
    std::unique_ptr<platform::runtime::AsyncFileReader> _buttonReader;
    std::unique_ptr<platform::display::AsyncImageDecoder> _decoder;
    std::unique_ptr<platform::anim::KeyframeLibraryReader> _clipLibraryReader;
    std::unique_ptr<platform::anim::KeyframeLibraryReader> _buttonLibraryReader;

    std::shared_ptr<platform::display::Image> _logo;
    std::shared_ptr<platform::anim::TimelineMovie> _clip;
    std::shared_ptr<platform::anim::TimelineMovie> _buttonAnimation;
    std::shared_ptr<platform::display::DisplayObject> _cover;
    std::shared_ptr<platform::display::TextField> _info;
    std::shared_ptr<platform::display::TextField> _hint;
    std::shared_ptr<platform::display::TextField> _buttonLabel;
    bool _buttonAnimationAsked = false;
    bool _textsRead = false;
    bool _updateShown = false;
    bool _destroyed = false;
    bool _versionKnown = false;
    std::optional<std::string> _pendingLabel;
    std::string _hintText;
    std::vector<std::string> _hints;
    std::vector<std::string> _loadTexts;
    std::optional<WaitingSplashTexts::Update> _update;
    std::string _firstLoad;
    std::string _loadStateTxt;
    std::string _checkStateTxt;
    std::string _unpackStateTxt;
    platform::runtime::EventLoop::Handle _firstStatus = 0;
    platform::runtime::EventLoop::Handle _statusTimer = 0;
    ListenerId _playTap = 0;
    ListenerId _updateTap = 0;
    platform::mvc::Signal<> _playerReady;
    platform::core::Liveness _life;
};

}  // namespace game
