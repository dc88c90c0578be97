/*
 * Mixes four channels, each with a list of its sounds and the options that say how an added sound
 * behaves. `addSound` applies those options, and the clearing methods stop a channel at once or
 * fade it and stop it from a loop timer. Volumes are held to 0 to 1, applied to the listed sounds,
 * kept in the options for later ones and written to the local store. That store is opened at first
 * need, so the mixer also works before one exists.
 */
#include "game/model/sound/AudioMiksher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/GlobalConst.h"
#include "platform/core/Log.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

namespace {

double held(double value) {
    // NaN is caught first because `clamp` would hand it back unchanged.
    return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
}

size_t at(AudioChenals channel) {
    return static_cast<size_t>(channel);
}

}  // namespace

AudioMiksher::AudioMiksher(std::shared_ptr<platform::audio::AudioDevice> device,
                           platform::runtime::EventLoop* loop)
    : _device(std::move(device)), _loop(loop) {
    for (const AudioChenals channel : ALL_AUDIO_CHENALS)
        _options[at(channel)] = AudioChenalOptions::of(channel, getVolume(channel));
}

platform::runtime::LocalStore* AudioMiksher::volumes() const {
    using platform::runtime::LocalStoreRegistry;
    if (_store || !LocalStoreRegistry::hasCurrent()) return _store.get();
    // `_store` must be set before the loop below: `getVolume` calls back into this method and
    // would otherwise open the store again without end.
    _store = LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    if (!_store) return nullptr;
    if (!_store->has(VOLUME_KEY)) _store->set(VOLUME_KEY, platform::core::Value::object());
    for (const AudioChenals channel : ALL_AUDIO_CHENALS) _options[at(channel)].volume = getVolume(channel);
    return _store.get();
}

AudioMiksher::~AudioMiksher() {
    // The timers' callbacks hold `this`, so they are cancelled before the mixer goes. Their sounds
    // are stopped now instead of at the end of the fade. An entry exists only when there is a
    // loop, so `_loop` needs no check.
    for (const FadingClear& fading : std::exchange(_fading, {})) {
        _loop->cancel(fading.timer);
        endFading(fading);
    }
}

// A missing, non-numeric or NaN entry gives the fallback, 0.25 for music and 1 for the rest. A
// number out of range is held instead: 1.7 gives 1.
double AudioMiksher::getVolume(AudioChenals channel) const {
    const double fallback = channel == AudioChenals::MUSIC ? 0.25 : 1;
    platform::runtime::LocalStore* const store = volumes();
    if (!store) return fallback;
    const platform::core::Value stored = store->get(VOLUME_KEY);
    if (!stored.isObject()) return fallback;
    const platform::core::Value volume = stored.get(audioChenalName(channel));
    if (!volume.isNumber() || std::isnan(volume.asNumber())) return fallback;
    return held(volume.asNumber());
}

void AudioMiksher::addSound(const Sound& sound, AudioChenals channel, double startTime, bool fadeIn) {
    if (!sound) return;
    const AudioChenalOptions& options = _options[at(channel)];
    // A looping channel ignores the caller's start time.
    if (options.autoLoop) startTime = LOOP_START_MS;
    auto object = std::make_shared<ChannelObject>(_device, sound, channel, options.volume, options.autoLoop);
    Listed& list = _lists[at(channel)];
    if (options.monoSound)
        for (const auto& earlier : list) earlier->stopPlay();
    // Earlier sounds dropped here are not stopped: a one-shot effect plays on to its end.
    if (!options.queueSound) list.clear();
    list.push_back(object);
    // Under the fixed rules of the four channels this holds for each added sound: music and
    // ambience are mono, and the other two lists were just emptied, leaving the new sound alone.
    if (options.monoSound || list.size() == 1) object->play(fadeIn, startTime);
}

void AudioMiksher::clearQueueSound(std::optional<AudioChenals> channel, bool withFadeOut) {
    if (channel) {
        clearChannel(*channel, withFadeOut);
        return;
    }
    platform::core::Log::info("audio: every channel stops");
    for (const AudioChenals each :
         {AudioChenals::LOOPED_SOUNDS, AudioChenals::EFFECTS, AudioChenals::EMBIENT, AudioChenals::MUSIC})
        clearChannel(each, withFadeOut);
}

void AudioMiksher::clearChannel(AudioChenals channel, bool withFadeOut) {
    if (!withFadeOut) {
        stopListed(channel);
        return;
    }
    for (const auto& object : _lists[at(channel)])
        object->changeSoundChannel(ChannelObject::FADE_OUT_DURATION, 0);
    // Without a loop nothing could end the fade later, so the channel stops at once.
    if (!_loop) {
        stopListed(channel);
        return;
    }
    // Stopped a second later, with whatever the channel holds then.
    const auto timer = std::make_shared<platform::runtime::EventLoop::Handle>(0);
    *timer = _loop->setTimeout(
        [this, timer] {
            const auto found = std::find_if(_fading.begin(), _fading.end(), [&](const FadingClear& fading) {
                return fading.timer == *timer;
            });
            if (found == _fading.end()) return;
            const FadingClear fading = std::move(*found);
            // The entry is taken out before the sounds stop, because stopping may lead to another
            // clear that changes `_fading`.
            _fading.erase(found);
            endFading(fading);
        },
        FADE_OUT_MS);
    // The sounds being faded are copied here, since the channel's list can lose them to newer ones
    // before the timer runs.
    _fading.push_back({channel, _lists[at(channel)], *timer});
}

// A sound that is both in the copy and still listed gets `stopPlay` twice, so that call must bear
// being repeated.
void AudioMiksher::endFading(const FadingClear& fading) {
    // A looped sound pushed off the list by a newer one would loop on, silent, for ever.
    for (const auto& object : fading.faded) object->stopPlay();
    stopListed(fading.channel);
}

void AudioMiksher::stopListed(AudioChenals channel) {
    // Taken first: stopping may be heard by whoever adds sounds again.
    const Listed list = std::exchange(_lists[at(channel)], {});
    for (const auto& object : list) object->stopPlay();
}

// The volume goes to the sounds listed now, to the options for sounds added later, and to the
// store for the next run. A sound already dropped from the list keeps its old volume.
void AudioMiksher::setVolume(double value, AudioChenals channel) {
    const double volume = held(value);
    for (const auto& object : _lists[at(channel)]) object->setMaxGlobalVolume(volume);
    _options[at(channel)].volume = volume;
    store(volume, channel);
}

void AudioMiksher::setVolumeImmediately(double value, AudioChenals channel) {
    const double volume = held(value);
    for (const auto& object : _lists[at(channel)]) object->changeVolumeImmediately(volume);
    _options[at(channel)].volume = volume;
    store(volume, channel);
}

void AudioMiksher::store(double value, AudioChenals channel) {
    platform::runtime::LocalStore* const target = volumes();
    if (!target) return;
    // The whole object is read back and one field replaced, so the other channels keep theirs:
    // storing 0.2 for MUSIC in {"MUSIC": 0.5, "EFFECTS": 1} leaves EFFECTS at 1. Anything but an
    // object is replaced by a new one.
    platform::core::Value stored = target->get(VOLUME_KEY);
    if (!stored.isObject()) stored = platform::core::Value::object();
    stored.set(audioChenalName(channel), value);
    target->set(VOLUME_KEY, stored);
    target->flush();
}

}  // namespace game
