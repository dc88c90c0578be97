#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/interviews/InterviewAsset.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/screens/ScreensFixture.h"
#include "game/model/sound/AnyScreen.h"
#include "game/model/sound/AudioController.h"
#include "game/model/sound/HeardDevice.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomOpened.h"
#include "platform/core/Log.h"
#include "platform/display/NativeStage.h"
#include "platform/runtime/ApplicationFolders.h"

namespace game {
namespace {

using Names = std::vector<std::string>;
using platform::runtime::ApplicationFolders;

// The controller over the frame's current screen, with a player on a listening device
// (no loop: loaded sounds are handed over at once) and every sound a file. What is heard
// reads "clear all" (a clear of every channel), "play NAME" (with " fading in") and
// "stop NAME", NAME the file's stem.
struct AudioControllerTest : screenstest::ScreensFixture {
    std::shared_ptr<soundtest::HeardDevice> device = std::make_shared<soundtest::HeardDevice>();
    std::shared_ptr<AudioPlayer> player;
    std::shared_ptr<platform::display::NativeStage> stage =
        std::make_shared<platform::display::NativeStage>(1334, 750, false);
    std::shared_ptr<AudioController> controller;
    size_t seen = 0;

    void SetUp() override {
        ScreensFixture::SetUp();
        ApplicationFolders::install(ApplicationFolders(dir / "app", dir / "storage"));
        for (const char* file :
             {"app/common/sounds/music_theme/MainTheme.mp3", "app/common/sounds/music_theme/MapTheme.mp3",
              "storage/music/harbour.mp3", "storage/ambient/waves.mp3", "storage/ambient/voices.mp3"}) {
            std::filesystem::create_directories((dir / file).parent_path());
            std::ofstream(dir / file) << "tune";
        }
        platform::core::Log::setSink([this](platform::core::LogLevel, const std::string& line) {
            if (line == "audio: every channel stops") device->calls.push_back("clear all");
        });
        player = std::make_shared<AudioPlayer>(device);
        in.unmap<AudioPlayer>();
        in.map<AudioPlayer>().toValue(player);
        in.map<NtfPlayRoomOpened>().asSingleton();
        in.map<NtfPlayRoomClosed>().asSingleton();
        in.map<platform::display::NativeStage>().toValue(stage);
        controller = in.instantiate<AudioController>();
        controller->register_();
        // As in the game, the room's configuration maps the room play after the sound's.
        in.map<OpenedRoom>().asSingleton();
        loadProject();
        heard();
    }
    void TearDown() override {
        controller->remove();
        platform::core::Log::setSink({});
        ApplicationFolders::install(ApplicationFolders(ApplicationFolders::defaultApplication(),
                                                       ApplicationFolders::defaultStorage()));
        ScreensFixture::TearDown();
    }

