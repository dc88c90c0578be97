#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/model/sound/AudioAsset.h"
#include "game/model/sound/AudioChenals.h"
#include "game/model/sound/AudioMiksher.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"

namespace game {

// The one way the game plays sound: music, the ambience, effects and looped sounds, by
// address ("app:/common/sounds/…" for the built-in sounds, see EmbdedSoundLinks) or by a
// name relative to the storage folder, where downloaded content lives. It resolves the
// name, has the sound cache load it once (AudioAsset) and hands it to the mixer
// (AudioMiksher), whose channels hold the sounds and their volumes. A sound that had to be
// loaded starts as far into its data as its load took.
//
// A relative name becomes "app-storage:/" + name only when it is a clean relative path
// (letters, digits, "_", ".", "/" and "-", no "..", not starting with "/"); any other name
// without a scheme is refused with a line, once, and plays nothing.
//
// Without an injector (a test of its own) it plays on a headless device of its own,
// without a loop.
class AudioPlayer {
public:
    static constexpr const char* MAIN_THEME = "app:/common/sounds/music_theme/MainTheme.mp3";
    static constexpr const char* MAP_THEME = "app:/common/sounds/music_theme/MapTheme.mp3";
    static constexpr const char* NEWSPAPER_THEME = "app:/common/sounds/music_theme/NewspaperTheme.mp3";
    // The session mode the player sets: its sound mixes with other applications'.
    static constexpr const char* SESSION_MODE = "ambient";

    AudioPlayer();
    explicit AudioPlayer(std::shared_ptr<platform::audio::AudioDevice> device,
                         platform::runtime::EventLoop* loop = nullptr);
    virtual ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Takes the run's device and loop when they are mapped, then sets itself up (init).
    void inject(platform::mvc::Injector& in);
    // Sets the device's session mode to "ambient" and makes the sound cache, which starts
    // loading the first effects. Asking for a sound does it when it has not been done.
    void init();

    // The device's global volume, 0 to 1 (held there), not stored.
    double volume() const { return _volume; }
    void setVolume(double volume);

    double getVolume(AudioChenals channel) const { return _mixer->getVolume(channel); }
    void setVolume(double value, AudioChenals channel) { _mixer->setVolume(value, channel); }
    void setVolumeImmediately(double value, AudioChenals channel) {
        _mixer->setVolumeImmediately(value, channel);
    }

    // Makes `name` the current music and plays it on MUSIC: a relative name fades in over a
    // second, a full link starts at once.
    virtual void startPlayMusic(const std::string& name);
    // Plays `name` on EMBIENT and makes it the current ambience.
    virtual void startPlayEmbient(const std::string& name);
    // Plays `name` once on EFFECTS.
    virtual void startPlayEffect(const std::string& name);
    // Plays the sound on the channel: first the ambience or the music channel is cleared
    // (and a cleared ambience forgotten), then the sound is asked of the cache.
    virtual void startPlaySound(const std::string& url, AudioChenals channel = AudioChenals::EFFECTS,
                                bool fadeIn = false);
    // Stops the sounds of one channel, or of all, and drops the ones still loading for it;
    // clearing EMBIENT, alone or with all, forgets the current ambience.
    void clearChenal(std::optional<AudioChenals> channel = std::nullopt, bool withFadeOut = false);

    // The music started last; at first the map's theme.
    const std::string& currentMusic() const { return _currentMusic; }
    void setCurrentMusic(std::string name) { _currentMusic = std::move(name); }
    // The ambience started last and not cleared since; none at first.
    const std::optional<std::string>& currentEmbient() const { return _currentEmbient; }
    void setCurrentEmbient(std::optional<std::string> name) { _currentEmbient = std::move(name); }

    // The address a name plays from, or none when the name is refused.
    static std::optional<std::string> resolve(const std::string& name);
    // The addresses of the channel's listed sounds that play now, in their order.
    std::vector<std::string> playingSounds(AudioChenals channel) const;
    // The addresses asked for, in order, for whoever shows or checks them.
    const std::vector<std::string>& startedSounds() const { return _started; }
    const AudioMiksher& mixer() const { return *_mixer; }
    // The device the sounds play on, for sound made as it plays.
    const std::shared_ptr<platform::audio::AudioDevice>& device() const { return _device; }

private:
    static bool relative(const std::string& name);

    std::shared_ptr<platform::audio::AudioDevice> _device;
    platform::runtime::EventLoop* _loop = nullptr;
    double _volume = 1;
    std::unique_ptr<AudioMiksher> _mixer;
    std::unique_ptr<AudioAsset> _cache;
    std::string _currentMusic = MAP_THEME;
    std::optional<std::string> _currentEmbient;
    std::vector<std::string> _started;
    std::set<std::string> _refused;
    // The clears of each channel so far: a sound still loading when its channel is
    // cleared is not handed over.
    std::array<uint64_t, 4> _clears{};
    platform::core::Liveness _life;
};

}  // namespace game
