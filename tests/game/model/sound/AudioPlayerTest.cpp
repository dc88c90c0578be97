#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CairoSurface.h"
#include "SoundLinkTones.h"
#include "SplashMedia.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/sound/EmbdedSoundLinks.h"
#include "game/model/sound/HeardDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/TempDir.h"
#include "support/WavFile.h"

namespace game {
namespace {

using Names = std::vector<std::string>;
using platform::runtime::ApplicationFolders;

TEST(AudioPlayer, TheVolumeStaysBetweenSilentAndFullAndReachesTheDevice) {
    const struct {
        double set;
        double read;
    } cases[] = {{0.5, 0.5}, {1, 1}, {0, 0},
                 {-0.2, 0},  {3, 1}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        const auto device = std::make_shared<soundtest::HeardDevice>();
        AudioPlayer player(device);
        player.setVolume(c.set);
        EXPECT_EQ(player.volume(), c.read) << c.set;
        EXPECT_EQ(device->volume, c.read) << c.set;
    }
}

TEST(AudioPlayer, ChannelVolumesDefaultPerChannelAndAreKeptInTheStore) {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    {
        platform::runtime::LocalStoreRegistry registry(dir.path(), clock);
        platform::runtime::LocalStoreRegistry::install(&registry);
        AudioPlayer player;
        EXPECT_EQ(player.getVolume(AudioChenals::MUSIC), 0.25);
        for (const auto channel : {AudioChenals::EMBIENT, AudioChenals::EFFECTS, AudioChenals::LOOPED_SOUNDS})
            EXPECT_EQ(player.getVolume(channel), 1);
        player.setVolume(0.4, AudioChenals::MUSIC);
        player.setVolumeImmediately(2, AudioChenals::LOOPED_SOUNDS);
        EXPECT_EQ(player.getVolume(AudioChenals::LOOPED_SOUNDS), 1);
        player.setVolumeImmediately(0, AudioChenals::EFFECTS);
        platform::runtime::LocalStoreRegistry::install(nullptr);
    }
    // Flushed on every change: a fresh run reads them back.
    platform::runtime::LocalStoreRegistry registry(dir.path(), clock);
    platform::runtime::LocalStoreRegistry::install(&registry);
    AudioPlayer player;
    EXPECT_EQ(player.getVolume(AudioChenals::MUSIC), 0.4);
    EXPECT_EQ(player.getVolume(AudioChenals::EFFECTS), 0);
    EXPECT_EQ(player.getVolume(AudioChenals::EMBIENT), 1);
    platform::runtime::LocalStoreRegistry::install(nullptr);
}

TEST(AudioPlayer, AStoredVolumeIsReadBackWithinSilentAndFullElseTheChannelsDefault) {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    platform::runtime::LocalStoreRegistry registry(dir.path(), clock);
    platform::runtime::LocalStoreRegistry::install(&registry);
    const struct {
        const char* stored;  // the "volume" object, JSON
        double music;
        double effects;
    } cases[] = {
        {R"({})", 0.25, 1},
        {R"({"MUSIC": 0, "EFFECTS": 0.4})", 0, 0.4},
        {R"({"MUSIC": 1.7, "EFFECTS": -1})", 1, 0},
        {R"({"MUSIC": "loud", "EFFECTS": null})", 0.25, 1},
        {R"("loud")", 0.25, 1},
    };
    for (const auto& c : cases) {
        registry.open("rur3")->set("volume", platform::core::Value::fromJson(c.stored));
        AudioPlayer player;
        EXPECT_EQ(player.getVolume(AudioChenals::MUSIC), c.music) << c.stored;
        EXPECT_EQ(player.getVolume(AudioChenals::EFFECTS), c.effects) << c.stored;
        EXPECT_EQ(player.getVolume(AudioChenals::EMBIENT), 1) << c.stored;
    }
    platform::runtime::LocalStoreRegistry::install(nullptr);
}

TEST(AudioPlayer, EffectsAreKeptInTheOrderTheyWereStarted) {
    AudioPlayer player;
    player.startPlaySound("app:/common/sounds/click.mp3");
    player.startPlaySound("app:/common/sounds/piece.mp3");
    player.startPlaySound("app:/common/sounds/click.mp3");
    EXPECT_EQ(player.startedSounds(), (Names{"app:/common/sounds/click.mp3", "app:/common/sounds/piece.mp3",
                                             "app:/common/sounds/click.mp3"}));
}

// The player over a listening device, with the files it plays in a temporary application
// and storage folder and the log's lines kept.
struct AudioPlayerFiles : ::testing::Test {
    testsupport::TempDir dir;
    std::shared_ptr<soundtest::HeardDevice> device = std::make_shared<soundtest::HeardDevice>();
    std::vector<std::string> lines;

