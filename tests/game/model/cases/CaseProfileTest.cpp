/*
 * Runs whole cases through the injected cases list and checks which quests start, what is
 * announced and in which order. A test starts the story, moves it on by finishing quests or by
 * writing quest states, then compares the running quests, the stored states and the list of told
 * events. Reading that list with `takeTold` also empties it, so each check covers only what
 * happened since the previous read. Case music goes through a player built over a recording
 * device, which lets the sound calls be compared as text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "game/model/cases/quest/tasks/QuestTaskState.h"
#include "game/model/screens/LocationType.h"
#include "game/model/sound/HeardDevice.h"
#include "platform/runtime/ApplicationFolders.h"

using namespace game;
using namespace storytest;

namespace {

struct CaseProfileTest : StoryFixture {
    // What reached the audio device.
    std::shared_ptr<soundtest::HeardDevice> device = std::make_shared<soundtest::HeardDevice>();
    // Must stay declared after `device`: members are initialised in declaration order, and the
    // player is built from the device.
    std::shared_ptr<AudioPlayer> player = std::make_shared<AudioPlayer>(device);

    void SetUp() override {
        StoryFixture::SetUp();
        // The newspaper theme is a file of the application folder.
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
        std::filesystem::create_directories(dir / "app/common/sounds/music_theme");
        for (const char* theme : {"NewspaperTheme", "MapTheme"})
            std::ofstream(dir / "app/common/sounds/music_theme" / (std::string(theme) + ".mp3")) << "tune";
        // Replaces the player that the base fixture mapped, so what the cases play ends up in
        // `device->calls`. This has to happen before a test starts the story.
        in.unmap<AudioPlayer>();
        in.map<AudioPlayer>().toValue(player);
        listen();
    }
    void TearDown() override {
        // The installed folders outlive the test object, so the defaults are put back; otherwise
        // later tests in the same process would look inside this test's directory.
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(platform::runtime::ApplicationFolders::defaultApplication(),
                                                  platform::runtime::ApplicationFolders::defaultStorage()));
        StoryFixture::TearDown();
    }
};

}  // namespace

TEST_F(CaseProfileTest, AFirstStartOpensTheFirstCaseAndStartsOnlyItsFirstQuest) {
    startStory();
    EXPECT_EQ(current()->name(), "case_1");
    EXPECT_EQ(runningNames(), Strings{"1.1"});
    // The order is part of the check: the location opens first, then the quest starts, and the
    // case counts as loaded last.
    EXPECT_EQ(takeTold(), (Strings{"open pier", "started 1.1", "loaded case_1"}));
    EXPECT_EQ(caseState("case_1"), "active");
    EXPECT_EQ(caseState("case_2"), "active") << "an untouched case became active when the profile was ready";
    EXPECT_EQ(questState("case_1", "1.1"), "in_progress");
    EXPECT_EQ(questState("case_1", "1.2"), "<none>");
    EXPECT_FALSE(ServerAPI::playerReady()) << "the cases only listen to the ready signal";

    const auto profile = current();
    const auto q11 = profile->questAssetList()->getQuest("1.1");
    const auto t1 = q11->tasks()->getTask("t1");
    // States are shared constants, so the addresses are compared and not just equal values.
    EXPECT_EQ(&profile->getTaskState(*q11, t1), &QuestTaskState::IN_PROGRESS);
    EXPECT_EQ(profile->getQuestFromTask(t1), q11);
    EXPECT_FALSE(profile->allTasksCompleted(*q11));
    EXPECT_EQ(profile->tasks().size(), 2u);
    EXPECT_EQ(profile->allActiveTasks().size(), 2u) << "the side quests add none yet";
    const auto q12 = profile->questAssetList()->getQuest("1.2");
    // Quest 1.2 has a task named t1 too. Its state differs from that of 1.1's t1, which shows that
    // the lookup goes by quest and task together.
    EXPECT_EQ(&profile->getTaskState(*q12, q12->tasks()->getTask("t1")), &QuestTaskState::NOT_EXISTS);
}

TEST_F(CaseProfileTest, AQuestDoneBeforeTheGameStoppedLetsTheNextOnesStartAtTheNextStart) {
    start();
    // The game stopped between the completion of 1.1 and the start of 1.2.
    setQuestState("case_1", "1.1", "completed");
    Strings logged;
    platform::core::Log::setSink([&](platform::core::LogLevel, const std::string& line) {
        if (line.find("never starts") != std::string::npos) logged.push_back(line);
    });
    deliver("case_1", HARBOUR);
    deliver("case_2", OBSERVATORY);
    ready();
    // The sink writes to the local `logged`, so it is taken off before that goes out of scope.
    platform::core::Log::setSink(nullptr);

    EXPECT_EQ(runningNames(), (Strings{"1.2", "1.3"})) << "1.3 waits for 1.1, so it runs beside 1.2";
    EXPECT_EQ(logged,
              Strings{"CaseProfile case_1: quest 1.9 waits for 7.7, which is no quest of the case; it never "
                      "starts"});
    EXPECT_TRUE(items()->isLocked("captain_log")) << "a completed quest's locks are applied again";
    EXPECT_FALSE(items()->isLocked("pier_key"));
}

// The quests form a fork: 1.1 unlocks 1.2 and 1.3, and 1.2 unlocks 1.4. Finishing 1.4 completes
// the case while 1.3 is still running.
TEST_F(CaseProfileTest, CompletingAQuestStartsWhatItUnlocksAndTheLastQuestCompletesTheCaseBesideABranch) {
    startStory();
    finish("1.1");
    EXPECT_EQ(runningNames(), (Strings{"1.2", "1.3"}));
    EXPECT_EQ(activeLocations(), (Strings{"pier", "warehouse"}));
    takeTold();

    finish("1.2");
    EXPECT_EQ(runningNames(), (Strings{"1.3", "1.4"}));
    EXPECT_EQ(activeLocations(), (Strings{"pier", "warehouse", "lighthouse"}));
    // The map theme is started so that the case's completion has something to stop. The recorded
    // calls are cleared afterwards, which leaves just the stop and the new music for the
    // comparison below.
    player->startPlayMusic(AudioPlayer::MAP_THEME);
    device->calls.clear();
    takeTold();

    finish("1.4");
    EXPECT_EQ(caseState("case_1"), "completed");
    EXPECT_EQ(takeTold(), (Strings{"quest completed 1.4", "completed case_1"}));
    EXPECT_EQ(device->calls, (Strings{std::string("stop ") + AudioPlayer::MAP_THEME,
                                      "play " + CaseProfile::CASE_DONE_MUSIC + " on MUSIC from 80"}));
    EXPECT_EQ(runningNames(), Strings{"1.3"}) << "the branch stays";
    // The case is complete with its last quest: the branch's completion starts nothing.
    finish("1.3");
    EXPECT_TRUE(runningNames().empty());
}

TEST_F(CaseProfileTest, ACaseWithoutItsDataAsksForTheDeferredPacksAndAFinishedCaseStartsNothing) {
    start();
    // The empty delivery leaves case_1 without a project. It still becomes the current case, but
    // it asks for the deferred assets and has no active quest, so `getQuest` gives null.
    deliver("case_1", "");
    deliver("case_2", OBSERVATORY);
    ready();
    EXPECT_EQ(current()->name(), "case_1");
    EXPECT_EQ(takeTold(), Strings{"deferred assets"});
    EXPECT_TRUE(current()->getActiveQuests().empty());
    EXPECT_EQ(current()->getQuest(), nullptr);

    // A case whose last quest is completed is loaded at once.
    const auto caseItem = std::make_shared<CaseItem>(caseNamed("case_2")->caseAsset());
    in.injectInto(caseItem);
    // This second profile of case_2 is driven by hand, outside the cases list: it is injected,
    // given its project resource, registered and then started. The completed state of 2.1 is
    // written before the registration, so the profile meets a finished last quest and reports only
    // that it is loaded.
    const auto finished =
        std::make_shared<CaseProfile>(caseItem, std::make_shared<PlayerReadyLatch>(), nullptr);
    in.injectInto(finished);
    const auto item = delivered.make<RequestJsonResourceItem>(
        "app-storage:/observatory/_project.json", ResourceType::REQUEST_JSON, std::string(OBSERVATORY));
    finished->resourcesComplete({{CaseProfile::PROJECT, item}});
    setQuestState("case_2", "2.1", "completed");
    in.getInstance<ActorInjector>()->registerActor(finished);
    finished->startCase();
    EXPECT_EQ(takeTold(), Strings{"loaded case_2"});
    EXPECT_TRUE(finished->getActiveQuests().empty());
}

TEST_F(CaseProfileTest, AfterTheCaseChangeTheNextCaseRunsAndItsLocationsOpen) {
    startStory();
    finish("1.1");
    finish("1.2");
    finish("1.4");
    const auto done = current();
    takeTold();
    // Another profile than the current one changes nothing.
    in.getInstance<NtfReadyChangeCase>()->dispatch(caseNamed("case_2"));
    EXPECT_EQ(current(), done);

    in.getInstance<NtfReadyChangeCase>()->dispatch(done);
    EXPECT_EQ(current()->name(), "case_2");
    EXPECT_EQ(cases()->currentCase(), current());
    EXPECT_EQ(runningNames(), Strings{"2.1"});
    // All of case_2's opening is told within the dispatch: first both locations, then the quest,
    // then the loaded case.
    EXPECT_EQ(takeTold(), (Strings{"open dome", "open garden", "started 2.1", "loaded case_2"}))
        << "a location whose trigger names an earlier quest opens with the next quest started";
    EXPECT_EQ(caseState("case_2"), "active");

    // The last case ends: no case is active any more, and the finished one stays current.
    finish("2.1");
    // No case follows case_2, so the signal finds nothing to switch to.
    in.getInstance<NtfReadyChangeCase>()->dispatch(current());
    EXPECT_EQ(current()->name(), "case_2");
}
