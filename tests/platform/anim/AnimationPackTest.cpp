/*
 * Checks that AnimationPack::read accepts the fixture pack and refuses damaged ones with a message
 * that names the place of the fault. The refusal tests are table-driven: each row changes a fresh
 * copy of one good JSON member, packWith gets the changed text, and readError turns the thrown
 * core::Error into a string to match. Rows reach into the fixture by fixed indices and symbol
 * names, so the expected paths depend on the order of its symbols, layers and keyframes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AnimFixture.h"
#include "platform/anim/AnimationPack.h"
#include "platform/core/Error.h"

using namespace platform;
using nlohmann::json;
using ::testing::HasSubstr;

namespace {

// Opens the fixture pack afresh on each call and returns a tree of its own, so callers may change
// the result without touching the pack.
json member(const std::string& name) {
    const runtime::ZipArchive zip(animtest::fixturePack(), "fixture");
    const auto bytes = zip.read(name, 1u << 20);
    return json::parse(bytes.begin(), bytes.end());
}

// An empty result means that the read succeeded, so a pack that is accepted by mistake fails the
// substring checks of the tables. Only core::Error is caught; any other exception ends the test.
std::string readError(const std::vector<uint8_t>& bytes) {
    try {
        anim::AnimationPack::read(bytes, "fixture.zip");
    } catch (const core::Error& e) {
        return e.message();
    }
    return "";
}

// One row of a refusal table: change damages the parsed JSON in place, message is a part of the
// expected error, and what tells in a failure's output which row it was.
struct Fault {
    const char* what;
    std::function<void(json&)> change;
    const char* message;
};

// Returns a reference into the given tree, so an assignment through it changes the library that is
// dumped afterwards. An unknown name throws, and as this happens outside readError, a misspelt row
// cannot pass for a refusal by the reader.
json& symbol(json& library, const std::string& name) {
    for (auto& s : library["symbols"])
        if (s["name"] == name) return s;
    throw std::logic_error("no symbol " + name);
}

}  // namespace

TEST(AnimationPack, TheFixtureReadsBackAsBuilt) {
    const auto pack = anim::AnimationPack::read(animtest::fixturePack(), "fixture.zip");
    EXPECT_EQ(pack->name(), "scene");
    EXPECT_DOUBLE_EQ(pack->definition().frameRate, 10);
    ASSERT_NE(pack->definition().symbol("scene"), nullptr);
    EXPECT_EQ(pack->definition().symbol("scene")->labels.at("middle"), 5);
    ASSERT_NE(pack->texture("red"), nullptr);
    EXPECT_FLOAT_EQ(pack->texture("red")->width(), 10);
    // The name is absent from the atlas, which the "unknown texture" row below relies on.
    EXPECT_EQ(pack->texture("purple"), nullptr);
}

TEST(AnimationPack, AnInconsistentLibraryIsRefusedWithThePlaceOfTheFault) {
    const json good = member("library.json");
    // Frames count from 1 and the bounds are inclusive: scene has 10 frames, so keyframe 11 and
    // label 12 are refused. A sequence's end is bounded below by its own start: the second one of
    // box starts at 2, so its "to" may be 2 to 12 and 1 is refused.
    const std::vector<Fault> faults = {
        {"other format", [](json& l) { l["format"] = "something-else"; },
         "library.json.format: must be \"kestrova-animation\""},
        {"newer version", [](json& l) { l["version"] = 2; },
         "library.json.version: version 2 is not supported"},
        {"no frame rate", [](json& l) { l.erase("frameRate"); }, "library.json.frameRate: is missing"},
        {"zero frame rate", [](json& l) { l["frameRate"] = 0; }, "library.json.frameRate: must be above 0"},
        {"no symbols", [](json& l) { l["symbols"] = json::array(); },
         "library.json.symbols: must hold at least one symbol"},
        {"symbol twice", [](json& l) { l["symbols"].push_back(l["symbols"][0]); },
         "symbol \"star\" is given twice"},
        {"unknown kind", [](json& l) { symbol(l, "dot")["type"] = "sound"; },
         "symbols[1].type: must be \"image\" or \"movie\""},
        {"unknown texture",
         [](json& l) { symbol(l, "dot")["layers"][0]["keyframes"][0]["parts"][0]["texture"] = "purple"; },
         "symbols[1].layers[0].keyframes[0].parts[0].texture: the atlas has no texture \"purple\""},
        {"unknown symbol",
         [](json& l) { symbol(l, "scene")["layers"][1]["keyframes"][0]["parts"][0]["symbol"] = "ghost"; },
         "symbol \"scene\" places the unknown symbol \"ghost\""},
        {"texture and symbol",
         [](json& l) { symbol(l, "dot")["layers"][0]["keyframes"][0]["parts"][0]["symbol"] = "star"; },
         "a part names either a \"texture\" or a \"symbol\""},
        {"holds itself",
         [](json& l) {
             // The scene places dots, so a dot that places the scene closes the ring scene, dot,
             // scene. The whole part is replaced because adding a "symbol" beside the texture
             // would be refused for naming both, as in the row above.
             symbol(l, "dot")["layers"][0]["keyframes"][0]["parts"][0] = {{"symbol", "scene"}};
         },
         "contains itself"},
        {"overlapping keyframes",
         [](json& l) { symbol(l, "scene")["layers"][0]["keyframes"][1]["frame"] = 3; },
         "keyframes must follow each other without overlapping"},
        {"keyframe past the end",
         [](json& l) { symbol(l, "scene")["layers"][0]["keyframes"][1]["frame"] = 11; },
         "keyframes[1].frame: must be a whole number from 1 to 10"},
        {"label past the end", [](json& l) { symbol(l, "scene")["labels"][1]["frame"] = 12; },
         "labels[1].frame: must be a whole number from 1 to 10"},
        {"label twice", [](json& l) { symbol(l, "scene")["labels"][1]["name"] = "start"; },
         "label \"start\" is given twice"},
        {"backwards sequence", [](json& l) { symbol(l, "box")["sequences"][1]["to"] = 1; },
         "sequences[1].to: must be a whole number from 2 to 12"},
        {"sequence named like an event",
         [](json& l) { symbol(l, "box")["sequences"][0]["name"] = "complete"; },
         "\"complete\" is the name of an event movies dispatch themselves"},
        {"alpha out of range",
         [](json& l) { symbol(l, "scene")["layers"][0]["keyframes"][0]["parts"][0]["alpha"] = 2; },
         "alpha: must lie from 0 to 1"},
        {"number as text", [](json& l) { symbol(l, "scene")["frames"] = "10"; },
         "symbols[2].frames: must be a number"},
    };
    for (const auto& fault : faults) {
        // Each row starts from the undamaged library; faults left over from earlier rows could
        // otherwise be reported first.
        json library = good;
        fault.change(library);
        const std::string message = readError(animtest::packWith("library.json", library.dump()));
        EXPECT_THAT(message, HasSubstr("fixture.zip: ")) << fault.what;
        EXPECT_THAT(message, HasSubstr(fault.message)) << fault.what;
    }
}

TEST(AnimationPack, ABrokenAtlasOrAMissingMemberIsRefused) {
    const json good = member("atlas.json");
    const std::vector<Fault> faults = {
        {"region outside", [](json& a) { a["regions"][0]["x"] = 1000; }, "the region lies outside the"},
        {"region twice", [](json& a) { a["regions"].push_back(a["regions"][0]); }, "is given twice"},
        {"no picture", [](json& a) { a["image"] = "missing.png"; },
         "atlas.json.image: the pack has no member \"missing.png\""},
        {"picture is no PNG", [](json& a) { a["image"] = "library.json"; },
         "library.json is not a PNG picture"},
        {"newer version", [](json& a) { a["version"] = 3; },
         "atlas.json.version: version 3 is not supported"},
    };
    for (const auto& fault : faults) {
        json atlas = good;
        fault.change(atlas);
        const std::string message = readError(animtest::packWith("atlas.json", atlas.dump()));
        EXPECT_THAT(message, HasSubstr("fixture.zip: ")) << fault.what;
        EXPECT_THAT(message, HasSubstr(fault.message)) << fault.what;
    }

    // This pack lacks the picture named by the atlas as well, yet the exact message expected is
    // the one about the missing library.
    content::ZipWriter withoutLibrary;
    withoutLibrary.add("atlas.json", good.dump());
    EXPECT_EQ(readError(withoutLibrary.bytes()), "fixture.zip: the pack has no \"library.json\"");

    // A picture whose header claims a huge size is refused before it is decoded.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                'I',  'H', 'D', 'R', 0,    1,    0,    0,    0, 1, 0, 0};
    const runtime::ZipArchive original(animtest::fixturePack(), "fixture");
    content::ZipWriter hugePicture;
    // The picture is copied here under its own name and added once more below; the check holds
    // only if the later one is what the reader gets.
    for (const auto& name : original.names()) hugePicture.add(name, original.read(name, 1u << 26));
    // The eight bytes after IHDR are width and height, high byte first: 0, 1, 0, 0 is 0x00010000,
    // or 65536, for both. The data stops there, so the size in the message must come from the
    // header.
    hugePicture.add(good["image"].get<std::string>(), png);
    EXPECT_THAT(readError(hugePicture.bytes()),
                HasSubstr("is 65536x65536 pixels; a side must be from 1 to 8192"));
}
