/*
 * Checks how the two URL schemes map to folders, how the storage folder is made and how files in
 * it are listed. The fixture installs folders inside a temporary directory as the current ones,
 * and the tests and the finder reach them through that shared setting. A search only queues work:
 * its handler runs in a later turn of the event loop, so each test has to turn the loop before it
 * looks at the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/FileFinder.h"
#include "support/TempDir.h"

using namespace platform;
using runtime::ApplicationFolders;
namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

struct FoldersFixture : ::testing::Test {
    testsupport::TempDir dir;
    // Members are initialised in the order they are declared, so dir has to stay above the two
    // paths built from it.
    fs::path app = dir / "app";
    fs::path storage = dir / "storage";
    void SetUp() override { ApplicationFolders::install(ApplicationFolders(app, storage)); }
};

}  // namespace

TEST_F(FoldersFixture, ResolvesOnlyTheTwoSchemes) {
    const auto& folders = ApplicationFolders::current();
    EXPECT_EQ(folders.resolve("app:/common/x.zip"), app / "common/x.zip");
    EXPECT_EQ(folders.resolve("app-storage:/localization/en"), storage / "localization/en");
    EXPECT_EQ(folders.resolve("https://assets.example/x"), std::nullopt);
    EXPECT_EQ(folders.resolve("localization/en/a.txt"), std::nullopt);
}

TEST_F(FoldersFixture, TheStorageFolderIsCreatedPrivatelyAndNothingIsCopiedIntoIt) {
    // A storage folder inside the application folder must not seed the real one.
    write(app / "storage/localization/en/a.txt", "built");
    ApplicationFolders::current().createStorage();
    EXPECT_FALSE(fs::exists(storage / "localization"));
    EXPECT_TRUE(fs::is_directory(storage));
    // It holds the device account's secret: only its owner may enter it.
    EXPECT_EQ(fs::status(storage).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(FoldersFixture, FinderListsByExtensionInAnyCaseOnALaterTurn) {
    // Only two of the four match: the extension counts in any case and subfolders are searched.
    // en.txt lies beside the folder en, not in it.
    write(storage / "localization/en/a.txt", "");
    write(storage / "localization/en/sub/b.TXT", "");
    write(storage / "localization/en/c.json", "");
    write(storage / "localization/en.txt", "");
    core::VirtualClock clock;
    runtime::EventLoop loop(clock);
    runtime::FileFinder finder(loop);
    std::vector<std::string> found;
    bool done = false;
    finder.find("app-storage:/localization/en", "txt", [&](const std::vector<std::string>& urls) {
        found = urls;
        done = true;
    });
    EXPECT_FALSE(done);
    loop.turn();
    ASSERT_TRUE(done);
    // Sorted first, so the check does not depend on the order of the listing.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"app-storage:/localization/en/a.txt",
                                               "app-storage:/localization/en/sub/b.TXT"}));
}

TEST_F(FoldersFixture, FinderGivesAnEmptyListingForAMissingFolderAndNothingOnceGone) {
    core::VirtualClock clock;
    runtime::EventLoop loop(clock);
    // The marker tells a call with an empty list from no call at all.
    std::vector<std::string> found{"untouched"};
    {
        runtime::FileFinder finder(loop);
        finder.find("app-storage:/localization/xx", "txt",
                    [&](const std::vector<std::string>& urls) { found = urls; });
        loop.turn();
        EXPECT_TRUE(found.empty());
        found = {"untouched"};
        // This search is still queued when the block ends and destroys the finder.
        finder.find("app-storage:/localization/xx", "txt",
                    [&](const std::vector<std::string>& urls) { found = urls; });
    }
    loop.turn();
    EXPECT_EQ(found, std::vector<std::string>{"untouched"}) << "a destroyed finder calls nobody";
}
