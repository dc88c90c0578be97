#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/RestartListener.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::display {
class DisplayList;
class Image;
class TouchEvent;
}  // namespace platform::display
namespace platform::video {
class VideoPlayerControl;
}

namespace game {

class AudioPlayer;
class CommonAssets;
class MarathonController;
class SubtitlesItemAsset;
class VideoControlView;

// Plays one full-screen video of the application storage by name, started by registering
// it as an actor, over everything else on a black background, with its subtitles and
// the two-tap skip. It ends half a second before the video's end (or when the video
// reports its end), or at the second tap: the screen fades to black, the video goes and
// `completeCallback` runs; the fade stays until the caller lifts it. `watched` tells
// whether the video ran to its end. A video that cannot be opened or decoded ends at
// once, not watched, so that its caller goes on.
//
// A video's sound plays on the audio player's device at the effects channel's volume,
// following that volume while it plays, and stops when the ending begins.
//
// The player keeps itself alive from its registration to its end; a restart of the game
// while it plays drops it without a callback.
class SimpleVideoPlayer : public IActor, public std::enable_shared_from_this<SimpleVideoPlayer> {
public:
    static constexpr const char* PATH_EXTERNAL = "app-storage:/common/video/";
    static constexpr const char* INTRO = "intro";
    static constexpr const char* AFTER_CASE = "after_case";
    // Seconds before the video's end at which it is ended.
    static constexpr double FADE_OUT_TIME = 0.5;
    // From the start to listening for a first tap, and from a first tap to listening for
    // the second.
    static constexpr double TAP_DELAY_MS = 200;
    // From a first tap to the skip hint's hiding, when no second tap came.
    static constexpr double SKIP_RESET_MS = 3000;

    explicit SimpleVideoPlayer(std::string name);
    ~SimpleVideoPlayer() override;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    // Ends the video, once.
    void remove() override;

    // The storage file of the video: the intro in Russian for a Russian game, every other
    // video in English.
    std::string file() const;
    bool watched() const { return _watched; }
    // From the first call of remove().
    bool ending() const { return _ending; }

    const std::shared_ptr<platform::video::VideoPlayerControl>& player() const { return _player; }
    const std::shared_ptr<VideoControlView>& overlay() const { return _overlay; }

    std::function<void()> completeCallback;

private:
    enum class Tap { None, First, Second };

    platform::display::Rect viewPort() const;
    double soundVolume() const;
    void readSubtitles();
    void onTimeChange(double current, double total);
    void onTouch(platform::display::TouchEvent& event);
    void firstTap();
    void resetSkip();
    void cancel(platform::runtime::EventLoop::Handle& timer);
    void dropTimersAndListeners();
    void finish();
    void dropDisplay();

    std::string _name;
    std::shared_ptr<AudioPlayer> _audioPlayer;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<MarathonController> _marathon;
    std::shared_ptr<platform::display::DisplayList> _displayList;
    std::shared_ptr<platform::runtime::EventLoop> _loop;

    std::shared_ptr<SimpleVideoPlayer> _self;
    std::shared_ptr<platform::display::Image> _background;
    std::shared_ptr<platform::video::VideoPlayerControl> _player;
    std::shared_ptr<platform::display::Image> _image;
    std::shared_ptr<VideoControlView> _overlay;
    std::vector<std::shared_ptr<SubtitlesItemAsset>> _subtitles;
    size_t _currentSubtitle = 0;

    Tap _tap = Tap::None;
    platform::runtime::EventLoop::Handle _tapTimer = 0;
    platform::runtime::EventLoop::Handle _resetTimer = 0;
    platform::runtime::EventLoop::Handle _subtitleTimer = 0;
    std::vector<platform::mvc::ScopedConnection> _playerEvents;
    platform::display::ScopedEventListener _touches;
    RestartListener _restart;
    platform::core::Liveness _life;

    bool _watched = false;
    bool _ending = false;
};

}  // namespace game
