/*
 * Follows pack zips through the loader and checks which outcomes complete the item and which send
 * the connection problem instead. A native download that succeeds completes without a reader,
 * while bytes read from storage are opened by a reader that reports on a later turn. A failed
 * download or missing bytes send the notification and leave the item incomplete, so the refer is
 * not called.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/AssetsZipResourceItem.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/notify/NtfConnectionProblem.h"
#include "support/ZipBytes.h"

using namespace game;
using loadertest::TestRefer;

namespace {

// Pack zips as the pack check asks for them: from the storage folder, or fetched by the
// native downloader from the asset server.
struct AssetsZipResourceItemTest : loadertest::LoaderFixture {
    int problems = 0;
    platform::mvc::ScopedConnection problem;
    std::shared_ptr<TestRefer> refer;

    void SetUp() override {
        // The base set-up goes first, as the lines after it use the injector, the downloader and
        // the folder of the fixture.
        LoaderFixture::SetUp();
        problem = in.getInstance<NtfConnectionProblem>()->add([this] { ++problems; });
        mappings->downloader->setRootFolder(dir / "storage");
    }
    std::shared_ptr<AssetsZipResourceItem> request(const std::string& url, const TaskType& source) {
        // Each request gets a new refer, so its count of calls starts at 0 and the checks after a
        // second request do not see the first.
        refer = std::make_shared<TestRefer>(
            std::vector<ResourceParam>{{url, ResourceType::ASSETS_ZIP, std::nullopt, false, true, &source}});
        // Registering does not hand back the item, so it is asked for again with the same
        // parameters. That finds the cached one and starts no second load.
        assets->registerRefer(refer);
        return std::dynamic_pointer_cast<AssetsZipResourceItem>(
            assets->getResourceItem(refer, refer->requests[0]));
    }
    static std::string pack() {
        const auto bytes = testsupport::zipBytes({{"room/a.txt", "a"}});
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(AssetsZipResourceItemTest, ANativeDownloadCompletesWithoutAReaderOrSendsTheConnectionProblem) {
    write(dir / "server" / "case_1.zip", pack());
    const auto fetched = request("case_1.zip", TaskType::WEB);
    ASSERT_NE(fetched, nullptr);
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return refer->calls == 1; }));
    EXPECT_FALSE(fetched->hasError());
    EXPECT_EQ(fetched->zip(), nullptr) << "the downloader unpacked it into the storage folder";
    EXPECT_EQ(problems, 0);

    const auto failed = request("case_2.zip", TaskType::WEB);
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return problems == 1; }));
    // The notification has already come; the extra turns would bring out a completion that follows
    // it.
    turns(5);
    EXPECT_FALSE(failed->completed()) << "the pack check reacts to the notification";
    EXPECT_EQ(refer->calls, 0);
}

TEST_F(AssetsZipResourceItemTest, APackWithoutBytesSendsTheConnectionProblemAndStaysIncomplete) {
    // No such file is written, so the read ends with null data. For a pack that counts as a
    // connection problem and not as an item error.
    const auto item = request("case_9.zip", TaskType::PLATFORM);
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return problems == 1; }));
    turns(5);
    EXPECT_FALSE(item->completed());
    EXPECT_EQ(item->zip(), nullptr);
}

TEST_F(AssetsZipResourceItemTest, BytesOpenAReaderThatCompletesOnALaterTurnAndGoesOnDisposal) {
    const auto factory = manual();
    const auto item = request("case_1.zip", TaskType::PLATFORM);
    ASSERT_EQ(factory->tasks.size(), 1u);
    // The reader is created inside finish(), so zip() is set while the item is still incomplete;
    // wait for completion before using it.
    factory->tasks[0]->finish(pack());
    EXPECT_FALSE(item->completed()) << "the reader reports on a later turn";
    ASSERT_NE(item->zip(), nullptr);
    loop->turn();
    EXPECT_TRUE(item->completed());
    EXPECT_FALSE(item->hasError());
    EXPECT_EQ(item->zip()->names(), std::vector<std::string>{"room/a.txt"});
    EXPECT_TRUE(item->dynamicData().isNull()) << "the bytes are the reader's alone";
    EXPECT_EQ(refer->calls, 1);

    // This was the only refer, so the item is disposed of and its reader goes with it. A pointer
    // taken from zip() must not be kept beyond this.
    assets->removeRefer(refer);
    EXPECT_TRUE(item->removed());
    EXPECT_EQ(item->zip(), nullptr);
}

TEST_F(AssetsZipResourceItemTest, BytesThatAreNoZipCompleteWithTheError) {
    write(dir / "storage" / "case_1.zip", "not a zip");
    // Bytes did arrive, so this is an error of the item: it completes, the refer is called, and no
    // connection problem is sent.
    const auto item = request("case_1.zip", TaskType::PLATFORM);
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return refer->calls == 1; }));
    EXPECT_TRUE(item->hasError());
    EXPECT_NE(item->error().find("case_1.zip"), std::string::npos) << item->error();
    EXPECT_EQ(item->zip(), nullptr);
    EXPECT_EQ(problems, 0);
    EXPECT_EQ(reports(1), std::vector<std::string>{"Error load resource app-storage:/case_1.zip"});
}

}  // namespace
