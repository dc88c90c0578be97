#include "SoundLinkTones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

// A fixed sequence of numbers in [-1, 1): the ambience's noise, the same every run.
class Noise {
public:
    double next() {
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(_state >> 11) / static_cast<double>(1ULL << 52) - 1.0;
    }

private:
    uint64_t _state = 0x2545F4914F6CDD1DULL;
};

int16_t sample(double value) {
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
}

size_t sampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SplashMedia::SAMPLE_RATE));
}

// Rises from silence and falls back to it over the first and last 0.3 s, so that the
// ambience loops without a click.
double edges(size_t i, size_t count) {
    const double ramp = 0.3 * SplashMedia::SAMPLE_RATE;
    return std::min({1.0, static_cast<double>(i) / ramp, static_cast<double>(count - i) / ramp});
}

}  // namespace

std::vector<std::string> SoundLinkTones::toneNames() {
    return {"MoneyDelete",  "CaseStart",     "DialogNext",       "PlayerRoom",      "PlayerRoomEnter",
            "AddWish",      "DecorOpen",     "DecorClose",       "Maraphon",        "QuestComplete",
            "QuestJournal", "SnetchenStart", "SnetchenEnd",      "JournalNext",     "UsePowerUp",
            "Timer5s",      "ResearchStart", "ResearchComplete", "ResearchXim",     "ResearchPat",
            "ResearchXak",  "App_open",      "App_close",        "Receive_message", "Choose_message",
            "Send_message", "Notification",  "Notification_2",   "Resource_impact", "PhoneCalling",
            "BoxClose",     "BoxOpen",       "FishesMatched1",   "FishesMatched2",  "FishesMatched3",
            "FishesMove",   "FishesSelect",  "FishesComplete",   "FishesFold",      "PuzzleComplete",
            "PuzzleDown",   "PuzzleMove1",   "PuzzleMove2",      "PuzzleUp",        "PuzzleRotate",
            "PuzzleSolved", "BoxMatch",      "BoxMissmatch",     "Unfold",          "AddPoints",
            "AddMoney",     "AddEnergy",     "ResearchSpeedUp"};
}

std::vector<SplashMedia::Note> SoundLinkTones::tone(const std::string& name) {
    // A looping tick: the beep after a short rest, since a loop starts 80 ms into its sound.
    if (name == "Timer5s") return {{0, 0.1}, {1318.5, 0.04}, {0, 0.11}};
    if (name == "PhoneCalling")
        return {{0, 0.1}, {880.0, 0.08}, {987.8, 0.08}, {880.0, 0.08}, {987.8, 0.08}, {0, 0.4}};
    // The notes of a major pentatonic scale over two octaves, picked by the name's hash.
    static constexpr double SCALE[] = {523.3,  587.3,  659.3,  784.0,  880.0,
                                       1046.5, 1174.7, 1318.5, 1568.0, 1760.0};
    uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    const size_t notes = 2 + hash % 2;
    std::vector<SplashMedia::Note> tune;
    for (size_t i = 0; i < notes; ++i) {
        hash = hash * 1103515245u + 12345u;
        const double frequency = SCALE[(hash >> 8) % std::size(SCALE)];
        tune.push_back({frequency, i + 1 == notes ? 0.14 : 0.06});
    }
    return tune;
}

std::vector<SplashMedia::Note> SoundLinkTones::harbourMusic() {
    // A lilting sea song in a minor key, round again after a rest.
    return {{293.7, 0.45}, {349.2, 0.45}, {440.0, 0.45}, {392.0, 0.3},  {349.2, 0.3},
            {329.6, 0.6},  {293.7, 0.9},  {0, 0.3},      {261.6, 0.45}, {329.6, 0.45},
            {392.0, 0.6},  {349.2, 0.3},  {329.6, 0.3},  {293.7, 1.2},  {0, 0.5}};
}

std::vector<SplashMedia::Note> SoundLinkTones::observatoryMusic() {
    // Slow high steps under the dome.
    return {{659.3, 0.8}, {587.3, 0.8}, {523.3, 0.8}, {493.9, 1.2}, {0, 0.4},
            {440.0, 0.8}, {493.9, 0.8}, {523.3, 1.6}, {0, 0.6}};
}

std::vector<int16_t> SoundLinkTones::waves(double seconds) {
    // Low-passed noise that swells and falls like breakers, a breaker every 3 s.
    Noise noise;
    const size_t count = sampleCount(seconds);
    std::vector<int16_t> samples;
    samples.reserve(count);
    double low = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SplashMedia::SAMPLE_RATE;
        low += 0.08 * (noise.next() - low);
        const double swell = 0.35 + 0.65 * std::pow(std::sin(std::numbers::pi * t / 3.0), 2);
        samples.push_back(sample(1.6 * low * swell * edges(i, count)));
    }
    return samples;
}

std::vector<int16_t> SoundLinkTones::wind(double seconds) {
    // Band of noise whose strength drifts in slow gusts.
    Noise noise;
    const size_t count = sampleCount(seconds);
    std::vector<int16_t> samples;
    samples.reserve(count);
    double low = 0;
    double lower = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SplashMedia::SAMPLE_RATE;
        low += 0.2 * (noise.next() - low);
        lower += 0.02 * (low - lower);
        const double gust = 0.5 + 0.3 * std::sin(2 * std::numbers::pi * t / 4.0) +
                            0.2 * std::sin(2 * std::numbers::pi * t / 1.7);
        samples.push_back(sample(1.4 * (low - lower) * gust * edges(i, count)));
    }
    return samples;
}

std::vector<int16_t> SoundLinkTones::night(double seconds) {
    // Crickets: short high chirps in pairs, twice a second, over a faint hiss.
    Noise noise;
    const size_t count = sampleCount(seconds);
    std::vector<int16_t> samples;
    samples.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SplashMedia::SAMPLE_RATE;
        const double phase = std::fmod(t, 0.5);
        const bool chirp = phase < 0.04 || (phase > 0.07 && phase < 0.11);
        const double tone = chirp ? 0.25 * std::sin(2 * std::numbers::pi * 4200 * t) : 0;
        samples.push_back(sample((tone + 0.02 * noise.next()) * edges(i, count)));
    }
    return samples;
}

std::vector<OutputFile> SoundLinkTones::files(const std::filesystem::path& app) {
    std::vector<OutputFile> files;
    for (const std::string& name : toneNames())
        files.push_back({app / "common/sounds/sounds" / (name + ".mp3"),
                         SplashMedia::mp3(SplashMedia::synthesise(tone(name)))});
    return files;
}

std::vector<OutputFile> SoundLinkTones::packFiles(const std::filesystem::path& packSources) {
    return {{packSources / "music/harbour.mp3", SplashMedia::mp3(SplashMedia::synthesise(harbourMusic()))},
            {packSources / "music/observatory.mp3",
             SplashMedia::mp3(SplashMedia::synthesise(observatoryMusic()))},
            {packSources / "ambient/waves.mp3", SplashMedia::mp3(waves(9))},
            {packSources / "ambient/wind.mp3", SplashMedia::mp3(wind(8))},
            {packSources / "ambient/night.mp3", SplashMedia::mp3(night(6))}};
}

}  // namespace content
