#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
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
            const auto bytes = testsupport::zipBytes({{"ok.txt", "x"}, {"../x", "escaped"}});
            res.set_content(std::string(bytes.begin(), bytes.end()), "application/zip");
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
        for (const char* code : {ZipDownloader::DOWNLOAD_PROGRESS, ZipDownloader::DOWNLOAD_COMPLETE,
                                 ZipDownloader::COMPLETE, ZipDownloader::DOWNLOAD_ERROR})
            downloader.subscribe(code, [this, code](double level) {
                events.push_back(std::string(code) +
                                 (std::string(code) == ZipDownloader::DOWNLOAD_PROGRESS
                                      ? " " + std::to_string(static_cast<int>(level * 100))
                                      : ""));
            });
    }

    bool ended() const {
        return !events.empty() &&
               (events.back() == ZipDownloader::COMPLETE || events.back() == ZipDownloader::DOWNLOAD_ERROR);
    }
    // Everything under the root but the downloader's own folder.
    std::vector<std::string> packFiles() const {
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
    EXPECT_EQ(server.received().at(0).target, "/pack.zip?123");

    // The archive is kept until its id is cleared; a second download replaces the pack whole.
    const fs::path archive = root / ZipDownloader::DOWNLOADS_FOLDER / "common/x1/pack.zip";
    EXPECT_TRUE(fs::exists(archive));
    downloader.clear("common/x1/pack");
    EXPECT_FALSE(fs::exists(archive));
    std::ofstream(root / "common/x1/pack/stale.txt") << "old";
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
    for (const Case& c :
         {Case{"/evil.zip", "evil"}, Case{"/missing.zip", "missing"}, Case{"/broken.zip", "broken"},
          Case{"/drop.zip", "drop"}, Case{"/pack.zip", "../outside"}, Case{"/pack.zip", "/abs"},
          Case{"/pack.zip", "a/./b"}}) {
        events.clear();
        downloader.startDownload(server.url(c.path), c.id);
        EXPECT_TRUE(events.empty()) << "no event inside the start: " << c.path;
        ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return ended(); })) << c.path;
        EXPECT_EQ(events.back(), "download_error") << c.path << " " << c.id;
        EXPECT_FALSE(downloader.downloading());
    }
    EXPECT_EQ(packFiles(), (std::vector<std::string>{"storage"}));
    EXPECT_TRUE(fs::is_empty(root / ZipDownloader::DOWNLOADS_FOLDER));
}

TEST_F(ZipDownloaderFixture, APackDeclaringMoreThanTheFreeSpaceIsRefusedBeforeUnpacking) {
    // pack.zip's members declare 5 bytes.
    platform::runtime::RuntimeInfo::instance().setFreeSpace(4);
    downloader.startDownload(server.url("/pack.zip"), "pack");
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return ended(); }));
    EXPECT_EQ(events.back(), "download_error");
    EXPECT_FALSE(fs::exists(root / "pack"));

    platform::runtime::RuntimeInfo::instance().setFreeSpace(5);
    events.clear();
    downloader.startDownload(server.url("/pack.zip"), "pack");
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return ended(); }));
    platform::runtime::RuntimeInfo::instance().setFreeSpace(std::nullopt);
    EXPECT_EQ(events.back(), "complete");
}

TEST_F(ZipDownloaderFixture, AStartWhileOneRunsFailsAloneAndClearingHandlersSilencesAllFour) {
    downloader.startDownload(server.url("/pack.zip"), "first");
    downloader.startDownload(server.url("/pack.zip"), "second");
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return ended(); }));
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return events.back() == "complete"; }));
    EXPECT_EQ(events, (std::vector<std::string>{"download_error", "download_progress 100",
                                                "download_complete", "complete"}));
    EXPECT_TRUE(fs::exists(root / "first/library.json"));
    EXPECT_FALSE(fs::exists(root / "second"));

    events.clear();
    downloader.clearHandlers(ZipDownloader::COMPLETE);
    downloader.startDownload(server.url("/missing.zip"), "third");
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return !downloader.downloading(); }));
    EXPECT_TRUE(events.empty());
}

}  // namespace
