#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/model/sound/AudioChenals.h"
#include "platform/audio/AudioDevice.h"
#include "platform/mvc/Injector.h"

namespace platform::runtime {
class LocalStore;
}

namespace game {

// The game's audio service: the global volume, the sounds of the four channels and the
// music. Sounds are named by the game's addresses ("app:/common/sounds/..."); the player
// finds the file and hands it to the run's audio device (the null device when none is
// mapped). An address without a file, or one that is refused, is logged the first time
// only, and nothing plays. It keeps the sounds it was asked to play, in order, for
// whoever shows or checks them.
//
// The channels: the effects play once, side by side; the looped sounds repeat side by
// side until their channel is cleared; the ambience loops one sound (a new one replaces
// it); the music loops one track (a new one replaces it). Every sound plays at its
// channel's volume.
class AudioPlayer {
public:
    AudioPlayer();
    explicit AudioPlayer(std::shared_ptr<platform::audio::AudioDevice> device);
    virtual ~AudioPlayer();

    void inject(platform::mvc::Injector& in);

    // The global volume of all sound, 1 being full; kept between 0 and 1.
    double volume() const { return _volume; }
    void setVolume(double volume);

    // The volume of one channel, 0 to 1: the recorded value, else 0.25 for the music and 1
    // for the other channels. Values are recorded in the local store "rur3" under
    // "volume" (keyed by the channel's name) and flushed on every change; a stored value
    // that is no number reads as the default, one out of range is held to 0 … 1.
    static constexpr const char* VOLUME_KEY = "volume";
    double getVolume(AudioChenals channel) const;
    // The channel's new volume, the most its sounds play at: a playing sound above it is
    // lowered to it, sounds started later play at it; recorded.
    void setVolume(double value, AudioChenals channel);
    // The channel's new volume, given to every playing sound of the channel at once; recorded.
    void setVolumeImmediately(double value, AudioChenals channel);

    // Plays the sound once on the effects channel. An address without a scheme is a file
    // of the storage folder. An address that climbs out of its folder ("..") or is
    // absolute is refused with a log line, and nothing plays.
    virtual void startPlayEffect(const std::string& url);
    // Plays the sound on the channel, the effects channel when none is given, with the
    // same rules.
    virtual void startPlaySound(const std::string& url, std::optional<AudioChenals> channel = std::nullopt);
    // Stops and drops every sound of the channel.
    void clearChenal(AudioChenals channel);
    // The addresses of the channel's sounds that still play, in their order.
    std::vector<std::string> playingSounds(AudioChenals channel) const;
    const std::vector<std::string>& startedSounds() const { return _started; }

    // The music: the file loops until other music starts.
    void startPlayMusic(const std::string& url);
    bool isMusicPlaying(const std::string& url) const;
    // Stops every channel at once. Effects play once and end by themselves, so what goes
    // on is the music.
    void clearChenal();

private:
    struct Sound {
        platform::audio::AudioDevice::SoundId id;
        std::string url;
    };

    // The file of an address, or empty (logged once) when it is refused or there is none.
    std::string fileOf(const std::string& url);
    void forgetEnded(AudioChenals channel);
    void record(double value, AudioChenals channel);

    platform::runtime::LocalStore* store() const;

    std::shared_ptr<platform::audio::AudioDevice> _device;
    double _volume = 1;
    mutable std::shared_ptr<platform::runtime::LocalStore> _store;
    std::vector<std::string> _started;
    std::map<AudioChenals, std::vector<Sound>> _playing;
    std::set<std::string> _reported;
};

}  // namespace game
