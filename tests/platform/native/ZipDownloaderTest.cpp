/*
 * Runs a ZipDownloader against a local HTTP server and checks the events it sends and the files it
 * leaves under a temporary storage folder. The fixture registers routes for good, hostile and
 * broken archives, and its handlers append what they hear to one shared list. A test starts a
 * download, turns the event loop until ended() sees a closing event in that list, and then looks
 * at the disk. Since ended() reads only the last entry, a test that starts again after a wait
 * empties the list first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/native/ZipDownloader.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/RuntimeInfo.h"
#include "platform/runtime/TestHttpServer.h"
#include "platform/runtime/WebClient.h"
#include "support/TempDir.h"
#include "support/TurnUntil.h"
#include "support/ZipBytes.h"

using platform::native::ZipDownloader;
namespace fs = std::filesystem;

namespace {

// A zip whose members each declare `declared` bytes (ZIP64 sizes) while holding an empty
// deflate stream: what a crafted pack can claim without sending the bytes.
std::string declaringZip(const std::vector<std::string>& names, uint64_t declared) {
    // `out` takes the local headers with their data and `directory` the central records. They are
    // built in step and joined at the end, because the central directory follows the members.
    std::string out, directory;
    // Writes the low `bytes` bytes of a value, lowest first, as ZIP wants: 0x04034b50 in 4 bytes
    // comes out as 50 4b 03 04.
    const auto put = [](std::string& to, uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) to.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    // The length is given because the second byte is zero and would end a C string. The two bytes
    // are one final deflate block that holds only its end mark.
    const std::string data("\x03\x00", 2);
    for (const std::string& name : names) {
        // Noted before the header is written, as the central record must point at the header's
        // first byte.
        const auto offset = out.size();
        put(out, 0x04034b50, 4);
        put(out, 45, 2);
        put(out, 0, 2);
        put(out, 8, 2);  // deflated
        put(out, 0, 4);  // time and date
        put(out, 0, 4);  // crc
        // All ones in a 32-bit size send the reader to the ZIP64 field for the real one.
        put(out, 0xffffffff, 4);
        put(out, 0xffffffff, 4);
        put(out, name.size(), 2);
        // Length of the ZIP64 field: 2 for its tag, 2 for its own length and 8 for each of the two
        // sizes.
        put(out, 20, 2);
        out += name;
        put(out, 1, 2);  // the ZIP64 field, both sizes in a local header
        put(out, 16, 2);
        put(out, declared, 8);
        put(out, data.size(), 8);
        out += data;

        put(directory, 0x02014b50, 4);
        put(directory, 45, 2);
        put(directory, 45, 2);
        put(directory, 0, 2);
        put(directory, 8, 2);
        put(directory, 0, 4);
        put(directory, 0, 4);
        // The packed size fits here and is given plainly, so only the unpacked size goes to the
        // ZIP64 field: 2 + 2 + 8 makes the 12 below.
        put(directory, data.size(), 4);
        put(directory, 0xffffffff, 4);
        put(directory, name.size(), 2);
        put(directory, 12, 2);
        put(directory, 0, 2);  // comment
        put(directory, 0, 2);  // disk
        put(directory, 0, 2);  // internal attributes
        put(directory, 0, 4);  // external attributes
        put(directory, offset, 4);
        directory += name;
        put(directory, 1, 2);
        put(directory, 8, 2);
        put(directory, declared, 8);
    }
    // Taken before the directory is appended, so that it is the directory's own offset.
    const auto start = out.size();
    out += directory;
    put(out, 0x06054b50, 4);
    put(out, 0, 4);
    put(out, names.size(), 2);
    put(out, names.size(), 2);
    put(out, directory.size(), 4);
    put(out, start, 4);
    put(out, 0, 2);
    return out;
}

// Members are built in the order they are declared: the loop needs the clock, the web client and
// the downloader need the loop, and `root` needs `dir`.
struct ZipDownloaderFixture : ::testing::Test {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::runtime::WebClient web{loop};
    TestHttpServer server;
    ZipDownloader downloader{loop, web};
    std::vector<std::string> events;
    fs::path root = dir / "storage";

    void SetUp() override {
        server.server.Get("/pack.zip", [](const httplib::Request&, httplib::Response& res) {
            const auto bytes =
                testsupport::zipBytes({{"library.json", "{}"}, {"img/", ""}, {"img/a.png", "png"}});
            res.set_content(std::string(bytes.begin(), bytes.end()), "application/zip");
        });
        server.server.Get("/evil.zip", [](const httplib::Request&, httplib::Response& res) {
            // The harmless member comes first, so unpacking member by member up to the bad name
            // would leave ok.txt behind for packFiles() to find.
            const auto bytes = testsupport::zipBytes({{"ok.txt", "x"}, {"../x", "escaped"}});
            res.set_content(std::string(bytes.begin(), bytes.end()), "application/zip");
        });
        // Four members of 2^62 bytes: a sum in 64 bits comes round to 0.
        server.server.Get("/huge.zip", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(declaringZip({"a", "b", "c", "d"}, uint64_t{1} << 62), "application/zip");
        });
        server.server.Get("/broken.zip", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("not a zip", "application/zip");
        });
        server.server.Get("/drop.zip", [](const httplib::Request&, httplib::Response& res) {
            // Promises more than it sends, then the connection goes.
            res.set_header("Content-Length", "1000");
            res.set_content_provider(1000, "application/zip",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
        });
        server.start();
        fs::create_directories(root);
        EXPECT_TRUE(downloader.initialise(false));
        downloader.setRootFolder(root);
        // One handler body serves the four codes. `code` is captured by value, so each handler
        // logs its own name; only progress adds its level, cut to a whole percentage: 1.0 gives
        // "download_progress 100".
        for (const char* code : {ZipDownloader::DOWNLOAD_PROGRESS, ZipDownloader::DOWNLOAD_COMPLETE,
                                 ZipDownloader::COMPLETE, ZipDownloader::DOWNLOAD_ERROR})
            downloader.subscribe(code, [this, code](double level) {
                events.push_back(std::string(code) +
                                 (std::string(code) == ZipDownloader::DOWNLOAD_PROGRESS
                                      ? " " + std::to_string(static_cast<int>(level * 100))
                                      : ""));
            });
    }

    // Progress and download_complete do not count as an end, since another event still follows
    // them. The empty check comes first because back() must not be called on an empty vector.
    bool ended() const {
        return !events.empty() &&
               (events.back() == ZipDownloader::COMPLETE || events.back() == ZipDownloader::DOWNLOAD_ERROR);
    }
    // Everything under the root but the downloader's own folder.
    std::vector<std::string> packFiles() const {
        // The walk starts at the temporary directory, one level above storage, so a member that
        // climbed out with ../ is listed too. Storage itself is an entry, which is why an
        // untouched disk gives {"storage"}. Directory order is unspecified, hence the sort.
        std::vector<std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
            if (entry.path().string().find(ZipDownloader::DOWNLOADS_FOLDER) == std::string::npos)
                out.push_back(fs::relative(entry.path(), dir.path()).string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(ZipDownloaderFixture, AServedZipLandsUnderItsIdWithTheEventsInOrder) {
    downloader.startDownload(server.url("/pack.zip?123"), "common/x1/pack");
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return ended(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"download_progress 100", "download_complete", "complete"}));
    std::ifstream png(root / "common/x1/pack/img/a.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(png), {}), "png");
    EXPECT_TRUE(fs::exists(root / "common/x1/pack/library.json"));
    // The query string must reach the server unchanged.
    EXPECT_EQ(server.received().at(0).target, "/pack.zip?123");

    // The archive is kept until its id is cleared; a second download replaces the pack whole.
    const fs::path archive = root / ZipDownloader::DOWNLOADS_FOLDER / "common/x1/pack.zip";
    EXPECT_TRUE(fs::exists(archive));
    downloader.clear("common/x1/pack");
    EXPECT_FALSE(fs::exists(archive));
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // second download starts.
    std::ofstream(root / "common/x1/pack/stale.txt") << "old";
    // Without this the old "complete" would satisfy ended() at once, before the second download
    // had run.
    events.clear();
    downloader.startDownload(server.url("/pack.zip"), "common/x1/pack");
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return ended(); }));
    EXPECT_EQ(events.back(), "complete");
    EXPECT_FALSE(fs::exists(root / "common/x1/pack/stale.txt"));
    EXPECT_TRUE(fs::exists(root / "common/x1/pack/img/a.png"));
}

TEST_F(ZipDownloaderFixture, EveryFailureIsADownloadErrorThatWritesNothing) {
    struct Case {
        std::string path, id;
    };
    // The first four cases fail by what the server answers, with no route at all for /missing.zip.
    // The last three ask for a good pack under an id that climbs out, is absolute or holds a dot
    // segment.
    for (const Case& c :
         {Case{"/evil.zip", "evil"}, Case{"/missing.zip", "missing"}, Case{"/broken.zip", "broken"},
          Case{"/drop.zip", "drop"}, Case{"/pack.zip", "../outside"}, Case{"/pack.zip", "/abs"},
          Case{"/pack.zip", "a/./b"}}) {
        events.clear();
        downloader.startDownload(server.url(c.path), c.id);
        // Even an id that could be refused on the spot is reported on a later turn of the loop, so
        // a caller never gets its error from within startDownload.
        EXPECT_TRUE(events.empty()) << "no event inside the start: " << c.path;
        ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return ended(); })) << c.path;
        EXPECT_EQ(events.back(), "download_error") << c.path << " " << c.id;
        EXPECT_FALSE(downloader.downloading());
    }
    EXPECT_EQ(packFiles(), (std::vector<std::string>{"storage"}));
    // is_empty throws for a path that does not exist, so this also needs the downloads folder
    // itself to be there.
    EXPECT_TRUE(fs::is_empty(root / ZipDownloader::DOWNLOADS_FOLDER));
}

TEST_F(ZipDownloaderFixture, APackDeclaringMoreThanTheFreeSpaceIsRefusedBeforeUnpacking) {
    // pack.zip's members declare 5 bytes.
    platform::runtime::RuntimeInfo::instance().setFreeSpace(4);
    downloader.startDownload(server.url("/pack.zip"), "pack");
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return ended(); }));
    EXPECT_EQ(events.back(), "download_error");
    EXPECT_FALSE(fs::exists(root / "pack"));

    // Exactly the declared size is enough: "{}" and "png" make 2 + 3 bytes, refused at 4 and
    // accepted at 5.
    platform::runtime::RuntimeInfo::instance().setFreeSpace(5);
    events.clear();
    downloader.startDownload(server.url("/pack.zip"), "pack");
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return ended(); }));
    // The instance is shared by the whole process, so the limit is lifted before later tests run.
    platform::runtime::RuntimeInfo::instance().setFreeSpace(std::nullopt);
    EXPECT_EQ(events.back(), "complete");
}

// The declared sizes are summed against the limit: members whose sizes wrap a 64-bit sum
// round are refused as declaring too much, before anything is unpacked.
TEST_F(ZipDownloaderFixture, DeclaredSizesThatWrapTheirSumRoundAreRefusedAsTooMuch) {
    std::vector<std::string> warnings;
    platform::core::Log::setSink([&](platform::core::LogLevel level, const std::string& line) {
        if (level == platform::core::LogLevel::Warning) warnings.push_back(line);
    });
    downloader.startDownload(server.url("/huge.zip"), "huge");
    // Kept in a variable so that the sink below is reset even when the wait fails. Inside the
    // lambda the plain name would mean this variable, hence `this->`.
    const bool ended = testsupport::turnUntil(loop, [&] { return this->ended(); });
    // The sink refers to the local `warnings`, so it must be gone before any assertion can leave
    // the test.
    platform::core::Log::setSink({});
    ASSERT_TRUE(ended);
    EXPECT_EQ(events.back(), "download_error");
    // A broken archive ends in the same download_error, so only the warning's text shows that the
    // size check did the refusing.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("its members declare more than the"), std::string::npos) << warnings[0];
    EXPECT_EQ(packFiles(), (std::vector<std::string>{"storage"}));
}

TEST_F(ZipDownloaderFixture, AStartWhileOneRunsFailsAloneAndClearingHandlersSilencesAllFour) {
    downloader.startDownload(server.url("/pack.zip"), "first");
    downloader.startDownload(server.url("/pack.zip"), "second");
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return ended(); }));
    // The first wait already ends at the second start's error, which comes while the first
    // download is still under way; this one waits for that download to finish.
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return events.back() == "complete"; }));
    EXPECT_EQ(events, (std::vector<std::string>{"download_error", "download_progress 100",
                                                "download_complete", "complete"}));
    EXPECT_TRUE(fs::exists(root / "first/library.json"));
    EXPECT_FALSE(fs::exists(root / "second"));

    events.clear();
    // Only one code is named, yet the failure that follows would send download_error: an empty
    // list shows that the other codes lost their handlers as well.
    downloader.clearHandlers(ZipDownloader::COMPLETE);
    downloader.startDownload(server.url("/missing.zip"), "third");
    // With no handlers ended() could not turn true, so the wait asks the downloader itself.
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return !downloader.downloading(); }));
    EXPECT_TRUE(events.empty());
}

}  // namespace