    // The location shows, and the application view announces its screen.
    void show(const LocationType& type, ScreenData data = {}) {
        enter(type, std::move(data));
        in.getInstance<NtfApplicationScreenChanged>()->dispatch(std::make_shared<soundtest::AnyScreen>());
    }
    void openRoom(const std::string& music, const std::string& embient) {
        platform::core::Value record = platform::core::Value::object();
        record.set("name", "pier");
        if (!music.empty()) record.set("music", music);
        if (!embient.empty()) record.set("embient", embient);
        const auto profile = std::make_shared<PlayRoomProfile>(
            std::make_shared<RoomAsset>(std::make_shared<AssetEnvironment>("case_1", nullptr), record,
                                        RoomAsset::Location{platform::core::Value("case_1")}));
        in.getInstance<OpenedRoom>()->openRoom(std::make_shared<PlayRoomInfo>(profile));
    }
    // What was heard since the last call.
    Names heard() {
        Names lines;
        for (; seen < device->calls.size(); ++seen) {
            std::string line = device->calls[seen];
            const auto slash = line.rfind('/');
            const auto dot = line.find(".mp3");
            if (slash != std::string::npos && dot != std::string::npos) {
                const std::string verb = line.substr(0, line.find(' '));
                line = verb + " " + line.substr(slash + 1, dot - slash - 1) +
                       (line.find("fading in") != std::string::npos ? " fading in" : "");
            }
            lines.push_back(line);
        }
        return lines;
    }
    // From the preloader to the map, as every start goes.
    void toTheMap() {
        show(LocationType::PRELOAD);
        show(LocationType::MAP);
        heard();
    }
};

TEST_F(AudioControllerTest, ThePreloaderAndTheMapPlayTheirThemesAfterAClearAndAFriendsMapKeepsTheMapTheme) {
    show(LocationType::PRELOAD);
    EXPECT_EQ(heard(), (Names{"clear all", "play MainTheme"}));
    show(LocationType::MAP);
    EXPECT_EQ(heard(), (Names{"clear all", "stop MainTheme", "play MapTheme"}));
    show(LocationType::FRIEND_MAP);
    show(LocationType::MAP);
    EXPECT_EQ(heard(), Names{}) << "nothing cleared, the theme plays on";
    show(LocationType::PLAYER_ROOM);
    EXPECT_EQ(heard(), (Names{"clear all", "stop MapTheme", "play MainTheme"}));
}

TEST_F(AudioControllerTest, AMapReachedBeforeAnyMusicPlaysNone) {
    show(LocationType::MAP);
    EXPECT_EQ(heard(), Names{});
    EXPECT_EQ(controller->recordedMusic(), AudioPlayer::MAP_THEME);
}

// A room that names no music leaves the map's theme playing, and its ambience goes on
// over the map afterwards; a room whose music plays keeps it and restarts its ambience.
TEST_F(AudioControllerTest, ARoomStartsOnlyMusicThatDiffersAndAlwaysRestartsItsAmbience) {
    toTheMap();
    openRoom("", "ambient/waves.mp3");
    show(LocationType::PLAY_ROOM);
    EXPECT_EQ(heard(), Names{"play waves"});
    show(LocationType::MAP);
    EXPECT_EQ(heard(), Names{});
    EXPECT_EQ(device->playingNames(),
              (Names{std::string(AudioPlayer::MAP_THEME), "app-storage:/ambient/waves.mp3"}));

    openRoom("music/harbour.mp3", "ambient/waves.mp3");
    show(LocationType::PLAY_ROOM);
    EXPECT_EQ(heard(), (Names{"stop MapTheme", "play harbour fading in", "stop waves", "play waves"}));
    show(LocationType::PLAY_ROOM);
    EXPECT_EQ(heard(), (Names{"stop waves", "play waves"})) << "the music kept, the ambience restarted";
    show(LocationType::MAP);
    EXPECT_EQ(heard(), (Names{"clear all", "stop waves", "stop harbour", "play MapTheme"}));
    EXPECT_EQ(controller->recordedEmbient(), std::nullopt);
}

TEST_F(AudioControllerTest, AMinigameClearsEverythingThenPlaysItsRoomsMusicAndAmbience) {
    toTheMap();
    openRoom("music/harbour.mp3", "ambient/waves.mp3");
    show(LocationType::MINIGAME);
    EXPECT_EQ(heard(), (Names{"clear all", "stop MapTheme", "play harbour fading in", "play waves"}));
}

// An interview restarts the opened room's music and plays its own ambience before the
// room's.
TEST_F(AudioControllerTest, AnInterviewRestartsTheRoomsMusicWithItsOwnAmbienceFirst) {
    toTheMap();
    openRoom("music/harbour.mp3", "ambient/waves.mp3");
    show(LocationType::PLAY_ROOM);
    heard();
    platform::core::Value record = platform::core::Value::object();
    record.set("name", "talk");
    record.set("embient", "ambient/voices.mp3");
    show(LocationType::INTERVIEW, ScreenData(std::make_shared<InterviewAsset>(
                                      std::make_shared<AssetEnvironment>("case_1", nullptr), record)));
    EXPECT_EQ(heard(), (Names{"stop harbour", "play harbour fading in", "stop waves", "play voices"}));
    show(LocationType::INTERVIEW);
    EXPECT_EQ(heard(), (Names{"stop harbour", "play harbour fading in", "stop voices", "play waves"}));
}

// The background clears every channel; the return starts the music and ambience of the
// last screen change from their beginnings. After a room on the map that is the map's
// theme alone.
TEST_F(AudioControllerTest, TheBackgroundClearsEverythingAndTheReturnStartsTheRecordedMusicAndAmbience) {
    toTheMap();
    openRoom("music/harbour.mp3", "ambient/waves.mp3");
    show(LocationType::PLAY_ROOM);
    show(LocationType::MAP);
    heard();
    stage->handleInput(platform::runtime::ActivationEvent{false});
    EXPECT_EQ(heard(), (Names{"clear all", "stop MapTheme"}));
    stage->handleInput(platform::runtime::ActivationEvent{true});
    EXPECT_EQ(heard(), Names{"play MapTheme"});
    EXPECT_EQ(device->playbacks.at(device->last).how.offsetMs, 80);

    openRoom("", "ambient/waves.mp3");
    show(LocationType::PLAY_ROOM);
    heard();
    stage->handleInput(platform::runtime::ActivationEvent{false});
    stage->handleInput(platform::runtime::ActivationEvent{true});
    EXPECT_EQ(heard(), (Names{"clear all", "stop waves", "stop MapTheme", "play MapTheme", "play waves"}));
}

TEST_F(AudioControllerTest, ItsRemovalClearsEveryChannelAndItHearsNothingMore) {
    toTheMap();
    controller->remove();
    EXPECT_EQ(heard(), (Names{"clear all", "stop MapTheme"}));
    show(LocationType::PRELOAD);
    stage->handleInput(platform::runtime::ActivationEvent{true});
    EXPECT_EQ(heard(), Names{});
}

}  // namespace
}  // namespace game
