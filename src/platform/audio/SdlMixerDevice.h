#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform::audio {

// Sound through SDL2_mixer: sounds on the mixer's channels, each channel's volume the
// sound's own times the global one, and the music on its music stream. Decoded sounds
// are kept by path, so a sound played again is not read again. A mixer that does not
// open (no sound hardware) leaves the device closed: it then plays nothing and says so
// once.
class SdlMixerDevice : public AudioDevice {
public:
    static constexpr int CHANNELS = 16;

    SdlMixerDevice();
    ~SdlMixerDevice() override;
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

    bool open() const { return _open; }

    void setVolume(double volume) override;
    SoundId playSound(const std::string& path, const std::string& name, bool loop, double volume) override;
    void setSoundVolume(SoundId sound, double volume) override;
    void stopSound(SoundId sound) override;
    bool playing(SoundId sound) const override;
    bool playMusic(const std::string& path, const std::string& name) override;
    void stopMusic() override;
    std::string music() const override;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(Mix_Music* music) const;
    };
    // What a mixer channel plays: the sound that was started on it last, at its volume.
    struct Voice {
        SoundId sound = 0;
        double volume = 1;
    };

    // The channel that still plays the sound, or -1.
    int channelOf(SoundId sound) const;

    bool _open = false;
    double _volume = 1;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> _sounds;
    std::vector<Voice> _voices = std::vector<Voice>(CHANNELS);
    SoundId _last = 0;
    std::unique_ptr<Mix_Music, MusicFree> _music;
    std::string _musicName;
};

}  // namespace platform::audio
