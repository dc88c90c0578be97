#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/interviews/DisplayParam.h"
#include "game/model/interviews/InterviewScene.h"
#include "platform/core/Utf16.h"

using namespace game;
using platform::core::Utf16;
using Strings = std::vector<std::string>;

namespace {

std::string repeat(const std::string& unit, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += unit;
    return out;
}

// Each piece without its three-space lead, after checking that it has one.
Strings bodies(const Strings& pieces) {
    Strings out;
    for (const std::string& piece : pieces) {
        EXPECT_EQ(piece.rfind(InterviewScene::LEAD, 0), 0u) << piece;
        out.push_back(piece.substr(InterviewScene::LEAD.size()));
    }
    return out;
}

std::vector<std::size_t> unitLengths(const Strings& pieces) {
    std::vector<std::size_t> out;
    for (const std::string& piece : bodies(pieces)) out.push_back(Utf16::length(piece));
    return out;
}

// The stage's signals, in the order sent, as "remove B 1", "move A 0>1", "add K 0",
// "active K" ("active -" for nobody) and "message".
struct Stage : ::testing::Test {
    InterviewScene scene;
    Strings heard;
    std::vector<platform::mvc::ScopedConnection> listening;

    void SetUp() override {
        listening.push_back(scene.onMessageChanged().add([this] { heard.push_back("message"); }));
        listening.push_back(scene.onChangeCharacter().add(
            [this](const InterviewScene::Character& id) { heard.push_back("active " + id.value_or("-")); }));
        listening.push_back(scene.onAddCharacter().add([this](const std::string& id, int order) {
            heard.push_back("add " + id + " " + std::to_string(order));
        }));
        listening.push_back(scene.onRemoveCharacter().add([this](const std::string& id, int order) {
            heard.push_back("remove " + id + " " + std::to_string(order));
        }));
        listening.push_back(scene.onMoveCharacter().add([this](const std::string& id, int from, int to) {
            heard.push_back("move " + id + " " + std::to_string(from) + ">" + std::to_string(to));
        }));
    }
    Strings take() { return std::exchange(heard, {}); }
    // "right" and "left" as they stand.
    std::string stage() const { return scene.slot(0).value_or("-") + " | " + scene.slot(1).value_or("-"); }
};

}  // namespace

