#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace soundtest {

// A device that plays nothing and tells what it was asked: each playback with how it
// was started and its volume now, and the calls as lines ("play NAME on CHANNEL from
// OFFSET", "stop NAME"). A test ends playbacks itself, and may make it refuse them.
class HeardDevice final : public platform::audio::AudioDevice {
public:
    struct Heard {
        std::string name;
        Playback how;
        double volume = 0;
        Ended ended;
        bool playing = true;
    };

    void setVolume(double value) override { volume = value; }
    std::shared_ptr<Sound> load(const std::string&, const std::string& name) override {
        return std::make_shared<Loaded>(name, lengthMs);
    }
    SoundId play(const std::shared_ptr<Sound>& sound, const Playback& how, Ended ended) override {
        if (refuse) return 0;
        calls.push_back("play " + sound->name() + " on " + how.channel + " from " +
                        std::to_string(static_cast<int>(how.offsetMs)) + (how.fadeIn ? " fading in" : ""));
        playbacks[++last] = Heard{sound->name(), how, how.fadeIn ? 0 : how.volume, std::move(ended)};
        return last;
    }
    void setSoundVolume(SoundId sound, double value) override {
        if (const auto found = playbacks.find(sound); found != playbacks.end() && found->second.playing)
            found->second.volume = value;
    }
    void stopSound(SoundId sound) override {
        const auto found = playbacks.find(sound);
        if (found == playbacks.end() || !found->second.playing) return;
        found->second.playing = false;
        calls.push_back("stop " + found->second.name);
    }
    bool playing(SoundId sound) const override {
        const auto found = playbacks.find(sound);
        return found != playbacks.end() && found->second.playing;
    }
    // It has no output for PCM streams.
    PcmFormat pcmFormat() const override { return {44100, 2}; }
    std::unique_ptr<PcmStream> openPcmStream(const std::string&, const std::string&, double) override {
        return nullptr;
    }

    // The playback reaches its end.
    void end(SoundId sound) {
        Heard& heard = playbacks.at(sound);
        heard.playing = false;
        if (heard.ended) heard.ended();
    }
    // The names playing now, by their start.
    std::vector<std::string> playingNames() const {
        std::vector<std::string> names;
        for (const auto& [id, heard] : playbacks)
            if (heard.playing) names.push_back(heard.name);
        return names;
    }

    double volume = 1;
    double lengthMs = 10000;
    bool refuse = false;
    std::map<SoundId, Heard> playbacks;
    std::vector<std::string> calls;
    SoundId last = 0;

private:
    class Loaded final : public Sound {
    public:
        Loaded(std::string name, double length) : Sound(std::move(name), length) {}
    };
};

}  // namespace soundtest
