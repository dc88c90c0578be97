/*
 * Checks the two kinds of animation zip from load to release. A keyframe zip has its library by
 * the time its refer is called, whereas a vector zip completes first and gets its clip later from
 * a converter that sends "complete". Tests write packs under the app folder, register a refer,
 * wait for its one call and then look at the item, its content and the reports. An item lives
 * until its last refer is removed, which also disposes what it loaded.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/download/resources/VectorAnimZipResourceItem.h"
#include "game/model/assets/keyframeData/AnimationPackFixture.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/display/Juggler.h"

using namespace game;
using loadertest::TestRefer;
using platform::anim::VectorAnimConverter;
using platform::display::Event;

namespace {

// Adds the juggler that the loaded animations run on, and helpers to write a pack, load it and
// read the new reports.
struct AnimationItemsTest : loadertest::LoaderFixture {
    platform::display::Juggler juggler;

    void SetUp() override {
        LoaderFixture::SetUp();
        TweenAnimationUtils::useJuggler(&juggler);
    }
    void TearDown() override {
        // The juggler is a member of this fixture, so the pointer to it is withdrawn before the
        // fixture goes.
        TweenAnimationUtils::useJuggler(nullptr);
        LoaderFixture::TearDown();
    }
    // The name and the movie are usually the same. A pack named "unnamed" that holds only "other"
    // can be read as a zip but fails to convert to a vector clip.
    void writePack(const std::string& path, const std::string& name, const std::string& movie) {
        const auto bytes = keyframetest::pack(name, movie);
        write(dir / "app" / path, std::string(bytes.begin(), bytes.end()));
    }
    // Requests one resource under the alias "it", the key by which tests find it in received. The
    // refer is returned because the item is released by removing it.
    std::shared_ptr<TestRefer> load(const std::string& url, const ResourceType& type) {
        const auto refer = std::make_shared<TestRefer>(std::vector<ResourceParam>{{url, type, "it"}});
        assets->registerRefer(refer);
        EXPECT_TRUE(testsupport::turnUntil(*loop, [&] { return refer->calls == 1; }));
        return refer;
    }
    // The reports after the first `before`, once one has come and nothing more has for a while.
    std::vector<std::string> reportsAfter(size_t before, size_t expected = 1) {
        // Called only for its wait, so the result is dropped; the list is read again once the
        // quiet time has passed. An expected count of 0 checks that nothing was reported.
        reports(before + expected);
        testsupport::turnUntil(
            *loop, [] { return false; }, std::chrono::milliseconds(300));
        const auto all = reports();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
};

TEST_F(AnimationItemsTest, AKeyframeZipCompletesWithItsLibraryAndLetsGoOfTheBytes) {
    writePack("anim/town.zip", "town", "town");
    const auto refer = load("app:/anim/town.zip", ResourceType::KEYFRAME_ZIP);
    const auto item = std::dynamic_pointer_cast<KeyframeZipResourceItem>(refer->received.at("it"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->hasError()) << item->error();
    ASSERT_NE(item->library(), nullptr);
    // Compared by address: the library has to run on the juggler installed in SetUp.
    EXPECT_EQ(&item->library()->animator(), &juggler);
    EXPECT_EQ(item->library()->createMovie("town")->totalFrames(), 4);
    // The zip's bytes are dropped once the library is built, unlike those of a vector item.
    EXPECT_TRUE(item->dynamicData().isNull());

    // Released with its last refer: the runtime library goes with it.
    const auto runtime = item->library()->library();
    // The runtime library was fetched before this call because item->library() is null afterwards.
    assets->removeRefer(refer);
    EXPECT_TRUE(item->removed());
    EXPECT_EQ(item->library(), nullptr);
    EXPECT_TRUE(runtime->disposed());
    EXPECT_TRUE(reportsAfter(0, 0).empty());
}

TEST_F(AnimationItemsTest, AKeyframeZipTheReaderRefusesOrThatIsMissingCompletesWithAnErrorReportedOnce) {
    write(dir / "app" / "anim/broken.zip", "not a zip at all");
    for (const std::string url : {"app:/anim/broken.zip", "app:/anim/missing.zip"}) {
        // Taken before the load, so that the report of the previous address is not counted again.
        const size_t before = reports().size();
        const auto refer = load(url, ResourceType::KEYFRAME_ZIP);
        const auto item = std::dynamic_pointer_cast<KeyframeZipResourceItem>(refer->received.at("it"));
        ASSERT_NE(item, nullptr) << url;
        EXPECT_TRUE(item->hasError()) << url;
        EXPECT_EQ(item->library(), nullptr) << url;
        // Comparing the whole list proves that there is one report and no other beside it.
        EXPECT_EQ(reportsAfter(before), std::vector<std::string>{"Error load resource " + url});
    }
}

// A user of a vector animation as the game's views are: it takes the clip at once when
// it is there, and otherwise listens for the converter's "complete".
class ClipUser : public TestRefer {
public:
    using TestRefer::TestRefer;
    void resourcesComplete(const Items& items) override {
        TestRefer::resourcesComplete(items);
        const auto item = std::dynamic_pointer_cast<VectorAnimZipResourceItem>(items.at("it"));
        ASSERT_NE(item, nullptr);
        // Kept weakly, so that this user does not hold the item alive after its refers are gone.
        completedItem = item;
        hadLibraryAtCompletion = item->library() != nullptr;
        contentAtCompletion = item->content()->numChildren();
        // With the clip already there the converter has sent its event, and a listener added now
        // would never be called.
        if (hadLibraryAtCompletion) return;
        // The converter belongs to the item, so a strong pointer inside its listener would let the
        // item keep itself alive.
        const std::weak_ptr<VectorAnimZipResourceItem> weak = item;
        heard = item->converter()->addScopedEventListenerOnce(Event::COMPLETE, [this, weak](Event&) {
            ++heardComplete;
            // Notes whether the clip was already set at the moment of the event; looking later
            // could not tell the order.
            if (const auto held = weak.lock()) libraryWhenHeard = held->library() != nullptr;
        });
    }

    std::weak_ptr<VectorAnimZipResourceItem> completedItem;
    bool hadLibraryAtCompletion = false;
    // Stays at -1 until the completion call, which sets it apart from the 0 of an empty content.
    int contentAtCompletion = -1;
    int heardComplete = 0;
    bool libraryWhenHeard = false;
    // Holds the listener, which captures this, so that it ends together with the user.
    platform::display::ScopedEventListener heard;
};

TEST_F(AnimationItemsTest, AVectorItemCompletesBeforeItsClipAndSetsTheClipBeforeItsUsersHearOfIt) {
    writePack("anim/arrow_vanim.zip", "arrow", "arrow");
    const auto first = std::make_shared<ClipUser>(
        std::vector<ResourceParam>{{"app:/anim/arrow_vanim.zip", ResourceType::VECTOR_ANIM_ZIP, "it"}});
    assets->registerRefer(first);
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return first->calls == 1; }));
    // The load is over but the conversion is not: there is no library and the content is still
    // empty.
    EXPECT_FALSE(first->hadLibraryAtCompletion);
    EXPECT_EQ(first->contentAtCompletion, 0);
    const auto item = first->completedItem.lock();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->hasError());

    // The clip needs a second wait, as the completion call does not include the conversion.
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return first->heardComplete == 1; }));
    EXPECT_TRUE(first->libraryWhenHeard);
    ASSERT_NE(item->library(), nullptr);
    EXPECT_EQ(item->library()->timeline()->name(), "arrow");
    ASSERT_EQ(item->content()->numChildren(), 1);
    EXPECT_EQ(item->content()->getChildAt(0), item->library());
    EXPECT_TRUE(item->dynamicData().isBytes()) << "vector bytes stay until disposal";

    // A user coming after the conversion never hears "complete": the clip is there at once.
    const auto late = std::make_shared<ClipUser>(
        std::vector<ResourceParam>{{"app:/anim/arrow_vanim.zip", ResourceType::VECTOR_ANIM_ZIP, "it"}});
    assets->registerRefer(late);
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return late->calls == 1; }));
    // The second refer gets the same item, so no new conversion takes place.
    EXPECT_EQ(late->completedItem.lock(), item);
    EXPECT_TRUE(late->hadLibraryAtCompletion);
    EXPECT_EQ(late->contentAtCompletion, 1);

    // Released with its last refer: the timeline is unloaded, the clip and the converter go.
    const auto timeline = item->library()->timeline();
    // Both refers have to go. The timeline was fetched beforehand, since the item gives up its
    // library on release.
    assets->removeRefer(first);
    assets->removeRefer(late);
    EXPECT_TRUE(item->removed());
    EXPECT_TRUE(timeline->disposed());
    EXPECT_FALSE(timeline->loaded());
    EXPECT_EQ(item->library(), nullptr);
    EXPECT_EQ(item->content()->numChildren(), 0);
    EXPECT_EQ(item->converter(), nullptr);
    EXPECT_TRUE(item->dynamicData().isNull());
    EXPECT_TRUE(reportsAfter(0, 0).empty());
}

TEST_F(AnimationItemsTest, AFailedConversionIsReportedOnceAndLeavesTheConverterFailed) {
    write(dir / "app" / "anim/broken_vanim.zip", "not a zip at all");
    writePack("anim/unnamed_vanim.zip", "unnamed", "other");
    struct Case {
        const char* url;
        bool itemError;  // the load itself failed
    };
    // The broken zip loads as bytes and fails only in the converter, so the item itself has no
    // error. The missing file fails in the load. The third can be read but holds no movie of its
    // own name.
    const Case cases[] = {{"app:/anim/broken_vanim.zip", false},
                          {"app:/anim/missing_vanim.zip", true},
                          {"app:/anim/unnamed_vanim.zip", false}};
    for (const Case& c : cases) {
        const size_t before = reports().size();
        const auto refer = load(c.url, ResourceType::VECTOR_ANIM_ZIP);
        const auto item = std::dynamic_pointer_cast<VectorAnimZipResourceItem>(refer->received.at("it"));
        ASSERT_NE(item, nullptr) << c.url;
        EXPECT_EQ(item->hasError(), c.itemError) << c.url;
        // The converter exists even when the load failed, so a user can listen to it without first
        // asking about errors.
        ASSERT_NE(item->converter(), nullptr) << c.url;
        ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return item->conversionFailed(); })) << c.url;
        EXPECT_EQ(item->library(), nullptr) << c.url;
        EXPECT_EQ(item->content()->numChildren(), 0) << c.url;
        // For the missing file both the load and the conversion count as failed, yet only one
        // report may come.
        EXPECT_EQ(reportsAfter(before),
                  std::vector<std::string>{std::string("Error load resource ") + c.url});
        assets->removeRefer(refer);
    }
}

TEST_F(AnimationItemsTest, TheTwoZipKindsOfOneAddressAreDifferentItems) {
    // One file is loaded as both kinds. If items were found by address alone, the second load
    // would get the keyframe item and its cast would give null.
    writePack("anim/both.zip", "both", "both");
    const auto keyframe = load("app:/anim/both.zip", ResourceType::KEYFRAME_ZIP);
    const auto vector = load("app:/anim/both.zip", ResourceType::VECTOR_ANIM_ZIP);
    EXPECT_NE(std::dynamic_pointer_cast<KeyframeZipResourceItem>(keyframe->received.at("it")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<VectorAnimZipResourceItem>(vector->received.at("it")), nullptr);
}

}  // namespace