// The cuts of a line's text, in text units: the limit itself, a cut after the one ".",
// after 210 units when nothing separates, the "$say" parts and the blank pieces.
TEST(InterviewSceneText, LongPartsAreCutAfterTheirLastSeparatorWithinTheLimit) {
    const std::string dotAt100 = repeat("a", 99) + "." + repeat("b", 111);
    struct Case {
        const char* name;
        std::string text;
        Strings pieces;
    };
    const std::vector<Case> cases = {
        {"exactly the limit", repeat("a", 210), {repeat("a", 210)}},
        {"one past it, the only dot at 100", dotAt100, {repeat("a", 99) + ".", repeat("b", 111)}},
        {"nothing to cut at", repeat("x", 300), {repeat("x", 210), repeat("x", 90)}},
        {"a comma when no dot, a space when neither",
         repeat("a", 150) + "," + repeat("b", 100) + " " + repeat("c", 30),
         {repeat("a", 150) + ",", repeat("b", 100) + " " + repeat("c", 30)}},
        {"a space when nothing else",
         repeat("a", 180) + " " + repeat("b", 50),
         {repeat("a", 180) + " ", repeat("b", 50)}},
        {"the dot wins over a later comma",
         repeat("a", 50) + "." + repeat("b", 100) + "," + repeat("c", 100),
         {repeat("a", 50) + ".", repeat("b", 100) + "," + repeat("c", 100)}},
        {"a marker first gives a blank piece", "$sayHello", {"", "Hello"}},
        {"markers split the parts", "One$sayTwo$say", {"One", "Two", ""}},
        {"an empty text", "", {""}},
        {"a remainder whose only dot comes first",
         repeat("a", 209) + " ." + repeat("b", 220),
         {repeat("a", 209) + " ", ".", repeat("b", 210), repeat("b", 10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bodies(InterviewScene::split(c.text)), c.pieces);
    }
}

// White space goes from both ends of a part only while it is still to be cut: a long part
// loses its leading spaces before the first cut, a short remainder keeps the space after
// the cut.
TEST(InterviewSceneText, OnlyAPartStillToBeCutLosesItsOuterSpaces) {
    const std::string body = repeat("a", 127) + "." + " " + repeat("b", 119);
    ASSERT_EQ(Utf16::length("  " + body), 250u);
    EXPECT_EQ(bodies(InterviewScene::split("  " + body)),
              (Strings{repeat("a", 127) + ".", " " + repeat("b", 119)}));
    // A short part is shown as written.
    EXPECT_EQ(bodies(InterviewScene::split("  short  ")), Strings{"  short  "});
}

// Lengths are UTF-16 units of the UTF-8 text, and no cut splits a character: a Cyrillic
// line is cut at 210 letters, not 210 bytes; an emoji that the limit would halve goes whole
// into the next piece; invalid bytes count as one unit each and stay as they were.
TEST(InterviewSceneText, CutsCountTextUnitsAndKeepEveryCharacterWhole) {
    EXPECT_EQ(unitLengths(InterviewScene::split(repeat("ж", 211))), (std::vector<std::size_t>{210, 1}));
    EXPECT_EQ(bodies(InterviewScene::split(repeat("ж", 211))), (Strings{repeat("ж", 210), "ж"}));

    const std::string emoji = "\xF0\x9F\x90\x88";  // a cat, two units
    const Strings pieces = bodies(InterviewScene::split(repeat("a", 209) + emoji + repeat("b", 10)));
    EXPECT_EQ(pieces, (Strings{repeat("a", 209), emoji + repeat("b", 10)}));

    const std::string invalid = repeat("\xC3", 211);
    EXPECT_EQ(bodies(InterviewScene::split(invalid)), (Strings{repeat("\xC3", 210), "\xC3"}));
}

// A line replaces every piece left, and says so, even when it yields one blank piece.
TEST_F(Stage, ALineReplacesThePiecesLeftAndSaysSo) {
    scene.setText("First.$sayThen more.");
    EXPECT_EQ(take(), Strings{"message"});
    ASSERT_TRUE(scene.hasSentences());
    EXPECT_EQ(scene.peekSentence(), "   First.");
    EXPECT_EQ(scene.popSentence(), "   First.");
    scene.setText("");
    EXPECT_EQ(take(), Strings{"message"});
    EXPECT_EQ(scene.popSentence(), "   ");
    EXPECT_FALSE(scene.hasSentences());
}

// Pushed speakers fill the right slot, then the left; a speaker on stage only becomes
// active; a new one takes the place of whoever spoke least recently.
TEST_F(Stage, PushFillsTheSlotsThenReplacesTheLeastRecentSpeaker) {
    scene.pushCharacter("A");
    scene.pushCharacter("B");
    EXPECT_EQ(stage(), "A | B");
    EXPECT_EQ(take(), (Strings{"add A 0", "active A", "add B 1", "active B"}));

    scene.pushCharacter("A");
    EXPECT_EQ(take(), Strings{"active A"});
    EXPECT_EQ(stage(), "A | B");

    scene.pushCharacter("K");
    EXPECT_EQ(take(), (Strings{"remove B 1", "add K 1", "active K"}));
    EXPECT_EQ(stage(), "A | K");
    EXPECT_EQ(scene.characterQueue(), (std::deque<std::string>{"K", "A"}));

    // Nobody speaks: the stage stays, nobody is active.
    scene.pushCharacter(std::nullopt);
    EXPECT_EQ(take(), Strings{"active -"});
    EXPECT_EQ(stage(), "A | K");
    scene.pushCharacter(std::nullopt);
    EXPECT_TRUE(take().empty()) << "nobody already";
}

// A shifted speaker comes in where the least recent one stood, after the other has moved
// over; the signals come in the order of the steps.
TEST_F(Stage, ShiftMovesTheOtherOverBeforeTheNewSpeakerEnters) {
    scene.pushCharacter("A");
    scene.pushCharacter("B");
    scene.pushCharacter("A");
    take();
    scene.shiftCharacter("K");
    EXPECT_EQ(take(), (Strings{"remove B 1", "move A 0>1", "add K 0", "active K"}));
    EXPECT_EQ(stage(), "K | A");
    EXPECT_EQ(scene.characterQueue(), (std::deque<std::string>{"K", "A"}));
}

// Everyone leaves, the most recent first; the speaker stays the speaker.
TEST_F(Stage, RemoveAllTakesTheMostRecentFirstAndKeepsTheSpeaker) {
    scene.pushCharacter("A");
    scene.pushCharacter("B");
    take();
    scene.removeAll();
    EXPECT_EQ(take(), (Strings{"remove B 1", "remove A 0"}));
    EXPECT_EQ(stage(), "- | -");
    EXPECT_EQ(scene.activeCharacter(), "B");
    EXPECT_TRUE(scene.characterQueue().empty());
}

// The placements of a line for a speaker not on stage, from each stage of the table of
// outcomes: (right | left) after "push", "shift" and "alone".
TEST(InterviewScenePlacement, EachLineKindPlacesANewSpeaker) {
    struct Case {
        const char* stage;
        Strings before;  // pushed in this order; the last is the most recent
        const char* push;
        const char* shift;
        const char* alone;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "c | -", "c | -", "c | -"},
        {"A right", {"A"}, "A | c", "c | A", "c | -"},
        {"A left", {"X", "A"}, "c | A", "A | c", "c | -"},
        {"A right, B left", {"A", "B", "A"}, "A | c", "c | A", "c | -"},
        {"A left, B right", {"B", "A"}, "c | A", "A | c", "c | -"},
    };
    for (const Case& c : cases)
        for (const DisplayParam* display :
             {&DisplayParam::PUSH, &DisplayParam::SHIFT, &DisplayParam::ALONE}) {
            SCOPED_TRACE(std::string(c.stage) + " " + display->name());
            InterviewScene scene;
            for (const std::string& id : c.before) scene.pushCharacter(id);
            // X went right, A left, then X left the stage.
            if (std::string(c.stage) == "A left") scene.removeAllExcept("A");
            display->apply("c", scene);
            const std::string expected = display == &DisplayParam::PUSH    ? c.push
                                         : display == &DisplayParam::SHIFT ? c.shift
                                                                           : c.alone;
            EXPECT_EQ(scene.slot(0).value_or("-") + " | " + scene.slot(1).value_or("-"), expected);
            EXPECT_EQ(scene.activeCharacter(), "c");
        }
}