    void SetUp() override {
        ApplicationFolders::install(ApplicationFolders(dir / "app", dir / "storage"));
        platform::core::Log::setSink([this](platform::core::LogLevel, const std::string& line) {
            if (line.rfind("audio: ", 0) == 0) lines.push_back(line);
        });
    }
    void TearDown() override {
        platform::core::Log::setSink({});
        AudioAsset::installStore(nullptr);
        ApplicationFolders::install(ApplicationFolders(ApplicationFolders::defaultApplication(),
                                                       ApplicationFolders::defaultStorage()));
    }
    void file(const std::string& relative) {
        std::filesystem::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative) << "tune";
    }
    size_t count(const std::string& text) const {
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
};

// A relative name plays from the storage folder only when it is a plain relative path;
// every other name without a scheme is refused with one line and plays nothing.
TEST_F(AudioPlayerFiles, ARelativeNamePlaysFromTheStorageFolderOnlyWhenItIsAPlainPath) {
    const struct {
        const char* name;
        const char* address;  // "" when refused
    } cases[] = {
        {"music/harbour.mp3", "app-storage:/music/harbour.mp3"},
        {"x-1_b.mp3", "app-storage:/x-1_b.mp3"},
        {"app:/common/sounds/sounds/Click.mp3", "app:/common/sounds/sounds/Click.mp3"},
        {"../secret.mp3", ""},
        {"music/../../secret.mp3", ""},
        {"/etc/passwd", ""},
        {"music\\harbour.mp3", ""},
        {"http://example.com/x.mp3", ""},
        {"file:///x.mp3", ""},
        {"with space.mp3", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const auto resolved = AudioPlayer::resolve(c.name);
        EXPECT_EQ(resolved.value_or(""), c.address) << c.name;
    }
    AudioPlayer player(device);
    player.startPlayEffect("../secret.mp3");
    player.startPlayEffect("../secret.mp3");
    EXPECT_EQ(count("audio: ../secret.mp3 refused"), 1u);
    EXPECT_TRUE(device->calls.empty());
}

// Addresses with a scheme that climb out of their folder are refused by the cache.
TEST_F(AudioPlayerFiles, AnAddressThatClimbsOutOfItsFolderIsRefused) {
    file("secret.mp3");
    AudioPlayer player(device);
    const std::string refused[] = {"app:/../secret.mp3", "app:/sounds/../../secret.mp3",
                                   "app-storage:/../secret.mp3", "app://etc/passwd"};
    for (const std::string& url : refused) player.startPlayEffect(url);
    EXPECT_TRUE(device->calls.empty());
    EXPECT_EQ(count("refused"), std::size(refused));
}

// A relative music fades in, a full link starts at once; the ambience is the one started
// last until its channel is cleared.
TEST_F(AudioPlayerFiles, RelativeMusicFadesInAFullLinkStartsAtOnceAndAClearForgetsTheAmbience) {
    file("storage/x.mp3");
    file("storage/ambient/waves.mp3");
    file("app/common/sounds/music_theme/MapTheme.mp3");
    AudioPlayer player(device);
    EXPECT_EQ(player.currentMusic(), AudioPlayer::MAP_THEME);
    player.startPlayMusic("x.mp3");
    EXPECT_EQ(device->calls.back(), "play app-storage:/x.mp3 on MUSIC from 80 fading in");
    EXPECT_EQ(player.currentMusic(), "x.mp3");
    player.startPlayMusic(AudioPlayer::MAP_THEME);
    EXPECT_EQ(device->calls.back(), std::string("play ") + AudioPlayer::MAP_THEME + " on MUSIC from 80");

    player.startPlayEmbient("ambient/waves.mp3");
    EXPECT_EQ(player.currentEmbient(), "ambient/waves.mp3");
    player.clearChenal(AudioChenals::EFFECTS);
    EXPECT_EQ(player.currentEmbient(), "ambient/waves.mp3");
    player.clearChenal();
    EXPECT_EQ(player.currentEmbient(), std::nullopt);
    EXPECT_TRUE(device->playingNames().empty());
    EXPECT_EQ(count("audio: every channel stops"), 1u);
}

// On the loop, a sound loaded for the first time is handed over on the next turn and
// starts as far into its data as that took; a cached one starts from its beginning.
TEST_F(AudioPlayerFiles, AFirstTimeEffectStartsAsFarInAsItsLoadTookACachedOneFromItsStart) {
    testsupport::writeWav(dir / "app/sounds/chime.wav", 500);
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop(clock);
    const auto headless = std::make_shared<platform::audio::NullAudioDevice>(&loop);
    AudioPlayer player(headless, &loop);
    player.startPlayEffect("app:/sounds/chime.wav");
    EXPECT_EQ(count("audio: play"), 0u);
    clock.advance(platform::runtime::EventLoop::FRAME_MS);
    loop.turn();
    EXPECT_EQ(lines.back(), "audio: play app:/sounds/chime.wav on EFFECTS at 1 from 17 ms");
    player.startPlayEffect("app:/sounds/chime.wav");
    EXPECT_EQ(lines.back(), "audio: play app:/sounds/chime.wav on EFFECTS at 1 from 0 ms");
}

// A clear drops what is still loading for its channel: music asked for just before the
// game went to the background does not start behind it. Other channels' sounds come.
TEST_F(AudioPlayerFiles, ASoundStillLoadingWhenItsChannelIsClearedIsNotHandedOver) {
    testsupport::writeWav(dir / "app/sounds/theme.wav", 500);
    testsupport::writeWav(dir / "app/sounds/chime.wav", 500);
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop(clock);
    const auto headless = std::make_shared<platform::audio::NullAudioDevice>(&loop);
    AudioPlayer player(headless, &loop);
    player.startPlayMusic("app:/sounds/theme.wav");
    player.startPlayEffect("app:/sounds/chime.wav");
    player.clearChenal(AudioChenals::MUSIC);
    clock.advance(platform::runtime::EventLoop::FRAME_MS);
    loop.turn();
    EXPECT_EQ(headless->played(), Names{"app:/sounds/chime.wav"});
}

// A missing file is logged once a start and plays nothing; its entry stays in the run's
// store, and the next start asks for it once more, so a file that has come since plays.
TEST_F(AudioPlayerFiles, AMissingFileIsNamedOnceAStartAndALaterStartMayLoadIt) {
    AudioAsset::Store store;
    AudioAsset::installStore(&store);
    {
        AudioPlayer player(device);
        player.startPlayEffect("app-storage:/late.mp3");
        player.startPlayEffect("app-storage:/late.mp3");
        EXPECT_EQ(count("audio: no file for app-storage:/late.mp3, nothing plays"), 1u);
    }
    file("storage/late.mp3");
    AudioPlayer next(device);
    next.startPlayEffect("app-storage:/late.mp3");
    EXPECT_EQ(device->calls, Names{"play app-storage:/late.mp3 on EFFECTS from 0"});
}

TEST(EmbdedSoundLinks, NinetyOneLinksIntoTheSoundsFolderSomeUnderAnotherFilesName) {
    EXPECT_EQ(EmbdedSoundLinks::all().size(), 91u);
    EXPECT_EQ(EmbdedSoundLinks::EvidenceFound, "app:/common/sounds/sounds/Click.mp3");
    EXPECT_EQ(EmbdedSoundLinks::CloseWindows, "app:/common/sounds/sounds/CloseWindow.mp3");
    EXPECT_EQ(EmbdedSoundLinks::Timer20, "app:/common/sounds/sounds/Timer20s.mp3");
    std::set<std::string> names;
    for (const auto& [name, link] : EmbdedSoundLinks::all()) {
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(link.rfind(EmbdedSoundLinks::FOLDER, 0), 0u) << link;
    }
}

// The content build makes a file for every link, and for the cache's first effects.
TEST(EmbdedSoundLinks, TheContentToolsMakeEveryLinksFile) {
    testsupport::TempDir dir;
    std::set<std::string> made;
    for (const auto& file : content::SplashMedia::files(dir.path()))
        made.insert("app:/" + std::filesystem::relative(file.path, dir.path()).generic_string());
    for (const auto& file : content::SoundLinkTones::files(dir.path()))
        made.insert("app:/" + std::filesystem::relative(file.path, dir.path()).generic_string());
    for (const auto& [name, link] : EmbdedSoundLinks::all())
        EXPECT_TRUE(made.count(link)) << name << " " << link;
    for (const char* url : AudioAsset::PRELOADED) EXPECT_TRUE(made.count(url)) << url;
    for (const char* theme : {AudioPlayer::MAIN_THEME, AudioPlayer::MAP_THEME, AudioPlayer::NEWSPAPER_THEME})
        EXPECT_TRUE(made.count(theme)) << theme;
    // The splash's pictures draw pictograms through fontconfig, whose caches live until released.
    content::releaseDrawingCaches();
}

}  // namespace
}  // namespace game
