/*
 * Checks what the audio controller does when the player enters the laboratory of a location whose
 * room names music and ambience. The fixture puts a player on a listening device into the story's
 * wiring, and the test compares the device's calls with the expected ones.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/model/cases/StoryFixture.h"
#include "game/model/location/GameLocation.h"
#include "game/model/sound/AnyScreen.h"
#include "game/model/sound/AudioController.h"
#include "game/model/sound/HeardDevice.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "platform/runtime/ApplicationFolders.h"

using namespace game;
using namespace storytest;
using platform::runtime::ApplicationFolders;

namespace {

// The pier's room names its music and ambience.
std::string harbourWithSound() {
    std::string harbour = HARBOUR;
    const std::string pier = R"({"name": "pier", )";
    // The searched text must stand in HARBOUR exactly as written: if it is not found, replace
    // throws std::out_of_range and the test fails instead of running without sound.
    harbour.replace(harbour.find(pier), pier.size(),
                    R"({"name": "pier", "music": "music/harbour.mp3", "embient": "ambient/waves.mp3", )");
    return harbour;
}

// The laboratory of a location of the story, its music already playing.
struct AudioLaboratoryTest : StoryFixture {
    std::shared_ptr<soundtest::HeardDevice> device = std::make_shared<soundtest::HeardDevice>();
    std::shared_ptr<AudioPlayer> player = std::make_shared<AudioPlayer>(device);
    std::shared_ptr<AudioController> controller;

    void SetUp() override {
        StoryFixture::SetUp();
        ApplicationFolders::install(ApplicationFolders(dir / "app", dir / "storage"));
        // A file under "storage" is the one the player names with "app-storage:/", as in the calls
        // expected below.
        for (const char* file : {"storage/music/harbour.mp3", "storage/ambient/waves.mp3"}) {
            std::filesystem::create_directories((dir / file).parent_path());
            std::ofstream(dir / file) << "tune";
        }
        // Replaced before the controller is instantiated, so that the controller is given this
        // player and its calls reach the listening device.
        in.unmap<AudioPlayer>();
        in.map<AudioPlayer>().toValue(player);
        // Registered after its injection by the story's wiring, as the game's actor extension does.
        controller = in.instantiate<AudioController>();
    }
    void TearDown() override {
        // The controller goes first, while the story's wiring still stands; the default folders
        // are then put back for later tests.
        controller->remove();
        ApplicationFolders::install(ApplicationFolders(ApplicationFolders::defaultApplication(),
                                                       ApplicationFolders::defaultStorage()));
        StoryFixture::TearDown();
    }
};

}  // namespace

TEST_F(AudioLaboratoryTest, TheLaboratoryRestartsItsLocationsMusicAndAmbienceEvenWhenTheyPlay) {
    startStory(harbourWithSound());
    // The loaded case shows the map first.
    ASSERT_TRUE(lastAnnounced);
    // Lets the map's change finish before the test enters the laboratory.
    lastAnnounced->suspender()->release();
    screen->dispatchScreenReady();
    const auto pier = location("pier");
    ASSERT_NE(pier, nullptr);
    // The same music the pier names, so the stop and play expected below show a restart and not a
    // change of tune.
    player->startPlayMusic("music/harbour.mp3");
    device->calls.clear();
    enter(LocationType::LABORATORY, ScreenData(pier));
    ASSERT_EQ(&screen->locationType(), &LocationType::LABORATORY);
    // Sent after the location has changed, so the controller finds the laboratory as the current
    // screen.
    in.getInstance<NtfApplicationScreenChanged>()->dispatch(std::make_shared<soundtest::AnyScreen>());
    // The calls were cleared just before entering, so these three are all: the music stops and
    // fades in again, then the ambience starts without a fade.
    EXPECT_EQ(device->calls, (Strings{"stop app-storage:/music/harbour.mp3",
                                      "play app-storage:/music/harbour.mp3 on MUSIC from 80 fading in",
                                      "play app-storage:/ambient/waves.mp3 on EMBIENT from 80"}));
    EXPECT_EQ(controller->recordedEmbient(), "ambient/waves.mp3");
}
