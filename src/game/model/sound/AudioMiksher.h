#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/model/sound/AudioChenalOptions.h"
#include "game/model/sound/ChannelObject.h"
#include "platform/audio/AudioDevice.h"
#include "platform/runtime/EventLoop.h"

namespace platform::runtime {
class LocalStore;
}

namespace game {

// The four channels, each with its rules (AudioChenalOptions), its volume and the
// ordered list of the sounds added to it. Volumes are stored in the local store "rur3"
// under "volume", a map from channel name to volume that the mixer makes empty when it
// is missing (without writing it); each volume change writes its channel and flushes.
// A sound dropped from a list without being stopped plays on to its own end.
//
// A fading clear ramps the channel's sounds to silence over a second and stops, a second
// later by a timer of the loop (which does not follow the juggler), every sound then
// listed, and the ones it faded that a newer sound has pushed off the list meanwhile. A
// mixer without a loop (a test of its own) stops them at once; a mixer that goes stops at
// once what its pending fading clears were to stop.
class AudioMiksher {
public:
    using Sound = std::shared_ptr<platform::audio::AudioDevice::Sound>;
    using Listed = std::vector<std::shared_ptr<ChannelObject>>;

    static constexpr const char* VOLUME_KEY = "volume";
    // Where a sound on a looping channel starts, and each of its repeats.
    static constexpr double LOOP_START_MS = 80;
    static constexpr double FADE_OUT_MS = ChannelObject::FADE_OUT_DURATION * 1000;

    AudioMiksher(std::shared_ptr<platform::audio::AudioDevice> device, platform::runtime::EventLoop* loop);
    ~AudioMiksher();
    AudioMiksher(const AudioMiksher&) = delete;
    AudioMiksher& operator=(const AudioMiksher&) = delete;

    // Adds a loaded sound to the channel and starts it, `startTime` ms into it (80 ms on
    // a looping channel), silent and fading in over a second with `fadeIn`.
    void addSound(const Sound& sound, AudioChenals channel = AudioChenals::EFFECTS, double startTime = 0,
                  bool fadeIn = false);
    // Stops and forgets the sounds of one channel, or of all four ("audio: every channel
    // stops" is logged for all four).
    void clearQueueSound(std::optional<AudioChenals> channel = std::nullopt, bool withFadeOut = false);
    // The channel's volume, held to 0 … 1, stored and given to its sounds: gliding over a
    // second, or over 0.01 s.
    void setVolume(double value, AudioChenals channel);
    void setVolumeImmediately(double value, AudioChenals channel);
    // The stored volume (a stored 0 counts; a stored value that is no number reads as the
    // default, one out of range is held to 0 … 1), else 0.25 for the music and 1 for
    // the other channels.
    double getVolume(AudioChenals channel) const;

    const AudioChenalOptions& options(AudioChenals channel) const {
        return _options[static_cast<size_t>(channel)];
    }
    const Listed& listed(AudioChenals channel) const { return _lists[static_cast<size_t>(channel)]; }

private:
    // A fading clear under way: its channel, the sounds it faded and its timer.
    struct FadingClear {
        AudioChenals channel;
        Listed faded;
        platform::runtime::EventLoop::Handle timer;
    };

    void clearChannel(AudioChenals channel, bool withFadeOut);
    void stopListed(AudioChenals channel);
    void endFading(const FadingClear& fading);
    void store(double value, AudioChenals channel);
    // The game's store, opened when first needed: a mixer may be made before the run's
    // stores are installed. Opening it reads the channels' start volumes from it.
    platform::runtime::LocalStore* volumes() const;

    std::shared_ptr<platform::audio::AudioDevice> _device;
    platform::runtime::EventLoop* _loop;
    mutable std::shared_ptr<platform::runtime::LocalStore> _store;
    mutable std::array<AudioChenalOptions, 4> _options;
    std::array<Listed, 4> _lists;
    std::vector<FadingClear> _fading;
};

}  // namespace game
