/*
 * Checks that a run installs its own process-wide state and puts back what it found, whether it
 * ends normally or by an exception. ProcessState takes a snapshot when constructed, and each test
 * compares one taken beforehand with a new one taken after the run. The first test drives RunScope
 * directly, the second goes through Launcher.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "game/APIDataBase/ServerSettings.h"
#include "game/application/Launcher.h"
#include "game/application/RunScope.h"
#include "game/model/text/Formatter.h"
#include "game/view/FaderEffector.h"
#include "platform/core/Clock.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/LaunchParameters.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/TempDir.h"

using namespace game;
using platform::runtime::ApplicationFolders;
using platform::runtime::LaunchParameters;
using platform::runtime::LocalStoreRegistry;
using platform::runtime::RuntimeInfo;

namespace {

// The process-wide state as a run finds it and must leave it.
struct ProcessState {
    // The initialisers read the live state, so a default-constructed object records the moment it
    // was made.
    std::filesystem::path storage = ApplicationFolders::current().storage();
    LaunchParameters::Table parameters = LaunchParameters::get();
    std::map<std::string, std::string> servers = ServerSettings::current().servers();
    bool stores = LocalStoreRegistry::hasCurrent();
    std::string language = RuntimeInfo::instance().language();
    // Only the address is compared, never followed, so it does not matter whether that clock still
    // exists.
    const platform::core::Clock* formatterClock = Formatter::clock();

    void expectSame(const ProcessState& other) const {
        EXPECT_EQ(storage, other.storage);
        EXPECT_EQ(parameters, other.parameters);
        EXPECT_EQ(servers, other.servers);
        EXPECT_EQ(stores, other.stores);
        EXPECT_EQ(language, other.language);
        EXPECT_EQ(formatterClock, other.formatterClock);
    }
};

const std::string CLOSED_PORT = "http://127.0.0.1:9";

LaunchOptions headlessRun(const testsupport::TempDir& folder, const std::string& name) {
    LaunchOptions options;
    options.headless = true;
    options.frames = 5;
    options.appDir = folder / "app";
    // The name picks the storage folder and the "run" parameter, while the app folder is common to
    // all runs.
    options.storageDir = folder / name;
    options.language = "fr_FR";
    options.parameters = {{"social_network", "offline"}, {"run", name}};
    options.servers = ServerSettings::fromOptions(
        {"fb_production=" + CLOSED_PORT, "ru_production=" + CLOSED_PORT}, CLOSED_PORT);
    return options;
}

}  // namespace

TEST(RunScope, InstallsTheRunsStateAndPutsBackWhatItFoundByAnErrorToo) {
    testsupport::TempDir folder;
    // Has to be taken before the scope exists, or it would record the run's own state.
    const ProcessState before;
    platform::core::VirtualClock clock;
    // Declared outside the try block because the listener holds a reference to it and could still
    // be called after the scope has gone.
    int leftOver = 0;
    try {
        RunScope scope(RunScope::Settings{folder / "app",
                                          folder / "storage",
                                          {{"run", "1"}},
                                          ServerSettings::fromOptions({"fb_production=" + CLOSED_PORT}),
                                          "de_DE"},
                       clock);
        EXPECT_EQ(ApplicationFolders::current().storage(), folder / "storage");
        EXPECT_TRUE(std::filesystem::is_directory(folder / "storage")) << "seeded";
        EXPECT_EQ(LaunchParameters::get().at("run"), "1");
        EXPECT_EQ(ServerSettings::current().serverUrl(ServerSettings::FB_PRODUCTION), CLOSED_PORT);
        ASSERT_TRUE(LocalStoreRegistry::hasCurrent());
        EXPECT_EQ(&LocalStoreRegistry::current(), &scope.stores());
        // The region is dropped: "de_DE" in the settings reads back as "de".
        EXPECT_EQ(RuntimeInfo::instance().language(), "de");
        EXPECT_EQ(Formatter::clock(), &clock);
        scope.stores().open("kept")->set("key", platform::core::Value(7.0));
        FaderEffector::fadeCompleteSignal().add([&] { ++leftOver; });
        // Leaving the block by an exception destroys the scope during unwinding, so the restoring
        // has to happen in its destructor.
        throw std::runtime_error("the run fails");
    } catch (const std::runtime_error&) {
    }
    before.expectSame(ProcessState());
    // A listener that had survived the scope would run now and raise leftOver to 1.
    FaderEffector::fadeCompleteSignal().dispatch();
    EXPECT_EQ(leftOver, 0) << "the fader's listeners went with the run";
    // The stores were flushed as the scope went.
    LocalStoreRegistry reopened(folder / "storage", clock);
    // Read through a second registry on the same folder, so the 7.0 must have reached the disk.
    EXPECT_EQ(reopened.open("kept")->get("key").toNumber(), 7.0);
}

TEST(RunScope, TwoRunsInOneProcessEachStartFromTheStateBeforeThem) {
    testsupport::TempDir folder;
    const ProcessState before;
    for (const char* name : {"first", "second"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Launcher(headlessRun(folder, name)).run(), 0);
        // Checked inside the loop, so the first run is shown to leave nothing behind before the
        // second starts.
        before.expectSame(ProcessState());
        EXPECT_TRUE(std::filesystem::exists(folder / name / "native-events.jsonl"))
            << "each run its own storage";
    }

    // A run that fails (a script that is not there) leaves the same state behind.
    LaunchOptions failing = headlessRun(folder, "failing");
    failing.script = (folder / "no-such-script.txt").string();
    // The error passes out of run() to the caller, and the state must be restored on that path
    // too.
    EXPECT_ANY_THROW(Launcher(failing).run());
    before.expectSame(ProcessState());
}
