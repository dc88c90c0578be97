/*
 * Plays a film on a display object: the caller's advanceTime moves a clock, and picture and sound
 * are both brought up to it. Due frames go from the VideoDecoder through one RGBA buffer into a
 * texture, while sound blocks are queued a little ahead of the clock. A picture that fails ends
 * the film with an error event, whereas failing sound is only logged and dropped. Listeners run in
 * the middle of these methods and may stop the film or start another, so the decoder is checked
 * again after events that can do so.
 */
#include "platform/video/VideoPlayerControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/video/VideoDecoder.h"

namespace platform::video {

namespace {

// A frame is due when its time is reached, give or take a rounding of the clock's sums.
constexpr double DUE_SLACK = 1e-6;

// Formats with two decimals for the log: 12.5 becomes "12.50".
std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

VideoPlayerControl::VideoPlayerControl(float width, float height) : _width(width), _height(height) {}

// Leaving full screen makes the siblings hidden for it visible again; otherwise they would stay
// hidden after this object is gone.
VideoPlayerControl::~VideoPlayerControl() {
    setFullScreen(false);
}

// Replaces whatever is playing. The clock and all per-film flags are reset before the file is
// opened, the picture is opened before the sound, and the frame due at time 0 is shown at once
// without waiting for advanceTime.
void VideoPlayerControl::play(const std::string& path, const std::string& address) {
    close();
    _closed = false;
    _time = 0;
    _total = 0;
    _framesShown = 0;
    _frameWaiting = false;
    _streamEnded = false;
    try {
        _decoder = std::make_unique<VideoDecoder>(path, address);
    } catch (const core::Error& e) {
        fail(e.message());
        return;
    }
    _total = _decoder->durationSeconds();
    core::Log::info("video: opened " + address + " " + std::to_string(_decoder->width()) + "x" +
                    std::to_string(_decoder->height()) + " " + seconds(_total) + " s");
    if (!_decoder->audioCodec().empty()) openSound(path, address, _decoder->audioCodec());
    showDueFrames();
    feedSound();
}

// Only stores the values; a film already playing keeps its stream, and the next play uses the new
// output.
void VideoPlayerControl::setSoundOutput(std::shared_ptr<audio::AudioDevice> device, std::string channel,
                                        double volume) {
    _soundDevice = std::move(device);
    _soundChannel = std::move(channel);
    _soundVolume = volume;
}

void VideoPlayerControl::setSoundVolume(double volume) {
    if (volume == _soundVolume) return;
    _soundVolume = volume;
    // Without an open stream the value is just kept, and openSound passes it on when it opens one.
    if (_soundStream) _soundStream->setVolume(volume);
}

void VideoPlayerControl::openSound(const std::string& path, const std::string& address,
                                   const std::string& codec) {
    if (!_soundDevice) {
        core::Log::info("video: " + address + " has an audio stream (" + codec + "), which is not played");
        return;
    }
    // The decoder is built for the device's own rate and channel count, so its blocks can be
    // queued as they are.
    const audio::AudioDevice::PcmFormat format = _soundDevice->pcmFormat();
    try {
        _sound = std::make_unique<SoundDecoder>(path, address, format.rate, format.channels);
    } catch (const core::Error& e) {
        core::Log::warning(e.message() + "; the film plays without its sound");
        return;
    }
    _soundStream = _soundDevice->openPcmStream(address, _soundChannel, _soundVolume);
    // Without a stream there is nowhere to put the blocks, so the decoder goes too and the film
    // plays silent.
    if (!_soundStream) _sound.reset();
}

void VideoPlayerControl::stopSound() {
    _soundStream.reset();
    _sound.reset();
    // Forgets the block decoded ahead, so that it cannot be queued into the next film's stream.
    _soundWaiting = false;
}

// Hands the stream the blocks whose time comes within the lead, in step with the film.
void VideoPlayerControl::feedSound() {
    if (!_soundStream) return;
    const double rate = _sound ? _sound->rate() : 0;
    try {
        while (_sound) {
            if (!_soundWaiting) {
                if (!_sound->next(_soundBlock)) {
                    // What was given plays out; the stream goes with the film.
                    _sound.reset();
                    break;
                }
                // The block stays in _soundBlock over several calls until its time comes within
                // the lead; the flag keeps it from being overwritten by the next one.
                _soundWaiting = true;
            }
            const double start = _soundBlock.pts;
            if (start >= _time + SOUND_LEAD) break;
            _soundWaiting = false;
            // A block that has wholly passed is dropped so the sound catches up with the clock. At
            // 48000 Hz, 1024 frames from 1.00 s end at about 1.021 s, so with the clock at 1.03
            // the block is skipped.
            if (start + static_cast<double>(_soundBlock.frames) / rate <= _time) continue;
            // A stream that has run dry would play the block at once: silence first, up to
            // the block's time. While it still holds sound, the device's own buffer (a
            // mixer's whole chunk) makes what it holds no measure of when the block is heard.
            const double gap = start - _time;
            if (_soundStream->queuedMs() <= 0 && gap > SOUND_SLACK) {
                // A gap of 0.1 s at 48000 Hz, if above the slack, makes 4800 frames of silence,
                // which is 9600 zero samples for two channels.
                const auto silence = static_cast<size_t>(std::lround(gap * rate));
                _silence.assign(silence * static_cast<size_t>(_sound->channels()), 0);
                _soundStream->queue(_silence.data(), silence);
            }
            _soundStream->queue(_soundBlock.samples.data(), _soundBlock.frames);
        }
    } catch (const core::Error& e) {
        core::Log::warning(e.message() + "; the film plays on without its sound");
        stopSound();
    }
}

void VideoPlayerControl::stop() {
    // Read before close drops the texture: the clear event is sent only if a picture was up.
    const bool shown = _texture != nullptr;
    close();
    _closed = true;
    if (shown) _clear.dispatch();
}

// Frees sound, decoder and texture without sending any event, and does nothing harmful when they
// are already gone, so play, stop and fail all begin with it.
void VideoPlayerControl::close() {
    stopSound();
    _decoder.reset();
    if (_texture) {
        _texture->dispose();
        _texture.reset();
    }
}

void VideoPlayerControl::fail(const std::string& message) {
    core::Log::warning(message);
    close();
    // The state is settled before the event goes out, so a listener that starts another film at
    // once does not have it overwritten here.
    _closed = true;
    _error.dispatch(message);
}

void VideoPlayerControl::advanceTime(double seconds) {
    if (!_decoder || seconds <= 0) return;
    _time += seconds;
    showDueFrames();
    // showDueFrames may have failed and closed the film, or a listener of the ready event may have
    // stopped it.
    if (!_decoder) return;
    feedSound();
    // Within the slack the clock is rounded up to the end, so the last time event reports the full
    // length: 9.9999995 of 10 becomes 10.
    if (_streamEnded && !_frameWaiting && _time + DUE_SLACK >= _total) _time = std::max(_time, _total);
    _timeChange.dispatch(_total > 0 ? std::min(_time, _total) : _time, _total);
    // The film is complete when the stream has ended, no frame is waiting and the clock has
    // reached the length; until then the last picture stands. With an unknown length of 0 the end
    // of the stream is enough. The texture is kept, so the last picture stays up until stop or the
    // next play.
    if (_decoder && _streamEnded && !_frameWaiting && _time + DUE_SLACK >= _total) {
        stopSound();
        _decoder.reset();
        _closed = true;
        _complete.dispatch();
    }
}

// Decodes up to the first frame that lies ahead and shows the newest due one. A frame
// decoded ahead waits in the decoder for its time.
void VideoPlayerControl::showDueFrames() {
    bool fresh = false;
    try {
        while (!_streamEnded) {
            if (!_frameWaiting) {
                if (!_decoder->decodeNext()) {
                    _streamEnded = true;
                    break;
                }
                _frameWaiting = true;
            }
            if (_decoder->framePts() > _time + DUE_SLACK) break;
            // Each due frame overwrites the same buffer, so after a long step only the newest is
            // uploaded. Going from 0.04 to 0.14 s at 25 frames a second converts those at 0.08 and
            // 0.12, shows the latter and leaves 0.16 waiting.
            _decoder->convert(_rgba);
            _frameWaiting = false;
            fresh = true;
            ++_framesShown;
        }
    } catch (const core::Error& e) {
        fail(e.message());
        return;
    }
    if (!fresh) return;
    const int width = _decoder->width();
    const int height = _decoder->height();
    // A film's first picture creates the texture and announces it; later ones are uploaded into
    // it. Nothing here is touched after the event, since a listener may have closed the film.
    if (!_texture) {
        _texture = display::Texture::fromPixels(width, height, _rgba);
        _ready.dispatch();
        return;
    }
    // Opaque pixels: straight and premultiplied are the same.
    _texture->uploadBitmapData(display::BitmapData(width, height, _rgba));
}

void VideoPlayerControl::setFullScreen(bool fullScreen) {
    if (fullScreen == _fullScreen) return;
    _fullScreen = fullScreen;
    if (!fullScreen) {
        // The siblings are held weakly, so one destroyed in the meantime is simply passed over.
        for (const auto& weak : _hidden)
            if (const auto other = weak.lock()) other->setVisible(true);
        _hidden.clear();
        return;
    }
    display::Stage* stage = this->stage();
    if (!stage) return;
    setPosition(0, 0);
    _width = static_cast<float>(stage->stageWidth());
    _height = static_cast<float>(stage->stageHeight());
    // The loop below spares only this object itself among the stage's direct children. Were it
    // nested deeper, the container holding it would be hidden and the film with it.
    if (!_hideOthers || parent() != stage) return;
    for (int i = 0; i < stage->numChildren(); ++i) {
        const std::shared_ptr<display::DisplayObject>& child = stage->getChildAt(i);
        // A sibling that was already invisible is not recorded, so leaving full screen does not
        // make it appear.
        if (child.get() == this || !child->visible()) continue;
        child->setVisible(false);
        _hidden.push_back(child);
    }
}

}  // namespace platform::video
