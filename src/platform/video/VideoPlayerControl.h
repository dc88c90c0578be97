#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/display/IAnimatable.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Signal.h"
#include "platform/video/SoundDecoder.h"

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
// Log lines: "video: opened ADDRESS WxH SECONDS s" at the start.
//
// A film's sound plays on the sound output it is given, as a PCM stream named after the
// address, on the film's clock: each advance hands the stream the sound up to SOUND_LEAD
// ahead of the film's time, drops what has fallen behind it, and where the stream has
// run dry (the film's clock stood still, or the game stalled) puts silence before the
// next block so that it is heard at its time. The sound stops with the film: at its
// completion, stop(), an error, a new play() and the player's end, and at stopSound().
// A sound that cannot be decoded is dropped with a line and the picture plays on;
// without a sound output the sound is only noted in the log.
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

    // Where the sound of the films played from now on goes: a stream of `device` on the
    // game's `channel` (as the log names it) at `volume`.
    void setSoundOutput(std::shared_ptr<audio::AudioDevice> device, std::string channel, double volume);
    // The sound's volume, now and for the films played from now on.
    void setSoundVolume(double volume);
    // Stops the film's sound at once; the picture plays on.
    void stopSound();
    // Whether the film's sound is playing.
    bool soundPlaying() const { return _soundStream != nullptr; }

    // How far ahead of the film's time its sound is handed to the output, and how early a
    // block may be heard after the stream ran dry before silence is put before it, in
    // seconds.
    static constexpr double SOUND_LEAD = 0.2;
    static constexpr double SOUND_SLACK = 0.02;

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
    void openSound(const std::string& path, const std::string& address, const std::string& codec);
    void feedSound();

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
    std::shared_ptr<audio::AudioDevice> _soundDevice;
    std::string _soundChannel;
    double _soundVolume = 1;
    std::unique_ptr<SoundDecoder> _sound;
    std::unique_ptr<audio::AudioDevice::PcmStream> _soundStream;
    // The block decoded last, waiting for its time when `_soundWaiting`.
    SoundDecoder::Block _soundBlock;
    bool _soundWaiting = false;
    std::vector<int16_t> _silence;
    mvc::Signal<> _ready;
    mvc::Signal<> _clear;
    mvc::Signal<> _complete;
    mvc::Signal<std::string> _error;
    mvc::Signal<double, double> _timeChange;
};

}  // namespace platform::video
