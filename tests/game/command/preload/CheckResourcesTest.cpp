/*
 * Runs the start-up check of asset packs against a loopback server and looks at what it fetches,
 * stores and announces. A test lays out the server's list and zips with serve(), and the local
 * state with local() and flag(); check() then runs the command to its end. The listeners set up in
 * SetUp() record the notifications, while fetched(), loaded() and storedFile() read the results
 * from the server, the store and the disk. Off Android the check first asks the player, so those
 * tests take the callback from the recorded notice and call it themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/command/preload/CheckResources.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/preloader/AssetsLib.h"
#include "game/notify/NtfAssetsLoadProgress.h"
#include "game/notify/NtfConnectionLost.h"
#include "game/notify/NtfDataStorageRequestedFileSize.h"
#include "game/notify/NtfNeedMoreSpace.h"
#include "game/notify/NtfPreloaderCompleted.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/ZipBytes.h"

namespace fs = std::filesystem;
using game::CheckResources;
using platform::core::Value;
using platform::runtime::RuntimeInfo;

namespace {

// One entry of a pack list, as the asset server lists it.
struct Pack {
    std::string name;
    std::string src;
    std::string hash;
    // In bytes, as it stands in the list. It feeds the announced download size and the free space
    // check, and need not match the real zip.
    double size;
    // Kept as text because the spelling counts: only the exact "true" is fetched on a first start,
    // while "True" and "1" are deferred.
    std::string needForFirstStart;
};

// The list as the content build writes it, and as the game writes it back: unindented.
std::string listXml(const std::vector<Pack>& packs) {
    // Tests compare the stored list with this string byte for byte, so attribute order and spacing
    // must stay as the game writes them.
    std::string xml = "<?xml version=\"1.0\"?><assetsLib>";
    for (const Pack& p : packs) {
        char size[32];
        std::snprintf(size, sizeof size, "%.0f", p.size);
        xml += "<libItem name=\"" + p.name + "\" src=\"" + p.src + "\" hash=\"" + p.hash + "\" size=\"" +
               size + "\" needForFirstStart=\"" + p.needForFirstStart + "\"/>";
    }
    return xml + "</assetsLib>";
}

// The start-up pack check over the loader, a loopback asset server ("server") and the
// storage folder ("storage"); its local store lives beside them.
struct CheckResourcesTest : loadertest::LoaderFixture {
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    std::shared_ptr<platform::runtime::LocalStore> store;

    // One recorded connection notice. A download request carries a callback and a size; a plain
    // connection_lost comes with neither.
    struct Lost {
        std::string type;
        std::function<void()> callback;
        std::optional<double> size;
    };
    std::vector<Lost> lost;
    std::vector<double> needMoreSpace;
    std::vector<double> requestedSizes;
    std::vector<double> progress;
    int completed = 0;
    std::vector<platform::mvc::ScopedConnection> listening;

    void SetUp() override {
        LoaderFixture::SetUp();
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "store", clock);
        // The installed registry is a global pointer to an object this fixture owns, so TearDown()
        // has to take it out again before the fixture is destroyed.
        platform::runtime::LocalStoreRegistry::install(registry.get());
        store = registry->open("rur3");
        // Mapped as singletons before the first getInstance(), so the command dispatches on the
        // very objects the test listens to.
        in.map<game::NtfConnectionLost>().asSingleton();
        in.map<game::NtfNeedMoreSpace>().asSingleton();
        in.map<game::NtfDataStorageRequestedFileSize>().asSingleton();
        in.map<game::NtfPreloaderCompleted>().asSingleton();
        listening.push_back(in.getInstance<game::NtfConnectionLost>()->add(
            [this](const std::string& type, const std::function<void()>& callback,
                   std::optional<double> size) {
                lost.push_back({type, callback, size});
            }));
        listening.push_back(in.getInstance<game::NtfNeedMoreSpace>()->add(
            [this](double size) { needMoreSpace.push_back(size); }));
        listening.push_back(in.getInstance<game::NtfDataStorageRequestedFileSize>()->add(
            [this](double size) { requestedSizes.push_back(size); }));
        listening.push_back(in.getInstance<game::NtfAssetsLoadProgress>()->add(
            [this](double, double value) { progress.push_back(value); }));
        listening.push_back(in.getInstance<game::NtfPreloaderCompleted>()->add([this] { ++completed; }));
    }
    void TearDown() override {
        // The listeners capture this fixture, so they are disconnected first, while the
        // notifications and the loader still exist.
        listening.clear();
        store.reset();
        platform::runtime::LocalStoreRegistry::install(nullptr);
        // RuntimeInfo is one instance for the whole process; a limit left here would reach the
        // next test.
        RuntimeInfo::instance().setFreeSpace(std::nullopt);
        LoaderFixture::TearDown();
    }

    // Serves the list and, for each pack, a zip holding "<name>.txt".
    void serve(const std::vector<Pack>& packs) {
        write(dir / "server/assetsLib.xml", listXml(packs));
        for (const Pack& p : packs) {
            // The text names pack and hash, so a test can tell which version was unpacked. For
            // pack A the entry packs/a.txt goes into the pack's own folder and ends up as
            // packs/a/packs/a.txt.
            const auto zip = testsupport::zipBytes({{p.name + ".txt", p.name + " " + p.hash}});
            write(dir / "server" / p.src, std::string(zip.begin(), zip.end()));
        }
    }
    // Writes the list alone, without any pack; whether a pack counts as present also depends on
    // its flag.
    void local(const std::vector<Pack>& packs) { write(dir / "storage/assetsLib.xml", listXml(packs)); }
    // Sets the flag inside the stored "loaded" object, creating the object if needed. The edit
    // happens in place, so markChanged() names the key before flush().
    void flag(const std::string& src, const Value& value) {
        if (!store->has("loaded")) store->set("loaded", Value::object());
        store->getTracked("loaded").set(src, value);
        store->markChanged("loaded", src);
        store->flush();
    }
    // True only for a boolean true. The text "true" does not count, and neither does a missing
    // entry.
    bool loaded(const std::string& src) {
        if (!store->has("loaded") || !store->getTracked("loaded").has(src)) return false;
        const Value value = store->getTracked("loaded").get(src);
        return value.isBoolean() && value.asBoolean();
    }
    // Asks only whether an entry exists, whatever its value. Flagged but not loaded therefore
    // means the pack was scheduled and did not get stored.
    bool flagged(const std::string& src) {
        return store->has("loaded") && store->getTracked("loaded").has(src);
    }

    // Runs one check until it has ended one way or another (and the list is written).
    void check() {
        // Everything recorded is emptied first, so a test can run several checks and judge each by
        // itself.
        server.clearReceived();
        lost.clear();
        needMoreSpace.clear();
        requestedSizes.clear();
        progress.clear();
        completed = 0;
        auto command = std::make_shared<CheckResources>();
        command->inject(in);
        command->execute();
        // The test gives up its own reference, so the running check has to be kept alive without
        // it.
        command.reset();
        ASSERT_TRUE(testsupport::turnUntil(*loop, [&] {
            // Completion alone is not the end: the list is written as well before the injector's
            // mapping of the command goes. A notice of a lost connection or missing space ends the
            // wait at once.
            return (completed > 0 && !in.hasMapping<CheckResources>()) || !lost.empty() ||
                   !needMoreSpace.empty();
        }));
        // A few more turns let anything dispatched late show up in the records.
        turns(5);
    }
    // The packs fetched from the asset server, in order.
    std::vector<std::string> fetched() {
        std::vector<std::string> out;
        for (const auto& request : server.received()) {
            const std::string& path = request.path;
            // Skips the 18 characters of "assets_production/", leaving for example packs/a.zip,
            // the same text as a pack's src. Requests count whether or not the server had the
            // file.
            if (path.size() > 4 && path.compare(path.size() - 4, 4, ".zip") == 0)
                out.push_back(path.substr(path.find("assets_production/") + 18));
        }
        return out;
    }
    std::string storedFile(const std::string& relative) {
        std::ifstream file(dir / "storage" / relative, std::ios::binary);
        // A missing file gives a marker text, so it cannot be mistaken for an empty one.
        if (!file) return "<none>";
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

const Pack A{"packs/a", "packs/a.zip", "ha", 4194304, "true"};
// The capital letter in "True" makes B the deferred pack of the three.
const Pack B{"packs/b", "packs/b.zip", "hb", 5242880, "True"};
const Pack C{"packs/c", "packs/c.zip", "hc", 2097152, "true"};

// Progress values are fractions such as 88.888…, so they are compared to one decimal.
std::vector<double> rounded(const std::vector<double>& values) {
    std::vector<double> out;
    out.reserve(values.size());
    for (double v : values) out.push_back(std::round(v * 10) / 10);
    return out;
}

}  // namespace

TEST_F(CheckResourcesTest, AnAndroidFirstStartFetchesTheFirstStartPacksLastListedFirstAndStoresTheList) {
    serve({A, B, C});
    check();
    EXPECT_EQ(fetched(), (std::vector<std::string>{"packs/c.zip", "packs/a.zip"}));
    // 4194304 for A plus 2097152 for C; the deferred B is not counted.
    EXPECT_EQ(requestedSizes, std::vector<double>{6291456});
    // The scale ends at 400 and is shared out by size. C has 2 of 6 megabytes, 400 × 2 / 6 =
    // 133.3, and is first seen at two thirds of that, 88.9. A adds 266.7: two thirds of it give
    // 311.1, all of it 400.
    EXPECT_EQ(rounded(progress), (std::vector<double>{1, 88.9, 133.3, 311.1, 400}));
    EXPECT_TRUE(lost.empty());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(loaded("packs/c.zip"));
    EXPECT_TRUE(loaded("packs/a.zip"));
    EXPECT_TRUE(loaded("first_loaded"));
    EXPECT_FALSE(flagged("packs/b.zip")) << "a deferred pack is not scheduled";
    EXPECT_EQ(storedFile("packs/a/packs/a.txt"), "packs/a ha") << "the downloader unpacked it";
    EXPECT_EQ(storedFile("assetsLib.xml"), listXml({A, B, C})) << "the server's copy, as written back";
    EXPECT_FALSE(store->getTracked("canPlayOffline").asBoolean()) << "until the texts have loaded";

    // A second start with nothing changed fetches nothing and stores the list again.
    write(dir / "storage/assetsLib.xml", listXml({A, B, C}) + "\n\n");
    check();
    EXPECT_TRUE(fetched().empty());
    // The size is announced even when there is nothing to fetch, as 0.
    EXPECT_EQ(requestedSizes, std::vector<double>{0});
    EXPECT_EQ(completed, 1);
    // The two line breaks added above are gone, which shows the file was written anew and not just
    // left alone.
    EXPECT_EQ(storedFile("assetsLib.xml"), listXml({A, B, C}));

    // A changed hash fetches that pack alone; once the first case is finished the
    // deferred pack comes too.
    Pack changed = A;
    changed.hash = "ha2";
    serve({changed, B, C});
    check();
    EXPECT_EQ(fetched(), std::vector<std::string>{"packs/a.zip"});
    store->set("firstCaseFinished", true);
    store->flush();
    check();
    // The previous check stored the list with ha2, so A now matches and only B is left to fetch.
    EXPECT_EQ(fetched(), std::vector<std::string>{"packs/b.zip"});
    EXPECT_TRUE(loaded("packs/b.zip"));
}

TEST_F(CheckResourcesTest, ThePackDecisionComparesHashAndFlagAgainstTheLocalList) {
    Pack other{"packs/o", "packs/o.zip", "ho", 10, "true"};
    const struct {
        const char* what;
        std::vector<Pack> localList;
        // Without a value no flag is set at all, which is a different case from a flag of false.
        std::optional<Value> flagA;
        Pack served;
        bool fetched;
    } cases[] = {
        {"same hash, flag true", {A}, Value(true), A, false},
        {"same hash, flag false", {A}, Value(false), A, true},
        {"same hash, no flag", {A}, std::nullopt, A, true},
        {"same hash, flag the text true", {A}, Value("true"), A, true},
        {"absent locally, flag true", {other}, Value(true), A, true},
        {"other hash, flag true", {{"packs/a", "packs/a.zip", "old", 4194304, "true"}}, Value(true), A, true},
        {"empty local list, flag true, other hash", {}, Value(true), A, false},
        {"deferred as True", {}, std::nullopt, {"packs/a", "packs/a.zip", "ha", 4194304, "True"}, false},
        {"deferred as 1", {}, std::nullopt, {"packs/a", "packs/a.zip", "ha", 4194304, "1"}, false},
        {"the first of a name twice is compared",
         {A, {"packs/a", "packs/a.zip", "other", 4194304, "true"}},
         Value(true),
         A,
         false},
        {"the first of a name twice differs",
         {{"packs/a", "packs/a.zip", "other", 4194304, "true"}, A},
         Value(true),
         A,
         true},
    };
    for (const auto& c : cases) {
        // Each row fetches or flags the same pack, so the flags of the row before must go first.
        store->remove("loaded");
        store->flush();
        if (c.flagA) flag("packs/a.zip", *c.flagA);
        fs::remove(dir / "storage/assetsLib.xml");
        // An empty localList means no file on disk. With nothing to compare hashes against, the
        // flag alone decides: true means the pack is not fetched.
        if (!c.localList.empty()) local(c.localList);
        serve({c.served});
        check();
        EXPECT_EQ(fetched().size(), c.fetched ? 1u : 0u) << c.what;
        // The check has to complete in every row, also when it finds nothing to fetch.
        EXPECT_EQ(completed, 1) << c.what;
    }
}

TEST_F(CheckResourcesTest, OffAndroidThePlayerIsAskedAndThePacksAreWrittenByTheZipStorage) {
    RuntimeInfo::instance().setVersionText(RuntimeInfo::WEB_VERSION);
    // Holds a normal file, a folder entry and an empty file. Only the normal file is expected on
    // disk; the empty one is skipped.
    const auto zip = testsupport::zipBytes({{"a/b.png", "png"}, {"a/", ""}, {"empty.txt", ""}});
    write(dir / "server/assetsLib.xml", listXml({{"packs/x", "packs/x.zip", "hx", 3145728, "true"}}));
    write(dir / "server/packs/x.zip", std::string(zip.begin(), zip.end()));
    auto command = std::make_shared<CheckResources>();
    command->inject(in);
    command->execute();
    command.reset();
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return !lost.empty(); }));
    ASSERT_EQ(lost[0].type, "need_download");
    EXPECT_EQ(lost[0].size, 3145728);
    // Gives a check that did not wait for the answer time to send a request.
    turns(5);
    EXPECT_TRUE(fetched().empty()) << "nothing before the player agrees";
    const auto start = lost[0].callback;
    start();
    start();  // the button and the close cross both call it
    ASSERT_TRUE(
        testsupport::turnUntil(*loop, [&] { return completed > 0 && !in.hasMapping<CheckResources>(); }));
    EXPECT_EQ(fetched(), std::vector<std::string>{"packs/x.zip"});
    // One announced size, one fetch and one completion show that the second call of the callback
    // changed nothing.
    EXPECT_EQ(requestedSizes, std::vector<double>{3145728});
    EXPECT_EQ(storedFile("packs/x/a/b.png"), "png");
    EXPECT_FALSE(fs::exists(dir / "storage/packs/x/empty.txt"));
    EXPECT_TRUE(loaded("packs/x.zip"));
    EXPECT_EQ(completed, 1);
}

TEST_F(CheckResourcesTest, WithoutAServerListOnlyAGameThatMayPlayOfflineStarts) {
    // No list is served in this test, so the stored flag alone decides between starting and the
    // connection notice.
    store->set("canPlayOffline", true);
    store->flush();
    check();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(lost.empty());
    EXPECT_FALSE(loaded("first_loaded")) << "nothing was downloaded";
    EXPECT_TRUE(store->getTracked("canPlayOffline").asBoolean());

    store->set("canPlayOffline", false);
    store->flush();
    check();
    EXPECT_EQ(completed, 0);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].type, "connection_lost");
    // Neither a callback nor a size comes with this notice, unlike with need_download.
    EXPECT_FALSE(lost[0].callback);
    EXPECT_FALSE(lost[0].size.has_value());
}

TEST_F(CheckResourcesTest, TooLittleFreeSpaceStopsTheCheckBeforeAnythingIsFetched) {
    serve({{"packs/big", "packs/big.zip", "h", 12582912, "true"}});
    // The pack would fit into 13000000 bytes, but only 90 % may be used: 11700000 is less than the
    // 12582912 needed.
    RuntimeInfo::instance().setFreeSpace(13000000);
    check();
    EXPECT_EQ(needMoreSpace, std::vector<double>{12582912});
    EXPECT_TRUE(fetched().empty());
    EXPECT_TRUE(lost.empty());
    EXPECT_TRUE(requestedSizes.empty());
    // More turns, so that a check that carried on in spite of the notice would be caught
    // completing.
    turns(10);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(in.hasMapping<CheckResources>()) << "the check is let go";

    // Exactly 90 % of the free space is enough.
    serve({{"packs/nine", "packs/nine.zip", "h", 9437184, "true"}});
    // 10485760 × 0.9 is 9437184, exactly the size of the pack, so the limit itself still passes.
    RuntimeInfo::instance().setFreeSpace(10485760);
    check();
    EXPECT_TRUE(needMoreSpace.empty());
    EXPECT_EQ(completed, 1);
}

TEST_F(CheckResourcesTest, AFailedDownloadEndsInTheConnectionNoticeAndKeepsWhatWasStored) {
    // C is in the local list but has no flag, so it is fetched again. Being listed last it goes
    // first, and is stored before A fails.
    local({C});
    serve({A, C});
    // The list still names A but its zip is gone, so the request for it fails.
    fs::remove(dir / "server/packs/a.zip");
    const std::string before = storedFile("assetsLib.xml");
    check();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].type, "connection_lost");
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(loaded("packs/c.zip")) << "c was stored before a failed";
    EXPECT_TRUE(flagged("packs/a.zip"));
    EXPECT_FALSE(loaded("packs/a.zip"));
    EXPECT_FALSE(loaded("first_loaded"));
    // The old list stays after a failure; the server's copy replaces it only when a check gets
    // through.
    EXPECT_EQ(storedFile("assetsLib.xml"), before);
    EXPECT_FALSE(in.hasMapping<CheckResources>());
}

TEST_F(CheckResourcesTest, ProgressEndsAtItsScaleWhenSmallPacksAreScheduledToo) {
    serve({{"packs/big", "packs/big.zip", "h", 4194304, "true"},
           {"packs/small", "packs/small.zip", "h", 1048576, "true"}});
    check();
    ASSERT_FALSE(progress.empty());
    // Only the big pack is in the announced size. Were the small one added to the progress over
    // that total, the bar would run to 400 × 5 / 4 = 500, past its end.
    EXPECT_EQ(requestedSizes, std::vector<double>{4194304});
    EXPECT_EQ(progress.back(), 400);
    EXPECT_LE(*std::max_element(progress.begin(), progress.end()), 400);
}

TEST_F(CheckResourcesTest, APackThatCannotBeStoredIsNotTakenForStored) {
    RuntimeInfo::instance().setVersionText(RuntimeInfo::WEB_VERSION);
    const auto run = [&] {
        auto command = std::make_shared<CheckResources>();
        command->inject(in);
        command->execute();
        command.reset();
        ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return !lost.empty(); }));
        ASSERT_EQ(lost[0].type, "need_download");
        // The callback is copied out before the records are cleared, since clearing destroys the
        // one held there. After that, any entry in lost is the outcome of the download and not the
        // question.
        const auto start = lost[0].callback;
        lost.clear();
        start();
        ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return !lost.empty() || completed > 0; }));
    };
    // A file stands where the pack's folder goes: the write is refused.
    write(dir / "storage/packs/x", "in the way");
    serve({{"packs/x", "packs/x.zip", "hx", 10, "true"}});
    run();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].type, "connection_lost");
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(flagged("packs/x.zip"));
    EXPECT_FALSE(loaded("packs/x.zip"));
    const auto sent = reports(1);
    // The refused write also sends exactly one report, so the cause is not hidden behind the
    // general connection notice.
    EXPECT_EQ(std::count_if(
                  sent.begin(), sent.end(),
                  [](const std::string& r) { return r.find("could not be stored") != std::string::npos; }),
              1);
    EXPECT_EQ(storedFile("assetsLib.xml"), "<none>");
}

TEST_F(CheckResourcesTest, UnsafePacksAreRefusedAsAConnectionProblem) {
    RuntimeInfo::instance().setVersionText(RuntimeInfo::WEB_VERSION);
    const auto run = [&] {
        lost.clear();
        completed = 0;
        auto command = std::make_shared<CheckResources>();
        command->inject(in);
        command->execute();
        command.reset();
        ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return !lost.empty(); }));
        // A refusal may come before or after the player is asked, so the question is answered only
        // if it was put.
        if (lost[0].type == "need_download") {
            const auto start = lost[0].callback;
            lost.clear();
            start();
            ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return !lost.empty() || completed > 0; }));
        }
    };
    for (const char* src : {"../x.zip", "/x.zip", "a\\b.zip"}) {
        write(dir / "server/assetsLib.xml", listXml({{"x", src, "h", 10, "true"}}));
        server.clearReceived();
        run();
        ASSERT_EQ(lost.size(), 1u) << src;
        EXPECT_EQ(lost[0].type, "connection_lost") << src;
        EXPECT_TRUE(fetched().empty()) << src;
        // Refused while the list is being read: no flag is left behind for the bad path.
        EXPECT_FALSE(flagged(src)) << src;
    }

    // A member that leaves the pack's folder, and members that declare more than the
    // free space: nothing of the pack is written.
    const auto escaping = testsupport::zipBytes({{"ok.txt", "x"}, {"../../x", "escaped"}});
    const auto large = testsupport::zipBytes({{"ok.txt", std::string(64, 'x')}});
    for (const auto& [zip, free] :
         {std::pair{escaping, std::optional<uint64_t>()}, std::pair{large, std::optional<uint64_t>(63)}}) {
        // The first round runs without a known free space, so only the path can be the reason. In
        // the second the zip declares 64 bytes against 63 free.
        RuntimeInfo::instance().setFreeSpace(free);
        // The listed size of 0 passes the earlier 90 % check, so the refusal has to come from what
        // the zip itself declares.
        write(dir / "server/assetsLib.xml", listXml({{"p", "packs/p.zip", "h", 0, "true"}}));
        write(dir / "server/packs/p.zip", std::string(zip.begin(), zip.end()));
        run();
        ASSERT_EQ(lost.size(), 1u);
        EXPECT_EQ(lost[0].type, "connection_lost");
        // In the escaping zip the harmless ok.txt comes first. A missing folder therefore shows
        // that all members are checked before the first is written.
        EXPECT_FALSE(fs::exists(dir / "storage/packs/p")) << "refused before unpacking";
        EXPECT_FALSE(fs::exists(dir / "x"));
        EXPECT_FALSE(loaded("packs/p.zip"));
    }
}
