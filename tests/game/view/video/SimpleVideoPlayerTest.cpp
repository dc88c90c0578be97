/*
 * Plays small generated films through SimpleVideoPlayer and checks how a video starts, is skipped,
 * shows subtitles, sounds and ends. A test writes its film into the test's own storage, start()
 * injects and registers the player, and step() and tap() then move a hand-driven clock, the loop
 * and the display list. Results are read from the player, the stage, the completion callback and
 * the captured log lines. A film must be on disk before start(), because registering the player
 * opens it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "VideoBuilder.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/MarathonController.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfInitUserProfile.h"
#include "game/notify/NtfReadyPlayOffline.h"
#include "game/notify/NtfScreenResized.h"
#include "game/view/utils/ControlFixture.h"
#include "game/view/utils/ViewPortRoot.h"
#include "game/view/video/SimpleVideoPlayer.h"
#include "game/view/video/VideoControlMediator.h"
#include "game/view/video/VideoControlView.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayList.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/video/VideoPlayerControl.h"
#include "support/ContentDir.h"
#include "support/DeliveredItems.h"

using namespace game;

namespace {

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// opened right after. Binary mode keeps film bytes unchanged.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A started game's stage with the overlay's pack, the English texts of three subtitles,
// the sounds on a null device and the daily chain; the films are drawn small.
struct SimpleVideoPlayerTest : controltest::ControlFixture {
    std::unique_ptr<test::ViewPortRoot> root;
    std::shared_ptr<AudioPlayer> audio = std::make_shared<AudioPlayer>();
    std::shared_ptr<MarathonController> marathon = std::make_shared<MarathonController>();
    std::shared_ptr<LocalizationController> texts;
    testsupport::DeliveredItems delivered;
    std::shared_ptr<SimpleVideoPlayer> player;
    int callbacks = 0;
    // watched() as it stood when the callback ran, which is what a caller would see.
    bool watchedInCallback = false;
    std::vector<std::string> logged;

    void SetUp() override {
        ControlFixture::SetUp();
        std::ifstream pack(testsupport::contentDir() + "/ui/common/x1/control_video.json");
        installPack("common/x1/control_video.zip", controltest::json::parse(pack));
        // The display list is a member of the fixture; the empty deleter keeps the shared pointer
        // from destroying it.
        in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
            &display, [](platform::display::DisplayList*) {}));
        if (!in.hasMapping<NtfScreenResized>()) in.map<NtfScreenResized>().asSingleton();
        in.unmap<ScreenSize>();
        in.map<ScreenSize>().asSingleton();
        in.map<AudioPlayer>().toValue(audio);
        in.map<MarathonController>().toValue(marathon);
        mediators->map<VideoControlView>().toMediator<VideoControlMediator>();
        root = std::make_unique<test::ViewPortRoot>(1334, 750);
        // Comes after the root, since the application it starts installs folders of its own. From
        // here app-storage:/ is dir/storage, where the tests put their films and texts.
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
        in.getInstance<ScreenSize>()->resize(1334, 750);
        display.start();

        if (!in.hasMapping<NtfReadyPlayOffline>()) in.map<NtfReadyPlayOffline>().asSingleton();
        if (!in.hasMapping<platform::core::Random>())
            in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(5));
        // The language state belongs to the class, not to an object, so it is cleared before and
        // after each test. The language must be set before the controller registers and loads its
        // texts.
        LocalizationController::resetClassState();
        LocalizationController::currentLanguage("en");
        writeFile(dir / "storage/localization/en/project.txt",
                  "@subtitles\n#intro\nfirst:The first line\nsecond:The second line\nthird:The third line\n");
        texts = std::make_shared<LocalizationController>();
        texts->inject(in);
        texts->register_();
        ASSERT_TRUE(until([&] { return texts->loaded(); }));
        // Installed last, so that the lines of the set-up are not counted.
        platform::core::Log::setSink(
            [this](platform::core::LogLevel, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture and has to go before it.
        platform::core::Log::setSink({});
        // A player still running is removed while its stage and loop exist; one that is ending has
        // already begun its own clean-up.
        if (player && !player->ending()) player->remove();
        player.reset();
        texts.reset();
        LocalizationController::resetClassState();
        root.reset();
        ControlFixture::TearDown();
    }

    // The intro's subtitle track in the common project data.
    void subtitles(const controltest::json& lines) {
        // A list with one track named intro; the message of a line is a key under #intro in the
        // English texts.
        controltest::json project = {{"data", {{"subtitles", {{{"name", "intro"}, {"subItem", lines}}}}}}};
        const std::string text = project.dump();
        if (!in.hasMapping<NtfInitUserProfile>()) in.map<NtfInitUserProfile>().asSingleton();
        in.map<CommonAssets>().asSingleton();
        const auto common = in.getInstance<CommonAssets>();
        common->remove();
        // Handed over as an already delivered item, so no download has to run.
        common->resourcesComplete({{CommonAssets::PROJECT_ALIAS, delivered.make<RequestJsonResourceItem>(
                                                                     "app-storage:/common/_project.json",
                                                                     ResourceType::REQUEST_JSON, text)}});
        // A fatal assertion returns from this helper only; the calling test goes on.
        ASSERT_TRUE(common->ready()) << common->error();
    }
    void film(const std::string& file, int seconds, bool sound = false) {
        const auto bytes = content::VideoBuilder::build({{"width", 64},
                                                         {"height", 36},
                                                         {"fps", 25},
                                                         {"seconds", seconds},
                                                         {"title", "T"},
                                                         {"sound", sound ? "surf" : "none"},
                                                         {"soundChannels", 1}},
                                                        file);
        // The player finds this file as app-storage:/common/video/ plus the name.
        writeFile(dir / "storage/common/video" / file,
                  std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    void start(const std::string& name) {
        player = std::make_shared<SimpleVideoPlayer>(name);
        // Set before register_(), because a film that cannot be opened ends during start() and
        // would otherwise finish unheard. player is already assigned, so the callback can read it.
        player->completeCallback = [this] {
            ++callbacks;
            watchedInCallback = player->watched();
        };
        in.injectInto(player);
        player->register_();
        // After an immediate end there is no overlay. Otherwise the hint may come a little later,
        // and skipShown() needs it.
        if (player->overlay()) {
            ASSERT_TRUE(until([&] { return player->overlay()->btnSkip() != nullptr; }));
        }
    }
    // Game time at 60 frames a second: the loop's timers and the display list's juggler.
    void step(double ms) {
        // Whole frames: 250 ms are 15, 150 ms are 9, and zero or less runs none. The clock moves
        // first so that the loop's turn finds the timers that have fallen due.
        for (int frame = 0; frame < std::lround(ms * 60 / 1000); ++frame) {
            clock.advance(1000.0 / 60);
            loop->turn();
            display.advanceTime(1.0 / 60);
        }
    }
    // A tap in the middle of the screen, over two frames.
    void tap() {
        using Phase = platform::runtime::PointerEvent::Phase;
        display.handleInput(platform::runtime::PointerEvent{Phase::Down, 0, 667, 375});
        step(1000.0 / 60);
        display.handleInput(platform::runtime::PointerEvent{Phase::Up, 0, 667, 375});
        step(1000.0 / 60);
    }
    bool skipShown() const { return player->overlay() && player->overlay()->btnSkip()->visible(); }
    // Valid while the video plays; the ending drops the overlay.
    std::string subtitle() const { return player->overlay()->subtitles()->text(); }
    int linesWith(const std::string& part) const {
        int count = 0;
        // Matches any part of a line, so "video: ended" counts watched and unwatched endings
        // alike.
        for (const auto& line : logged) count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
};

}  // namespace

TEST_F(SimpleVideoPlayerTest, TheIntroIsRussianOnlyInARussianGameAndEveryOtherVideoEnglish) {
    struct Case {
        const char* language;
        const char* name;
        const char* file;
    };
    for (const Case& c : {Case{"fr", "intro", "app-storage:/common/video/intro_en.mp4"},
                          Case{"ru", "intro", "app-storage:/common/video/intro_ru.mp4"},
                          Case{"en", "intro", "app-storage:/common/video/intro_en.mp4"},
                          Case{"ru", "after_case", "app-storage:/common/video/after_case_en.mp4"}}) {
        SCOPED_TRACE(std::string(c.language) + " " + c.name);
        LocalizationController::currentLanguage(c.language);
        // The player is not registered, so no film has to exist; the name and the current language
        // decide. French falls back to English.
        EXPECT_EQ(SimpleVideoPlayer(c.name).file(), c.file);
    }
}

TEST_F(SimpleVideoPlayerTest, TheIntroPlaysFullScreenOverABlackBackAndClearsTheSounds) {
    film("intro_en.mp4", 2);
    audio->setCurrentEmbient("ambient/waves.mp3");
    start(SimpleVideoPlayer::INTRO);
    EXPECT_FALSE(audio->currentEmbient()) << "every channel cleared";
    EXPECT_TRUE(marathon->showedInThisSession()) << "the daily chain waits for the next run";
    platform::display::Stage& stage = display.stage();
    // Counted from the top, since the order matters: the film must cover the back, and the overlay
    // with the hint and the subtitles must cover the film.
    ASSERT_EQ(stage.getChildAt(stage.numChildren() - 1), player->overlay()) << "the overlay on top";
    ASSERT_EQ(stage.getChildAt(stage.numChildren() - 2), player->player());
    EXPECT_EQ(stage.getChildAt(stage.numChildren() - 3)->name(), "video_back");
    EXPECT_TRUE(player->player()->fullScreen());
    EXPECT_EQ(linesWith("video: opened app-storage:/common/video/intro_en.mp4 64x36 2.00 s"), 1);
    EXPECT_FALSE(skipShown());
    EXPECT_EQ(subtitle(), "");
    const auto device = std::dynamic_pointer_cast<platform::audio::NullAudioDevice>(audio->device());
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->streams().empty()) << "a silent film opens no sound";
}

TEST_F(SimpleVideoPlayerTest, TheCaseVideoKeepsTheMusicThatPlays) {
    film("after_case_en.mp4", 2);
    audio->setCurrentEmbient("ambient/waves.mp3");
    // The counterpart of the intro: neither the ambient sound nor the marathon flag is touched.
    start(SimpleVideoPlayer::AFTER_CASE);
    EXPECT_EQ(audio->currentEmbient(), "ambient/waves.mp3");
    EXPECT_FALSE(marathon->showedInThisSession());
}

TEST_F(SimpleVideoPlayerTest, TwoTapsSkipTheVideoOnlyAtTheirTimes) {
    struct Case {
        const char* what;
        double firstAt;         // ms after the start
        double secondAfter;     // ms after the first tap; < 0: none
        bool skipShownAtFirst;  // after the first tap
        bool ended;
    };
    const Case cases[] = {
        {"a tap before 200 ms is ignored", 150, -1, false, false},
        {"a tap after 200 ms shows the skip hint", 250, -1, true, false},
        {"a second tap within 200 ms is ignored", 250, 150, true, false},
        {"a second tap after 200 ms skips", 250, 250, true, true},
    };
    film("intro_en.mp4", 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        callbacks = 0;
        start(SimpleVideoPlayer::INTRO);
        // tap() itself takes two frames, 2000 / 60 ms, which are taken off so that it finishes at
        // the named time: for 250 ms, 13 frames of waiting and 2 of tapping.
        step(c.firstAt - 2000.0 / 60);
        tap();
        EXPECT_EQ(skipShown(), c.skipShownAtFirst);
        if (c.secondAfter >= 0) {
            step(c.secondAfter - 2000.0 / 60);
            tap();
        }
        EXPECT_EQ(player->ending(), c.ended);
        EXPECT_EQ(callbacks, c.ended ? 1 : 0);
        if (c.ended) {
            EXPECT_FALSE(watchedInCallback);
            EXPECT_EQ(player->overlay(), nullptr);
            EXPECT_EQ(player->player(), nullptr) << "the video is gone";
            EXPECT_EQ(display.stage().getChildByName("video_back"), nullptr);
            EXPECT_EQ(linesWith("video: ended intro watched=false"), 1);
        }
        // In three of the cases the video is still playing; left alone, its back, film and overlay
        // would stay on the stage for the next one.
        player->remove();
        player.reset();
        logged.clear();
    }
}

TEST_F(SimpleVideoPlayerTest, WithoutASecondTapTheSkipHintGoesAndTheNextTapIsAFirstOneAgain) {
    film("intro_en.mp4", 5);
    start(SimpleVideoPlayer::INTRO);
    step(300);
    tap();
    ASSERT_TRUE(skipShown());
    // The hint lasts 3000 ms from the first tap: about 2900 have passed after this step, about
    // 3050 after the next.
    step(2900);
    EXPECT_TRUE(skipShown());
    step(150);
    EXPECT_FALSE(skipShown()) << "3000 ms after the first tap";
    // Were the old tap still remembered, this one would skip the video.
    tap();
    EXPECT_TRUE(skipShown()) << "a first tap again";
    EXPECT_FALSE(player->ending());
    step(250);
    tap();
    EXPECT_TRUE(player->ending());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SimpleVideoPlayerTest, AVideoThatRunsToItsEndIsWatchedAndEndsOnce) {
    film("intro_en.mp4", 2);
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completion reported" : "the last half second reached");
        callbacks = 0;
        logged.clear();
        start(SimpleVideoPlayer::INTRO);
        if (complete) {
            // Reported by hand with no time passing, so the half-second rule cannot be what ends
            // it.
            player->player()->complete().dispatch();
        } else {
            // The film lasts 2 s, so its last half second begins at 1500 ms: 1400 is too early,
            // 1550 is inside.
            step(1400);
            EXPECT_FALSE(player->ending());
            step(150);
        }
        EXPECT_TRUE(player->ending());
        EXPECT_EQ(callbacks, 1);
        EXPECT_TRUE(watchedInCallback);
        EXPECT_EQ(linesWith("video: ended intro watched=true"), 1);
        // Nothing more comes of later events, taps or time.
        step(1000);
        tap();
        step(300);
        tap();
        // Removing an ended player must neither call back nor log a second ending.
        player->remove();
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(linesWith("video: ended"), 1);
        player.reset();
    }
}

TEST_F(SimpleVideoPlayerTest, SubtitlesShowOnePerTimeChangeInOrderEachForItsOwnTime) {
    // The time on screen is stop minus start: 0 s for the first line, 1 s for the other two.
    subtitles({{{"name", "a"}, {"startTime", 0.2}, {"stopTime", 0.2}, {"message", "first"}},
               {{"name", "b"}, {"startTime", 0.3}, {"stopTime", 1.3}, {"message", "second"}},
               {{"name", "c"}, {"startTime", 0.4}, {"stopTime", 1.4}, {"message", "third"}}});
    film("intro_en.mp4", 5);
    start(SimpleVideoPlayer::INTRO);
    // Dispatched by hand, so the player is told 0.5 s of 5 while the clock stands still.
    auto& times = player->player()->timeChange();
    // Three start times passed at once: one line a time change.
    times.dispatch(0.5, 5);
    EXPECT_EQ(subtitle(), "The first line");
    // The emptying waits for the loop, even when no time has to pass.
    loop->turn();
    EXPECT_EQ(subtitle(), "") << "a line whose stop is its start is emptied at once";
    times.dispatch(0.5, 5);
    EXPECT_EQ(subtitle(), "The second line");
    times.dispatch(0.5, 5);
    EXPECT_EQ(subtitle(), "The third line");
    times.dispatch(0.6, 5);
    EXPECT_EQ(subtitle(), "The third line") << "no line after the last";
    // The second is counted from the showing of the line, not by film time: shown at 0.5 with a
    // stop at 1.4, it would otherwise be gone after 900 ms.
    step(950);
    EXPECT_EQ(subtitle(), "The third line");
    step(100);
    EXPECT_EQ(subtitle(), "") << "one second after it was shown";
}

// The film's sound on a headless device on the game's loop: at the effects channel's
// volume, following it, and stopped when the ending begins, before the fade.
TEST_F(SimpleVideoPlayerTest, AFilmsSoundPlaysAtTheEffectsVolumeFollowsItAndStopsWhenTheEndingBegins) {
    const auto device = std::make_shared<platform::audio::NullAudioDevice>(loop.get());
    // SetUp has mapped an audio player made without this device and loop; it is replaced before
    // start(), which injects what is mapped by then.
    in.unmap<AudioPlayer>();
    audio = std::make_shared<AudioPlayer>(device, loop.get());
    in.map<AudioPlayer>().toValue(audio);
    audio->setVolumeImmediately(0.6, AudioChenals::EFFECTS);
    film("intro_en.mp4", 2, true);
    for (const bool skipped : {true, false}) {
        SCOPED_TRACE(skipped ? "two taps" : "the last half second");
        callbacks = 0;
        // The first round leaves the volume at 0.3.
        audio->setVolumeImmediately(0.6, AudioChenals::EFFECTS);
        start(SimpleVideoPlayer::INTRO);
        ASSERT_FALSE(device->streams().empty());
        // The newest stream is this round's film. The record is read after the stream has closed,
        // so the device must keep it.
        const platform::audio::NullAudioDevice::StreamRecord& sound = *device->streams().back();
        EXPECT_EQ(sound.name, "app-storage:/common/video/intro_en.mp4");
        EXPECT_EQ(sound.channel, "EFFECTS");
        EXPECT_EQ(sound.volumes.front(), 0.6);
        step(400);
        audio->setVolumeImmediately(0.3, AudioChenals::EFFECTS);
        step(100);
        EXPECT_EQ(sound.volumes.back(), 0.3) << "a change while it plays is followed";
        EXPECT_TRUE(sound.open);
        if (skipped) {
            tap();
            step(250);
            tap();
        } else {
            // 500 ms have passed, so this reaches 1550 ms, inside the last half second of the 2 s
            // film.
            step(1050);
        }
        ASSERT_TRUE(player->ending());
        EXPECT_FALSE(sound.open) << "stopped as the ending begins";
        // No more frames may be taken from the film while the ending runs on.
        const uint64_t given = sound.frames;
        step(1000);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(sound.frames, given);
        EXPECT_EQ(linesWith("audio: stream app-storage:/common/video/intro_en.mp4 stops"), 1);
        player.reset();
        logged.clear();
    }
    EXPECT_EQ(device->streams().size(), 2u) << "one stream a film";
}

// A missing or broken file ends at once, not watched, so that the caller goes on.
TEST_F(SimpleVideoPlayerTest, AVideoThatCannotBePlayedEndsAtOnceNotWatched) {
    // The missing file comes first, because the second round writes one into the same storage.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "broken data" : "missing file");
        callbacks = 0;
        logged.clear();
        if (present) writeFile(dir / "storage/common/video/intro_en.mp4", std::string(3000, '\x17'));
        start(SimpleVideoPlayer::INTRO);
        EXPECT_TRUE(player->ending());
        EXPECT_EQ(callbacks, 1);
        EXPECT_FALSE(watchedInCallback);
        EXPECT_EQ(linesWith("video: intro cannot be played: video app-storage:/common/video/intro_en.mp4"),
                  1);
        EXPECT_EQ(linesWith("video: ended intro watched=false"), 1);
        EXPECT_EQ(display.stage().getChildByName("video_back"), nullptr);
        EXPECT_EQ(display.stage().getChildByName("video_player"), nullptr);
        // Nothing may be left that time or a tap could still set off.
        step(500);
        tap();
        EXPECT_EQ(callbacks, 1);
        player.reset();
    }
}
