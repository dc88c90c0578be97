/*
 * Checks reading and writing files through the event loop, and which relative paths may be joined
 * to a root folder. Opening or writing only queues the work; a turn of the loop does it and calls
 * the handlers, which add a line to a shared list of events. Comparing that list checks the order,
 * number and arguments of the calls together. The path checks need neither the loop nor the
 * fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/runtime/AsyncFileReader.h"
#include "platform/runtime/AsyncFileWriter.h"
#include "platform/runtime/ContainedPath.h"
#include "platform/runtime/EventLoop.h"
#include "support/TempDir.h"

using namespace platform::runtime;
namespace fs = std::filesystem;

namespace {

struct AsyncFileFixture : ::testing::Test {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    // Built from clock, so it has to be declared after it.
    EventLoop loop{clock};
    std::vector<std::string> events;

    // The handlers keep a pointer to the fixture and write into its events, so they must not run
    // after it is gone.
    AsyncFileReader::Handlers readHandlers() {
        return {[this](uint64_t loaded, uint64_t total) {
                    events.push_back("progress " + std::to_string(loaded) + "/" + std::to_string(total));
                },
                [this](std::vector<uint8_t> bytes) {
                    events.push_back("complete " + std::string(bytes.begin(), bytes.end()));
                },
                [this](const std::string& message) { events.push_back("error " + message); }};
    }
    AsyncFileWriter::Handlers writeHandlers() {
        return {[this](uint64_t written, uint64_t total) {
                    events.push_back("progress " + std::to_string(written) + "/" + std::to_string(total));
                },
                [this] { events.push_back("closed"); },
                [this](const std::string& message) { events.push_back("error " + message); }};
    }
    // A file that cannot be opened reads as an empty string.
    static std::string contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(AsyncFileFixture, AReadEndsOnALaterTurnWithTheWholeFileOrAnError) {
    std::ofstream(dir / "a.txt", std::ios::binary) << "hello";
    std::ofstream(dir / "empty.txt", std::ios::binary);
    AsyncFileReader reader(loop);
    reader.open(dir / "a.txt", readHandlers());
    EXPECT_TRUE(events.empty()) << "nothing may run inside open";
    loop.turn();
    EXPECT_EQ(events, (std::vector<std::string>{"progress 5/5", "complete hello"}));

    events.clear();
    // An empty file is no error: it still reports progress, 0/0, and completes with no bytes,
    // which leaves the space at the end of "complete ".
    reader.open(dir / "empty.txt", readHandlers());
    loop.turn();
    EXPECT_EQ(events, (std::vector<std::string>{"progress 0/0", "complete "}));

    // A missing file and a folder both fail with a single event: no progress comes before the
    // error.
    for (const fs::path& bad : {dir / "missing.txt", dir.path()}) {
        events.clear();
        reader.open(bad, readHandlers());
        loop.turn();
        ASSERT_EQ(events.size(), 1u) << bad;
        // rfind with position 0 matches only at the start, so this tests the prefix.
        EXPECT_EQ(events[0].rfind("error cannot ", 0), 0u) << events[0];
        EXPECT_NE(events[0].find(bad.string()), std::string::npos) << events[0];
    }
}

TEST_F(AsyncFileFixture, ClosingOrDestroyingDropsWhatHasNotRun) {
    std::ofstream(dir / "a.txt") << "x";
    AsyncFileReader reader(loop);
    reader.open(dir / "a.txt", readHandlers());
    reader.close();
    {
        // The reader and the writer are both destroyed at the end of this block, before the loop
        // turns, with their work still queued.
        AsyncFileReader gone(loop);
        gone.open(dir / "a.txt", readHandlers());
        AsyncFileWriter writer(loop);
        writer.write(dir / "b.txt", std::make_shared<const std::vector<uint8_t>>(1, 'y'), writeHandlers());
    }
    loop.turn();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(fs::exists(dir / "b.txt"));
}

TEST_F(AsyncFileFixture, AWriteCreatesItsFoldersAndReplacesTheFileWhole) {
    // Neither packs nor case_1 exists yet.
    const fs::path file = dir / "packs" / "case_1" / "a.bin";
    AsyncFileWriter writer(loop);
    writer.write(file, std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'n', 'e', 'w'}),
                 writeHandlers());
    EXPECT_TRUE(events.empty());
    loop.turn();
    EXPECT_EQ(events, (std::vector<std::string>{"progress 3/3", "closed"}));
    EXPECT_EQ(contents(file), "new");

    // A folder where the file should be: the write fails and nothing else is left behind.
    events.clear();
    fs::create_directories(dir / "taken");
    writer.write(dir / "taken", std::make_shared<const std::vector<uint8_t>>(2, 'z'), writeHandlers());
    loop.turn();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("error cannot write ", 0), 0u) << events[0];
    // Just packs and taken: a temporary file left beside the target would make it three.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(ContainedPath, RefusesEverythingButPlainSegmentsInsideTheRoot) {
    testsupport::TempDir dir;
    fs::create_directories(dir / "root" / "in");
    fs::create_directories(dir / "outside");
    fs::create_directory_symlink(dir / "outside", dir / "root" / "out");
    // Both links are folders under the root. alias leads back inside and is accepted; out leads
    // outside and is refused, with or without a name after it.
    fs::create_directory_symlink(dir / "root" / "in", dir / "root" / "alias");
    const fs::path root = dir / "root";

    // None of the files named here exists, so resolving does not need the target to be there.
    for (const char* good : {"a", "in/b.txt", "alias/c", "new/deep/file.zip", "folder/"})
        EXPECT_EQ(ContainedPath::resolve(root, good), root / good) << good;

    // The length keeps the NUL byte in the string; without it the text would end at "a", which is
    // a good path.
    const std::string nul("a\0b", 3);
    for (const std::string& bad :
         {std::string(), std::string("../a"), std::string("/a"), std::string("a\\b"), std::string("a/./b"),
          std::string("a//b"), std::string("C:a"), nul, std::string("a\nb"), std::string("in/.."),
          std::string("out/x"), std::string("out")}) {
        EXPECT_THROW(ContainedPath::resolve(root, bad), platform::core::Error) << bad;
    }
    // The refusal text quotes the segment at fault.
    EXPECT_NE(ContainedPath::refusal("../a").find("\"..\""), std::string::npos);
}

}  // namespace
