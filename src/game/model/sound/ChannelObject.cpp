/*
 * Plays one sound on the device and moves its volume along a straight line, a step at each
 * advanceTime call. The device handle decides what can happen: at 0 there is no playback, so new
 * ramps are ignored and volume changes reach no device. Objects must be owned by a shared_ptr, as
 * the end callback and the juggler both get their pointer from it.
 */
#include "game/model/sound/ChannelObject.h"

#include <algorithm>

#include "game/utils/TweenAnimationUtils.h"
#include "platform/display/Juggler.h"

namespace game {

using platform::audio::AudioDevice;

ChannelObject::ChannelObject(std::shared_ptr<AudioDevice> device, std::shared_ptr<AudioDevice::Sound> sound,
                             AudioChenals channel, double maxGlobalVolume, bool autoLoop)
    : _device(std::move(device)),
      _sound(std::move(sound)),
      _channel(channel),
      _maxGlobalVolume(maxGlobalVolume),
      _autoLoop(autoLoop) {}

void ChannelObject::play(bool fadeIn, double startTime) {
    _startTime = startTime;
    AudioDevice::Playback how;
    how.channel = audioChenalName(_channel);
    how.offsetMs = startTime;
    how.loop = _autoLoop;
    how.stream = _channel == AudioChenals::MUSIC;
    how.volume = _maxGlobalVolume;
    how.fadeIn = fadeIn;
    // A weak pointer, so that the device's callback doesn't keep the object alive; an end reported
    // after it is gone does nothing.
    const std::weak_ptr<ChannelObject> self = weak_from_this();
    _handle = _device->play(_sound, how, [self] {
        if (const auto object = self.lock()) object->ended();
    });
    if (_handle == 0) return;
    _volume = fadeIn ? 0 : _maxGlobalVolume;
    if (fadeIn) changeSoundChannel(FADE_OUT_DURATION, _maxGlobalVolume);
}

void ChannelObject::ended() {
    _handle = 0;
    if (_autoLoop) play(false, _startTime);
}

void ChannelObject::stopPlay() {
    takeOffJuggler();
    if (_handle == 0) return;
    _device->stopSound(_handle);
    _handle = 0;
}

void ChannelObject::changeSoundChannel(double duration, double target) {
    if (_handle == 0) return;
    _duration = duration;
    _to = target;
    // Starting from the volume now lets a fade that is replaced halfway go on without a jump.
    _from = _volume;
    _left = duration;
    _elapsed = 0;
    _rampDone = false;
    takeOffJuggler();
    platform::display::Juggler* juggler = TweenAnimationUtils::currentJuggler();
    if (!juggler || juggler->timeScale() == 0) {
        // The frame clock stands still: the ramp moves a whole second at once.
        advanceTime(1);
        _ramping = false;
        return;
    }
    _ramping = true;
    juggler->add(shared_from_this());
}

void ChannelObject::advanceTime(double seconds) {
    // The ramp is done only on a call after the time left has gone below zero, so the step that
    // overshoots still sets its volume.
    if (_left < 0) {
        _ramping = false;
        _rampDone = true;
        return;
    }
    _left -= seconds;
    _elapsed += seconds;
    const double ratio = _duration > 0 ? _elapsed / _duration : 1;
    const double value = _from + (_to - _from) * ratio;
    // Held at the target: a 0.01 s glide stepped by 0.016 s has a ratio of 1.6 and would run past
    // it.
    setVolume(_to >= _from ? std::min(value, _to) : std::max(value, _to));
}

void ChannelObject::setVolume(double value) {
    _volume = value;
    if (_handle != 0) _device->setSoundVolume(_handle, value);
}

void ChannelObject::takeOffJuggler() {
    if (!_ramping) return;
    _ramping = false;
    if (platform::display::Juggler* juggler = TweenAnimationUtils::currentJuggler()) juggler->remove(this);
}

void ChannelObject::setMaxGlobalVolume(double value) {
    _maxGlobalVolume = value;
    if (_handle != 0) changeSoundChannel(FADE_OUT_DURATION, value);
}

void ChannelObject::changeVolumeImmediately(double value) {
    _maxGlobalVolume = value;
    changeSoundChannel(IMMEDIATE_DURATION, value);
}

}  // namespace game
