/*
 * Checks the pack builder in two ways: by calling UIPackBuilder directly and by running the
 * command-line tool through the shell. The demo description is built into a zip whose members are
 * read back and compared, while small JSON descriptions written in the tests cover the refusals.
 * Builds repeat byte for byte, which is what lets the tool's output be compared with a direct
 * build of the same file. The fixture gives each test its own temporary folder and releases the
 * drawing caches afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CairoSurface.h"
#include "RoomScoreFont.h"
#include "UIPackBuilder.h"
#include "platform/core/Error.h"
#include "platform/core/Value.h"
#include "platform/runtime/ZipArchive.h"
#include "support/TempDir.h"

using content::UIPackBuilder;
using nlohmann::json;
using platform::core::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

const std::string DEMO = std::string(KESTROVA_SOURCE_DIR) + "/content/ui/common/x1/window_demo.json";

// Returns the raw result of std::system, which on POSIX is a wait status and not the exit code
// itself. The shell splits args at spaces, which is how two paths become two arguments. The tool's
// stderr is dropped, so expected failures leave nothing in the test log.
int runUipack(const std::string& args) {
    return std::system((std::string(KESTROVA_UIPACK_PATH) + " " + args + " 2>/dev/null").c_str());
}

// Turns the outcome of a build into text: the message of a platform Error, or an empty string when
// the build succeeds. An exception of another type passes through and fails the test.
std::string buildFails(const json& description) {
    try {
        UIPackBuilder::build(description, "pack.json", content::RoomScoreFont::fontFolders());
    } catch (const platform::core::Error& e) {
        return e.message();
    }
    return "";
}

// A 4 by 4 texture description with one rectangle that covers it completely.
json square(const std::string& colour) {
    return {
        {"width", 4},
        {"height", 4},
        {"draw", {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", 4}, {"height", 4}, {"fill", colour}}}}};
}

class UIPackBuilderTest : public ::testing::Test {
protected:
    void TearDown() override { content::releaseDrawingCaches(); }
    testsupport::TempDir dir;
};

}  // namespace

TEST_F(UIPackBuilderTest, TheExporterFormWritesScalarsAsTextAndAListOfOneAsItsElement) {
    // nlohmann::json turns a brace list of string-led pairs into an object, so the list of one has
    // to be spelled with json::array. [{"a": 1}] goes in and {"a": "1"} comes out, while [1, 2]
    // stays a list and becomes ["1", "2"].
    const json out = UIPackBuilder::exporterForm({{"x", 62.95},
                                                  {"n", 53},
                                                  {"flag", true},
                                                  {"one", json::array({{{"a", 1}}})},
                                                  {"two", {1, 2}},
                                                  {"t", "text"}});
    EXPECT_EQ(out, json({{"x", "62.95"},
                         {"n", "53"},
                         {"flag", "true"},
                         {"one", {{"a", "1"}}},
                         {"two", {"1", "2"}},
                         {"t", "text"}}));
}

TEST_F(UIPackBuilderTest, ThePackHoldsTheDescriptionsAndThePictureAndRepeatsByteForByte) {
    const auto first = UIPackBuilder::buildFile(DEMO, content::RoomScoreFont::fontFolders());
    EXPECT_EQ(first, UIPackBuilder::buildFile(DEMO, content::RoomScoreFont::fontFolders()));

    const platform::runtime::ZipArchive zip(first, "window_demo.zip");
    EXPECT_THAT(zip.names(),
                ::testing::IsSupersetOf({"library.json", "out.json", "out.png", "demo_score.fnt"}));
    // Parses one member of the zip and returns what lies under its "data" key, the wrapper that
    // both descriptions share.
    const auto text = [&](const std::string& member) {
        const auto bytes = zip.read(member, 1 << 20);
        return Value::fromJson(std::string(bytes.begin(), bytes.end())).get("data");
    };
    const Value library = text("library.json");
    EXPECT_EQ(library.get("textureType").asText(), "png");
    EXPECT_EQ(library.get("scale").asText(), "1");
    // Positions 2 and 7 follow the order of the items in the demo description, so inserting an
    // item before them there breaks these lookups.
    const Value icon = library.get("libraryItem").at(2);
    EXPECT_EQ(icon.get("libraryName").asText(), "assets/icon.png");
    EXPECT_TRUE(icon.get("bitmapIndex").asText().ends_with(".png"));
    EXPECT_FALSE(icon.has("texture")) << "authoring conveniences are not written";
    const Value grid = library.get("libraryItem").at(7);
    EXPECT_TRUE(grid.get("element").isObject()) << "one element is written as an object";
    EXPECT_EQ(grid.get("scalingGrid").get("left").asText(), "20");

    const Value atlas = text("out.json");
    std::vector<std::string> names;
    for (const Value& sub : atlas.get("SubTexture").asList()) names.push_back(sub.get("name").asText());
    EXPECT_THAT(names, ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "demo_score"))
        << "sorted as text";
    EXPECT_EQ(atlas.get("imagePath").asText(), "out.png");
}

TEST_F(UIPackBuilderTest, FaultsNameTheirPlaceInTheDescription) {
    const json good = {{"libraryName", "a.png"}, {"itemType", "bitmap"}, {"texture", "red"}};
    const auto with = [&](json items) {
        return json{{"textures", {{"red", square("#ff0000")}}}, {"items", items}};
    };
    // The unchanged item builds, so each refusal below comes from the one thing its description
    // changes.
    EXPECT_EQ(buildFails(with(json::array({good}))), "");
    // The second holder of a repeated name is the one reported, hence index 1 and not 0.
    EXPECT_THAT(buildFails(with(json::array({good, good}))),
                HasSubstr("items[1].libraryName: is given to two items"));
    EXPECT_THAT(buildFails(with(json::array({{{"libraryName", "x"}, {"itemType", "folder2"}}}))),
                HasSubstr("items[0].itemType"));
    EXPECT_THAT(
        buildFails(with(json::array({{{"libraryName", "x"}, {"itemType", "bitmap"}, {"texture", "blue"}}}))),
        HasSubstr("items[0].texture: names no texture"));
    EXPECT_THAT(
        buildFails(with(json::array({{{"libraryName", "c"},
                                      {"itemType", "movie clip"},
                                      {"element", {{{"type", "instance"}, {"libraryItem", "nope"}}}}}}))),
        HasSubstr("items[0].element[0].libraryItem: names no item"));
    EXPECT_THAT(buildFails(with(
                    json::array({{{"libraryName", "c"},
                                  {"itemType", "movie clip"},
                                  {"element", {{{"type", "text"}, {"textFormat", {{"face", "Arial"}}}}}}}}))),
                HasSubstr("fillColor"));
}

TEST_F(UIPackBuilderTest, TheToolWritesThePackWholeOrNotAtAll) {
    // The test does not create the x1 folder itself; the tool is expected to succeed with this
    // nested path.
    const fs::path out = dir / "x1" / "window_demo.zip";
    ASSERT_EQ(runUipack(DEMO + " " + out.string()), 0);
    std::ifstream in(out, std::ios::binary);
    const std::vector<uint8_t> written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(written, UIPackBuilder::buildFile(DEMO, content::RoomScoreFont::fontFolders()));

    const fs::path broken = dir / "broken.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // tool reads it.
    std::ofstream(broken)
        << R"({"textures": {}, "items": [{"libraryName": "a", "itemType": "bitmap", "texture": "x"}]})";
    const fs::path failed = dir / "failed.zip";
    EXPECT_NE(runUipack(broken.string() + " " + failed.string()), 0);
    EXPECT_FALSE(fs::exists(failed));
    // Neither the final name nor the ".part" name may be left behind by a failed run.
    EXPECT_FALSE(fs::exists(failed.string() + ".part"));
    // Exit code 2 sits in the high byte of the wait status: 2 << 8 is 512.
    EXPECT_EQ(runUipack(""), 2 << 8) << "usage";
}
