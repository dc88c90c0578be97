#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "OutputFiles.h"
#include "SplashMedia.h"

namespace content {

// The rest of the game's sounds, synthesised: a short tone for each built-in effect that
// has no tune of its own in SplashMedia, and the rooms' music and ambience, which the
// rooms name relative to the storage folder and so come in packs of their own.
class SoundLinkTones {
public:
    // The effects' file names (without ".mp3") of common/sounds/sounds/ made here.
    static std::vector<std::string> toneNames();
    // A tone of two or three notes picked from the name, the same for the same name; the
    // timer's tick and the phone's ring have their own rhythm.
    static std::vector<SplashMedia::Note> tone(const std::string& name);

    // The rooms' music: the harbour's and the observatory's tunes.
    static std::vector<SplashMedia::Note> harbourMusic();
    static std::vector<SplashMedia::Note> observatoryMusic();
    // The ambience: surf, a gusting wind and a night of crickets, `seconds` long, mono at
    // SplashMedia::SAMPLE_RATE; the same samples every time.
    static std::vector<int16_t> waves(double seconds);
    static std::vector<int16_t> wind(double seconds);
    static std::vector<int16_t> night(double seconds);

    // common/sounds/sounds/<name>.mp3 under the application folder `app`, for each of
    // toneNames.
    static std::vector<OutputFile> files(const std::filesystem::path& app);
    // Under the pack sources: music/harbour.mp3 and music/observatory.mp3 ("music.zip"),
    // ambient/waves.mp3, ambient/wind.mp3 and ambient/night.mp3 ("ambient.zip").
    static std::vector<OutputFile> packFiles(const std::filesystem::path& packSources);
};

}  // namespace content
