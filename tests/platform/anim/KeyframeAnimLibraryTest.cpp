/*
 * Checks reading a pack through KeyframeLibraryReader on an event loop, and what the resulting
 * KeyframeAnimLibrary makes and refuses. The fixture connects the reader's two signals to two
 * vectors, so a test starts a read, turns the loop and then looks at which vector has grown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AnimFixture.h"
#include "platform/anim/KeyframeLibraryReader.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/display/Image.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The loop is built from the clock and the reader from the loop, so the declaration order matters;
// in destruction the reader goes before the loop it was given.
struct ReaderTest : ::testing::Test {
    core::VirtualClock clock;
    runtime::EventLoop loop{clock};
    anim::KeyframeLibraryReader reader{loop};
    std::vector<std::shared_ptr<anim::KeyframeAnimLibrary>> loaded;
    std::vector<std::string> failures;

    void SetUp() override {
        reader.loaded.add(
            [this](std::shared_ptr<anim::KeyframeAnimLibrary> library) { loaded.push_back(library); });
        reader.failed.add([this](std::string error) { failures.push_back(error); });
    }
    // Turns the loop without advancing the clock, so a read has to finish within these turns and
    // not by time passing.
    void turns(int count = 3) {
        for (int i = 0; i < count; ++i) loop.turn();
    }
};

}  // namespace

TEST_F(ReaderTest, ALibraryIsReadOnALaterTurnAndMakesMoviesAndImagesBySymbolName) {
    reader.read(animtest::fixturePack(), "fixture");
    EXPECT_TRUE(loaded.empty());  // never inside the call
    EXPECT_TRUE(reader.reading());
    turns();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(reader.reading());

    const auto& library = *loaded[0];
    EXPECT_EQ(library.name(), "scene");
    // Names keep the order of the symbols in the library; star, the first symbol there, is an
    // image and is left out.
    EXPECT_THAT(library.movieSymbolNames(), ElementsAre("dot", "scene", "box"));
    EXPECT_THAT(library.imageSymbolNames(), ElementsAre("star"));
    EXPECT_EQ(library.createMovie("box")->totalFrames(), 12);
    auto star = library.createImage("star");
    EXPECT_EQ(star->name(), "star");
    EXPECT_FLOAT_EQ(star->pivotX(), 5);
    EXPECT_FLOAT_EQ(star->width(), 10);
}

TEST_F(ReaderTest, UnknownSymbolsAndSymbolsOfTheWrongKindAreClearErrors) {
    reader.read(animtest::fixturePack(), "fixture");
    turns();
    ASSERT_EQ(loaded.size(), 1u);
    const auto& library = *loaded[0];
    const auto message = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const core::Error& e) {
            return e.message();
        }
        return "";
    };
    // The prefix is the library's own name, "scene", and not the label "fixture" that was passed
    // to read.
    EXPECT_EQ(message([&] { library.createMovie("ghost"); }), "scene: no symbol \"ghost\"");
    EXPECT_EQ(message([&] { library.createMovie("star"); }), "scene: symbol \"star\" is an image");
    EXPECT_EQ(message([&] { library.createImage("box"); }), "scene: symbol \"box\" is a movie");
}

TEST_F(ReaderTest, BrokenPacksFailWithAMessageAndNeverLoad) {
    const auto whole = animtest::fixturePack();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // A zip keeps its directory at the end, so the first two thirds still begin like an archive
    // but cannot be opened, while empty input does not even begin like one. Hence the two
    // different messages.
    const std::vector<Case> cases = {
        {"truncated",
         std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(whole.size() * 2 / 3)),
         "fixture: not a valid zip archive"},
        {"empty", {}, "fixture: not a zip archive"},
        {"bad json", animtest::packWith("library.json", "{\"format\": "),
         "fixture: library.json is not valid JSON"},
        {"json of the wrong shape", animtest::packWith("library.json", "[1, 2]"),
         "fixture: library.json: must be an object"},
    };
    for (const auto& c : cases) {
        // Both vectors are emptied for each case, so the count of one below means one failure per
        // read.
        loaded.clear();
        failures.clear();
        reader.read(c.bytes, "fixture");
        turns();
        EXPECT_TRUE(loaded.empty()) << c.what;
        ASSERT_EQ(failures.size(), 1u) << c.what;
        EXPECT_THAT(failures[0], HasSubstr(c.message)) << c.what;
    }
}

TEST_F(ReaderTest, AReadThatIsCancelledOrReplacedReportsOnlyTheLastOne) {
    reader.read(animtest::fixturePack(), "first");
    // Replaces the first read before the loop has turned. The bytes are empty so that this read
    // must fail: an entry in loaded could come only from the first one.
    reader.read({}, "second");
    turns();
    EXPECT_TRUE(loaded.empty());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], HasSubstr("second"));

    failures.clear();
    reader.read(animtest::fixturePack(), "third");
    // Cancelling is silent: it leads to neither a library nor a failure.
    reader.cancel();
    turns();
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(failures.empty());
    {
        // The inner scope destroys this reader before the loop turns. Its listener writes to the
        // fixture, which lives on, so a late delivery would show up in loaded.
        anim::KeyframeLibraryReader gone(loop);
        gone.loaded.add(
            [this](std::shared_ptr<anim::KeyframeAnimLibrary> library) { loaded.push_back(library); });
        gone.read(animtest::fixturePack(), "fourth");
    }
    turns();  // destroyed while waiting: nothing arrives, nothing breaks
    EXPECT_TRUE(loaded.empty());
}

TEST_F(ReaderTest, DisposingTheLibraryFreesItsTexturesAndRefusesNewMovies) {
    reader.read(animtest::fixturePack(), "fixture");
    turns();
    ASSERT_EQ(loaded.size(), 1u);
    auto& library = *loaded[0];
    auto movie = library.createMovie("scene");
    // This raw pointer is used only before the jump to "middle" below, because that frame has no
    // child "early" any more.
    auto* early = dynamic_cast<display::Image*>(movie->getChildByName("early"));
    ASSERT_NE(early, nullptr);
    EXPECT_FALSE(early->texture()->disposed());
    library.dispose();
    EXPECT_TRUE(library.disposed());
    EXPECT_TRUE(early->texture()->disposed());
    EXPECT_THROW(library.createMovie("scene"), core::Error);
    library.dispose();             // twice is harmless
    movie->gotoAndStop("middle");  // what was made keeps working, drawing nothing
    EXPECT_EQ(movie->currentFrame(), 5);
}
