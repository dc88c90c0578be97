#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/model/sound/AudioPlayer.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/TempDir.h"

namespace game {
namespace {

TEST(AudioPlayer, TheVolumeStaysBetweenSilentAndFull) {
    const struct {
        double set;
        double read;
    } cases[] = {{0.5, 0.5}, {1, 1}, {0, 0},
                 {-0.2, 0},  {3, 1}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        AudioPlayer player;
        player.setVolume(c.set);
        EXPECT_EQ(player.volume(), c.read) << c.set;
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
    EXPECT_EQ(player.volume(), 1);
    player.startPlaySound("app:/common/sounds/click.mp3");
    player.startPlaySound("app:/common/sounds/piece.mp3");
    player.startPlaySound("app:/common/sounds/click.mp3");
    EXPECT_EQ(player.startedSounds(),
              (std::vector<std::string>{"app:/common/sounds/click.mp3", "app:/common/sounds/piece.mp3",
                                        "app:/common/sounds/click.mp3"}));
}

// What reached the device, as "effect PATH NAME" and "music PATH NAME".
class RecordingDevice : public platform::audio::AudioDevice {
public:
    void setVolume(double value) override { volume = value; }
    SoundId playSound(const std::string& path, const std::string& name, bool, double) override {
        played.push_back("effect " + path + " " + name);
        return 0;
    }
    void setSoundVolume(SoundId, double) override {}
    void stopSound(SoundId) override {}
    bool playing(SoundId) const override { return false; }
    bool playMusic(const std::string& path, const std::string& name) override {
        played.push_back("music " + path + " " + name);
        _music = name;
        return true;
    }
    void stopMusic() override { _music.clear(); }
    std::string music() const override { return _music; }

    double volume = -1;
    std::vector<std::string> played;

private:
    std::string _music;
};

TEST(AudioPlayer, AFileOfTheApplicationFolderPlaysAndAMissingOneIsOnlyLogged) {
    testsupport::TempDir folder;
    platform::runtime::ApplicationFolders::install(
        platform::runtime::ApplicationFolders(folder.path() / "app", folder.path() / "storage"));
    std::filesystem::create_directories(folder.path() / "app/sounds");
    std::ofstream(folder.path() / "app/sounds/chime.mp3") << "tune";
    std::vector<std::string> lines;
    platform::core::Log::setSink(
        [&](platform::core::LogLevel, const std::string& line) { lines.push_back(line); });

    const auto device = std::make_shared<RecordingDevice>();
    AudioPlayer player(device);
    player.setVolume(0.5);
    EXPECT_EQ(device->volume, 0.5);
    const std::string file = (folder.path() / "app/sounds/chime.mp3").string();
    player.startPlaySound("app:/sounds/chime.mp3");
    player.startPlaySound("app:/sounds/missing.mp3");
    player.startPlayMusic("app:/sounds/chime.mp3");
    player.startPlayMusic("app:/sounds/gone.mp3");

    EXPECT_EQ(device->played, (std::vector<std::string>{"effect " + file + " app:/sounds/chime.mp3",
                                                        "music " + file + " app:/sounds/chime.mp3"}));
    EXPECT_TRUE(player.isMusicPlaying("app:/sounds/chime.mp3")) << "music that has no file leaves it playing";
    // A missing file is named once, however often it is asked for.
    player.startPlaySound("app:/sounds/missing.mp3");
    EXPECT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_NE(line.find("nothing plays"), std::string::npos) << line;
    platform::core::Log::setSink({});
    platform::runtime::ApplicationFolders::install(
        platform::runtime::ApplicationFolders(platform::runtime::ApplicationFolders::defaultApplication(),
                                              platform::runtime::ApplicationFolders::defaultStorage()));
}

// Effects go to the null device of a headless run; addresses that climb out of their
// folder or are absolute are refused with a line and never reach the device.
TEST(AudioPlayer, EffectsPlayFromTheirFoldersAndEscapingAddressesAreRefused) {
    testsupport::TempDir folder;
    platform::runtime::ApplicationFolders::install(
        platform::runtime::ApplicationFolders(folder.path() / "app", folder.path() / "storage"));
    std::filesystem::create_directories(folder.path() / "app/sounds");
    std::filesystem::create_directories(folder.path() / "storage/sounds");
    std::ofstream(folder.path() / "app/sounds/chime.mp3") << "tune";
    std::ofstream(folder.path() / "storage/sounds/bell.mp3") << "tune";
    std::ofstream(folder.path() / "secret.mp3") << "tune";
    std::vector<std::string> lines;
    platform::core::Log::setSink(
        [&](platform::core::LogLevel, const std::string& line) { lines.push_back(line); });

    const auto device = std::make_shared<platform::audio::NullAudioDevice>();
    AudioPlayer player(device);
    player.startPlayEffect("app:/sounds/chime.mp3");
    player.startPlayEffect("sounds/bell.mp3");  // no scheme: the storage folder
    const std::string refused[] = {
        "app:/../secret.mp3",         "app:/sounds/../../secret.mp3",          "../secret.mp3",
        "app-storage:/../secret.mp3", (folder.path() / "secret.mp3").string(), "app://etc/passwd"};
    for (const std::string& url : refused) player.startPlayEffect(url);
    platform::core::Log::setSink({});

    EXPECT_EQ(device->played(), (std::vector<std::string>{"app:/sounds/chime.mp3", "sounds/bell.mp3"}));
    std::vector<std::string> refusals;
    for (const std::string& line : lines)
        if (line.find("refused") != std::string::npos) refusals.push_back(line);
    EXPECT_EQ(refusals.size(), std::size(refused));
    EXPECT_NE(lines.front().find("audio: play app:/sounds/chime.mp3"), std::string::npos) << lines.front();
    platform::runtime::ApplicationFolders::install(
        platform::runtime::ApplicationFolders(platform::runtime::ApplicationFolders::defaultApplication(),
                                              platform::runtime::ApplicationFolders::defaultStorage()));
}

// The channels on the null device of a headless run: effects play once, side by side;
// looped sounds repeat side by side and the ambience loops one sound until their channel
// is cleared; every sound plays at its channel's volume, which reaches the playing ones.
TEST(AudioPlayer, EachChannelPlaysItsWayAtItsVolume) {
    testsupport::TempDir folder;
    platform::core::VirtualClock clock;
    platform::runtime::LocalStoreRegistry registry(folder.path() / "storage", clock);
    platform::runtime::LocalStoreRegistry::install(&registry);
    platform::runtime::ApplicationFolders::install(
        platform::runtime::ApplicationFolders(folder.path() / "app", folder.path() / "storage"));
    std::filesystem::create_directories(folder.path() / "app/sounds");
    for (const char* name : {"tick", "clock", "wind", "rain", "chime"})
        std::ofstream(folder.path() / "app/sounds" / (std::string(name) + ".mp3")) << "tune";
    const auto sound = [](const char* name) { return "app:/sounds/" + std::string(name) + ".mp3"; };
    using Names = std::vector<std::string>;

    const auto device = std::make_shared<platform::audio::NullAudioDevice>();
    AudioPlayer player(device);
    player.setVolume(0.5, AudioChenals::LOOPED_SOUNDS);
    player.startPlaySound(sound("tick"), AudioChenals::LOOPED_SOUNDS);
    player.startPlaySound(sound("chime"));
    player.startPlaySound(sound("wind"), AudioChenals::EMBIENT);
    player.startPlaySound(sound("rain"), AudioChenals::EMBIENT);
    player.startPlaySound(sound("clock"), AudioChenals::LOOPED_SOUNDS);

    EXPECT_EQ(player.playingSounds(AudioChenals::LOOPED_SOUNDS), (Names{sound("tick"), sound("clock")}));
    EXPECT_EQ(player.playingSounds(AudioChenals::EMBIENT), Names{sound("rain")});
    EXPECT_TRUE(player.playingSounds(AudioChenals::EFFECTS).empty()) << "an effect plays once";
    Names volumes;
    for (const auto& [id, playing] : device->looping())
        volumes.push_back(playing.name + " " + std::to_string(playing.volume));
    EXPECT_EQ(volumes, (Names{sound("tick") + " 0.500000", sound("rain") + " 1.000000",
                              sound("clock") + " 0.500000"}));

    player.setVolumeImmediately(0, AudioChenals::LOOPED_SOUNDS);
    EXPECT_EQ(player.getVolume(AudioChenals::LOOPED_SOUNDS), 0);
    for (const auto& [id, playing] : device->looping())
        EXPECT_EQ(playing.volume, playing.name == sound("rain") ? 1 : 0) << playing.name;
    player.clearChenal(AudioChenals::LOOPED_SOUNDS);
    EXPECT_TRUE(player.playingSounds(AudioChenals::LOOPED_SOUNDS).empty());
    ASSERT_EQ(device->looping().size(), 1u);
    EXPECT_EQ(device->looping().begin()->second.name, sound("rain"));
    EXPECT_EQ(device->played(),
              (Names{sound("tick"), sound("chime"), sound("wind"), sound("rain"), sound("clock")}));

    platform::runtime::LocalStoreRegistry::install(nullptr);
    platform::runtime::ApplicationFolders::install(
        platform::runtime::ApplicationFolders(platform::runtime::ApplicationFolders::defaultApplication(),
                                              platform::runtime::ApplicationFolders::defaultStorage()));
}

}  // namespace
}  // namespace game
