#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/IAnimatable.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class Texture;
}

namespace platform::video {

class VideoDecoder;

// A video player on the display list. It plays one file on the game's clock: added to a
// juggler, each advance moves the video by exactly the time passed, decodes the frames
// that have come due and puts the newest into one texture, so a run on a virtual clock
// shows the same frame at the same time on every run. What the player holds is drawn by
// its owner (an image of `texture()`); the player only reports:
//   ready      the texture holds the first frame;
//   clear      the texture holds nothing any more (the player was stopped);
//   complete   the last frame's time has passed;
//   error      the file cannot be opened or its data is broken (the message says why);
//              nothing plays from then on;
//   timeChange the current and the total time, in seconds, once an advance.
// Log lines: "video: opened ADDRESS WxH SECONDS s" at the start, and a note of an audio
// stream, which this player does not play.
class VideoPlayerControl : public display::Sprite, public display::IAnimatable {
public:
    VideoPlayerControl(float width, float height);
    ~VideoPlayerControl() override;

    // Opens the file at `path` (named `address` in the log and the errors) and starts
    // playing from its first frame; a failure is reported through `error` before this
    // returns. A file played before is closed first.
    void play(const std::string& path, const std::string& address);
    // Stops and closes the file; reports clear when a frame was shown.
    void stop();

    // The frames' texture: none before ready.
    const std::shared_ptr<display::Texture>& texture() const { return _texture; }
    double currentTime() const { return _time; }
    double totalTime() const { return _total; }
    bool playing() const { return _decoder != nullptr; }
    // The area the player covers, in points: as made, the stage's once full screen.
    float areaWidth() const { return _width; }
    float areaHeight() const { return _height; }
    // The frames whose time has come since play().
    uint64_t framesShown() const { return _framesShown; }

    // Full screen: sized to the stage and, when asked to, every other child of the stage
    // is hidden until full screen ends (those it hid are shown again).
    void setHideOthersWhileFullScreen(bool hide) { _hideOthers = hide; }
    void setFullScreen(bool fullScreen);
    bool fullScreen() const { return _fullScreen; }

    mvc::Signal<>& ready() { return _ready; }
    mvc::Signal<>& clear() { return _clear; }
    mvc::Signal<>& complete() { return _complete; }
    mvc::Signal<std::string>& error() { return _error; }
    mvc::Signal<double, double>& timeChange() { return _timeChange; }

    void advanceTime(double seconds) override;
    // A juggler drops a player that has nothing to play.
    bool isComplete() const override { return _closed; }

private:
    void fail(const std::string& message);
    void showDueFrames();
    void close();

    float _width;
    float _height;
    std::unique_ptr<VideoDecoder> _decoder;
    std::shared_ptr<display::Texture> _texture;
    std::vector<uint8_t> _rgba;
    double _time = 0;
    double _total = 0;
    bool _frameWaiting = false;
    bool _streamEnded = false;
    bool _closed = false;
    uint64_t _framesShown = 0;
    bool _hideOthers = false;
    bool _fullScreen = false;
    std::vector<std::weak_ptr<display::DisplayObject>> _hidden;
    mvc::Signal<> _ready;
    mvc::Signal<> _clear;
    mvc::Signal<> _complete;
    mvc::Signal<std::string> _error;
    mvc::Signal<double, double> _timeChange;
};

}  // namespace platform::video
