/*
 * Checks the path by which downloaded asset packs become files on disk. An XML list names the
 * packs and says which paths may be stored, a small store keeps the loaded flags, and the zip
 * storage unpacks completed items under the test directory's storage folder. The storage tests
 * build finished items from bytes in memory, hand them over and then inspect its completion
 * trigger, its failure text and the files left behind. The local store registry and the runtime
 * info are shared by the whole process, so tests set them before use and put them back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/model/assets/download/AssetsZipResourceItem.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/download/RequestResourceItem.h"
#include "game/model/assets/download/ResourceItem.h"
#include "game/model/preloader/AssetsLib.h"
#include "game/model/preloader/LibItem.h"
#include "game/model/preloader/PreloaderStore.h"
#include "game/model/preloader/ZipLocalStorage.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/ZipBytes.h"

namespace fs = std::filesystem;
using game::AssetsLib;
using game::LibItem;
using platform::runtime::RuntimeInfo;

// Entries are the direct libItem children of the root, whatever the root is called. That gives
// four here: both entries named "a" count, while the "other" element and the libItem inside the
// group do not.
TEST(AssetsLib, ReadsTheLibItemsOfTheRootInOrderWithTheirFlagsAndSizes) {
    const AssetsLib list(R"(<?xml version="1.0"?>
<anything>
  <libItem name="a" src="packs/a.zip" hash="h1" size="4194304" needForFirstStart="true"/>
  <other name="x" src="x.zip"/>
  <libItem name="b" src="packs/b.zip" hash="h2" size="5242880" needForFirstStart="True"/>
  <libItem name="c" src="packs/c.zip" hash="h3" needForFirstStart="1"/>
  <libItem name="a" src="packs/second.zip" hash="h4" size="12" needForFirstStart="true"/>
  <group><libItem name="nested" src="n.zip"/></group>
</anything>)");
    ASSERT_EQ(list.items().size(), 4u);
    EXPECT_EQ(list.items()[1].name(), "b");
    EXPECT_TRUE(list.items()[0].needForFirstStart());
    EXPECT_FALSE(list.items()[1].needForFirstStart()) << "only exactly \"true\"";
    EXPECT_FALSE(list.items()[2].needForFirstStart());
    EXPECT_EQ(list.items()[0].size(), 4194304);
    EXPECT_EQ(list.items()[2].size(), 0) << "a missing size";
    // The list keeps both entries named "a", but lookup by name stops at the first, so
    // packs/second.zip can only be reached through items().
    ASSERT_NE(list.getItem("a"), nullptr);
    EXPECT_EQ(list.getItem("a")->src(), "packs/a.zip") << "the first entry of a name";
    EXPECT_FALSE(list.contains("nested"));
    EXPECT_FALSE(list.contains("x"));

    // Text that is empty, not XML, cut off inside a tag or without a root element gives an empty
    // list instead of an exception, so a caller sees a bad list as one with no packs.
    for (const char* unreadable : {"", "not xml", "<a><libItem name=\"a\"", "<?xml version=\"1.0\"?>"})
        EXPECT_TRUE(AssetsLib(unreadable).items().empty()) << unreadable;
}

// The path decides where a pack's files land, so the table covers parent steps, absolute and drive
// paths, backslashes, empty segments, a bare ".zip" and characters that mean something else in an
// address. The extension has to end the path and follow a non-empty name.
TEST(LibItem, OnlyAPlainRelativeZipPathIsSafeToStoreUnder) {
    const struct {
        const char* src;
        bool safe;
    } cases[] = {{"packs/a.zip", true},
                 {"common.zip", true},
                 {"../x.zip", false},
                 {"/x.zip", false},
                 {"a\\b.zip", false},
                 {"a//b.zip", false},
                 {"./x.zip", false},
                 {"a/../b.zip", false},
                 {".zip", false},
                 {"packs/.zip", false},
                 {"x.zip.txt", false},
                 {"C:x.zip", false},
                 {"", false},
                 {"a/b.zip/", false},
                 // Fetched as one address and stored under another, or not a file name at all.
                 {"a?x=.zip", false},
                 {"a#b.zip", false},
                 {"a b.zip", false},
                 {"a\tb.zip", false},
                 {"a\nb.zip", false},
                 {"a%2e.zip", false},
                 {"a\x7f.zip", false},
                 {"packs/v1.2_a-b~c+d.zip", true}};
    for (const auto& c : cases) EXPECT_EQ(LibItem::isSafeSrc(c.src), c.safe) << c.src;
    // The folder is the path with ".zip" cut off, keeping its directories.
    EXPECT_EQ(LibItem("x", "packs/case_2.zip", "", true, 0).folder(), "packs/case_2");
}

TEST(PreloaderStore, FlagsAreTrueOnlyAsBooleanTrueAndEveryWriteIsOnDisk) {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    platform::runtime::LocalStoreRegistry registry(dir.path(), clock);
    // The store is created only after this, because it works on the installed registry.
    platform::runtime::LocalStoreRegistry::install(&registry);
    {
        game::PreloaderStore store;
        // Asked before ensureLoadedMap() has run, so a missing map has to read as "not loaded".
        EXPECT_FALSE(store.isLoaded("packs/a.zip"));
        store.ensureLoadedMap();
        store.setLoaded("packs/a.zip", true);
        store.setLoaded("packs/b.zip", false);
        store.setFirstLoaded();
        store.setCanPlayOffline(true);
        const auto raw = registry.open("rur3");
        // This has to come before the two raw writes below, which go past the store and its
        // flushing.
        EXPECT_FALSE(raw->hasPendingChanges()) << "each write is flushed";
        // Writes into the same "loaded" map that the store reads, but as text. The number 1 on the
        // next line does the same for firstCaseFinished: neither counts as a boolean true.
        raw->getTracked("loaded").set("packs/c.zip", "true");
        raw->set("firstCaseFinished", 1);
        EXPECT_TRUE(store.isLoaded("packs/a.zip"));
        EXPECT_FALSE(store.isLoaded("packs/b.zip"));
        EXPECT_FALSE(store.isLoaded("packs/c.zip")) << "a text is not a true flag";
        EXPECT_FALSE(store.firstCaseFinished());
    }
    platform::runtime::LocalStoreRegistry::install(nullptr);
    // What the writes flushed is read back by a new process.
    platform::runtime::LocalStoreRegistry again(dir.path(), clock);
    platform::runtime::LocalStoreRegistry::install(&again);
    game::PreloaderStore reread;
    EXPECT_TRUE(reread.isLoaded("packs/a.zip"));
    // setFirstLoaded() keeps its flag in the same map as the packs, under the key "first_loaded",
    // which is why isLoaded() can find it.
    EXPECT_TRUE(reread.isLoaded("first_loaded"));
    EXPECT_TRUE(reread.canPlayOffline());
    platform::runtime::LocalStoreRegistry::install(nullptr);
}

namespace {

// Fixture for the unpacking tests. The version text is set again before each test, so the Android
// test cannot change the platform for those that follow; the free space is cleared after each one.
struct ZipStorageTest : loadertest::LoaderFixture {
    void SetUp() override {
        LoaderFixture::SetUp();
        RuntimeInfo::instance().setVersionText(RuntimeInfo::WEB_VERSION);
    }
    void TearDown() override {
        RuntimeInfo::instance().setFreeSpace(std::nullopt);
        LoaderFixture::TearDown();
    }
    // A completed item of the kind, as the loader hands it over, made of the bytes: a
    // pack zip opens its reader, a request parses its document.
    std::shared_ptr<game::ResourceItem> item(const std::string& url, const game::ResourceType& kind,
                                             const std::vector<uint8_t>& bytes) {
        const auto env = in.getInstance<game::Environment>();
        const game::AssetUrl address(env->proxy(), game::TaskType::WEB.dataRoot(*env), url);
        const auto task = std::make_shared<loadertest::ManualTask>(address, kind, false);
        std::shared_ptr<game::ResourceItem> made;
        // The class has to match the kind, since it decides what is made of the bytes when the
        // task finishes.
        if (kind == game::ResourceType::ASSETS_ZIP)
            made = std::make_shared<game::AssetsZipResourceItem>(address, task);
        else if (kind == game::ResourceType::REQUEST)
            made = std::make_shared<game::RequestResourceItem>(address, task);
        else
            made = std::make_shared<game::ResourceItem>(address, task);
        // Dependencies go in before the task finishes, so that they are there when the completed
        // bytes are processed.
        in.injectInto(made);
        task->finish(std::string(bytes.begin(), bytes.end()));
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(testsupport::turnUntil(*loop, [&] { return made->completed(); })) << url;
        return made;
    }
    // Stores the items and turns until the storage has finished.
    std::shared_ptr<game::ZipLocalStorage> store(const game::IResourceRefer::Items& items) {
        auto storage = std::make_shared<game::ZipLocalStorage>();
        storage->inject(in);
        storage->store(items);
        EXPECT_TRUE(
            testsupport::turnUntil(*loop, [&] { return storage->completionTrigger()->triggerValue(); }));
        return storage;
    }
    // Reads a file as raw bytes. A missing file gives an empty string just like an empty one, so
    // existence is checked through storedFiles().
    std::string stored(const std::string& relative) {
        std::ifstream file(dir / "storage" / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Lists regular files only, relative to the storage folder. The folder itself has to exist, as
    // the iterator throws otherwise.
    std::vector<std::string> storedFiles() {
        std::vector<std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(dir / "storage"))
            if (entry.is_regular_file()) out.push_back(fs::relative(entry.path(), dir / "storage").string());
        // Directory iteration has no fixed order, and the callers compare whole lists.
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Two members carry data, "png" and "{}"; the other two are a directory entry, placed after a file
// inside it, and an empty file.
const std::vector<uint8_t> PACK =
    testsupport::zipBytes({{"a/b.png", "png"}, {"a/", ""}, {"empty.txt", ""}, {"c.json", "{}"}});

}  // namespace

// The second item holds the same zip bytes but is of kind BYTES, and nothing of it is written: the
// kind of the item selects what is unpacked, not its content.
TEST_F(ZipStorageTest, APackWritesItsNonEmptyMembersUnderItsPathWithoutTheExtension) {
    const auto storage = store({{"packs/x.zip", item("packs/x.zip", game::ResourceType::ASSETS_ZIP, PACK)},
                                {"other", item("other.zip", game::ResourceType::BYTES, PACK)}});
    EXPECT_FALSE(storage->failed()) << storage->failure();
    EXPECT_EQ(storedFiles(), (std::vector<std::string>{"packs/x/a/b.png", "packs/x/c.json"}));
    EXPECT_EQ(stored("packs/x/a/b.png"), "png");
}

TEST_F(ZipStorageTest, NothingToWriteCompletesWithinStore) {
    auto storage = std::make_shared<game::ZipLocalStorage>();
    storage->inject(in);
    storage->store({{"webLib", item("assetsLib.xml", game::ResourceType::REQUEST, {'<', 'a', '/', '>'})}});
    // Read straight after the call. The store() helper is not used here, as it turns the loop and
    // would also accept a later completion.
    EXPECT_TRUE(storage->completionTrigger()->triggerValue());
    EXPECT_FALSE(storage->failed());
    EXPECT_TRUE(storedFiles().empty());
}

// The same pack that is unpacked on the web must complete at once here and leave no files.
TEST_F(ZipStorageTest, OnAndroidTheDownloaderHasUnpackedThePackAlready) {
    RuntimeInfo::instance().setVersionText(RuntimeInfo::ANDROID_VERSION);
    auto storage = std::make_shared<game::ZipLocalStorage>();
    storage->inject(in);
    storage->store({{"packs/x.zip", item("packs/x.zip", game::ResourceType::ASSETS_ZIP, PACK)}});
    EXPECT_TRUE(storage->completionTrigger()->triggerValue());
    EXPECT_TRUE(storedFiles().empty());
}

TEST_F(ZipStorageTest, AnUnsafePathTooLargeAPackOrAFailedWriteFailsThePack) {
    // The members declare 5 bytes.
    RuntimeInfo::instance().setFreeSpace(4);
    // The data is 3 + 2 = 5 bytes against 4 free, so the pack fails before its first file is
    // written.
    auto refused = store({{"p", item("packs/x.zip", game::ResourceType::ASSETS_ZIP, PACK)}});
    EXPECT_TRUE(refused->failed());
    EXPECT_TRUE(storedFiles().empty()) << "refused before unpacking";
    // Lifts the limit, so that the failures below come from the paths and the blocked folder.
    RuntimeInfo::instance().setFreeSpace(std::nullopt);

    for (const char* src : {"../x.zip", "a\\b.zip"}) {
        auto unsafe = store({{"p", item(src, game::ResourceType::ASSETS_ZIP, PACK)}});
        EXPECT_TRUE(unsafe->failed()) << src;
    }
    EXPECT_TRUE(storedFiles().empty());

    // A file stands where the pack's folder goes.
    write(dir / "storage/packs/x", "in the way");
    auto blocked = store({{"p", item("packs/x.zip", game::ResourceType::ASSETS_ZIP, PACK)}});
    EXPECT_TRUE(blocked->failed());
    // The item's key is "p", yet the failure names packs/x/a/b.png: the folder comes from the
    // item's address, and the text names the member that could not be written.
    EXPECT_NE(blocked->failure().find("packs/x/a/b.png"), std::string::npos) << blocked->failure();
}

// One bad member name is enough to refuse the pack, so the harmless ok.txt is not written either.
// The item still completes; it is the storage that reports the failure.
TEST_F(ZipStorageTest, AMemberEscapingThePackRefusesTheWholePack) {
    auto escaping = store({{"p", item("packs/x.zip", game::ResourceType::ASSETS_ZIP,
                                      testsupport::zipBytes({{"ok.txt", "x"}, {"../../x", "escaped"}}))}});
    EXPECT_TRUE(storedFiles().empty());
    EXPECT_FALSE(fs::exists(dir / "x"));
    EXPECT_TRUE(escaping->failed()) << "a pack that cannot be opened is not stored";
}
