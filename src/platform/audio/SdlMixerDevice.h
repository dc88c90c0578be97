#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform::audio {

// Sound through SDL2_mixer: effects on the mixer's channels, the music on its music
// stream. Decoded effects are kept by path, so an effect played again is not read again.
// A mixer that does not open (no sound hardware) leaves the device closed: it then plays
// nothing and says so once.
class SdlMixerDevice : public AudioDevice {
public:
    SdlMixerDevice();
    ~SdlMixerDevice() override;
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

    bool open() const { return _open; }

    void setVolume(double volume) override;
    bool playEffect(const std::string& path, const std::string& name) override;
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

    bool _open = false;
    double _volume = 1;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> _effects;
    std::unique_ptr<Mix_Music, MusicFree> _music;
    std::string _musicName;
};

}  // namespace platform::audio
