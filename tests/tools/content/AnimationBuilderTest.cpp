/*
 * Checks the animation builder by round trip: a small JSON description goes through
 * AnimationBuilder and the resulting bytes are read back as an AnimationPack, whose keyframes and
 * atlas pixels are compared with worked values. The helpers compose, with description wrapping
 * textures made by square and build joining the two ends, so a test mostly writes out the symbols
 * it is about. Broken descriptions go through buildError instead, which turns the thrown error
 * into text. The last test runs the packing command as a separate process and looks at its exit
 * status and the files it leaves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AnimationBuilder.h"
#include "CairoSurface.h"
#include "platform/anim/AnimationPack.h"
#include "platform/core/Error.h"
#include "support/TempDir.h"

using namespace platform;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

json square(const json& fill) {
    return {
        {"width", 20},
        {"height", 20},
        {"draw", {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", 20}, {"height", 20}, {"fill", fill}}}}};
}

json description(json symbols, json textures = nullptr) {
    // Only null selects the default red texture; an empty object is kept as it is, which lets a
    // test describe an atlas with no textures.
    if (textures.is_null()) textures = {{"red", square("#ff0000")}};
    return {{"name", "test"}, {"frameRate", 24}, {"textures", textures}, {"symbols", symbols}};
}

std::shared_ptr<anim::AnimationPack> build(const json& d) {
    return anim::AnimationPack::read(content::AnimationBuilder::build(d, "test.json"), "test.zip");
}

// Straight-alpha RGBA of a texture's point (the atlas keeps premultiplied pixels).
std::array<int, 4> colourAt(const anim::AnimationPack& pack, const std::string& texture, int x, int y) {
    const auto t = pack.texture(texture);
    const auto& pixels = t->root().rootPixels();
    // The region places the texture inside the atlas, so the row is counted in whole atlas widths
    // and each pixel takes four bytes.
    const size_t at =
        (static_cast<size_t>(t->region().y + y) * t->root().nativeWidth() + t->region().x + x) * 4;
    const int a = pixels[at + 3];
    // Adding a / 2 rounds to the nearest value: 64 stored at alpha 128 gives (16320 + 64) / 128 =
    // 128. A clear pixel has no colour to recover, and the test for zero also prevents a division
    // by zero.
    const auto unmultiply = [a](int c) { return a == 0 ? 0 : (c * 255 + a / 2) / a; };
    return {unmultiply(pixels[at]), unmultiply(pixels[at + 1]), unmultiply(pixels[at + 2]), a};
}

std::string buildError(const json& d) {
    try {
        content::AnimationBuilder::build(d, "test.json");
    } catch (const core::Error& e) {
        return e.message();
    }
    // An empty result means that the build succeeded, so a check for expected text then fails.
    return "";
}

const json MOVIE_PART = {{"texture", "red"}, {"name", "r"}};

// Text drawing fills fontconfig's caches, which live until they are freed at the end.
class DrawingCaches : public ::testing::Environment {
public:
    void TearDown() override { content::releaseDrawingCaches(); }
};
// GoogleTest takes ownership of the environment, and registering it from a static initialiser puts
// it in place before the tests run.
const auto* const DRAWING_CACHES = ::testing::AddGlobalTestEnvironment(new DrawingCaches);

}  // namespace

TEST(AnimationBuilder, AKeyframeWithoutDurationLastsUntilTheNextOneOrTheEnd) {
    const auto pack = build(description({{{"name", "m"},
                                          {"type", "movie"},
                                          {"frames", 10},
                                          {"layers",
                                           {{{"keyframes",
                                              {{{"frame", 1}, {"parts", json::array({MOVIE_PART})}},
                                               {{"frame", 4}, {"parts", json::array()}},
                                               {{"frame", 7}, {"duration", 2}}}}}}}}}));
    const auto& keys = pack->definition().symbol("m")->layers[0].keyframes;
    ASSERT_EQ(keys.size(), 3u);
    // Frames 1 to 3 and then 4 to 6: each length is the next keyframe's start minus its own, 4 - 1
    // and 7 - 4.
    EXPECT_EQ(keys[0].duration, 3);
    EXPECT_EQ(keys[1].duration, 3);
    EXPECT_EQ(keys[2].duration, 2);  // given, kept: frames 9 and 10 are empty
    EXPECT_EQ(pack->definition().symbol("m")->layers[0].keyframeAt(9), -1);
}

TEST(AnimationBuilder, ATweenMovesItsPartsInEvenStepsToTheNextKeyframe) {
    // Both ends carry the same texture and name, as a tween requires; from leaves x, alpha and
    // rotation out and so starts at 0, 1 and 0.
    json from = MOVIE_PART, to = MOVIE_PART;
    to["x"] = 30;
    to["alpha"] = 0.5;
    to["rotation"] = 90;
    const auto pack =
        build(description({{{"name", "m"},
                            {"type", "movie"},
                            {"frames", 5},
                            {"layers",
                             {{{"keyframes",
                                {{{"frame", 1}, {"tween", true}, {"parts", json::array({from})}},
                                 {{"frame", 4}, {"parts", json::array({to})}}}}}}}}}));
    const auto& keys = pack->definition().symbol("m")->layers[0].keyframes;
    std::vector<float> xs, alphas;
    for (const auto& k : keys) {
        xs.push_back(k.parts.at(0).placement.x);
        alphas.push_back(k.parts.at(0).placement.alpha);
    }
    // The tween becomes one keyframe per frame: x grows by 30 / 3 = 10 and alpha falls by 0.5 / 3
    // = 1/6 at each step.
    EXPECT_THAT(xs, ElementsAre(0, 10, 20, 30));
    EXPECT_THAT(alphas, ElementsAre(1, ::testing::FloatEq(5.0f / 6), ::testing::FloatEq(4.0f / 6), 0.5f));
    EXPECT_EQ(keys[3].frame, 4);
    // Without a given duration the last keyframe runs to the end, here frames 4 and 5.
    EXPECT_EQ(keys[3].duration, 2);
    // Rotation is described in degrees but kept in radians: two thirds of 90 is 60 degrees, or pi
    // / 3.
    EXPECT_NEAR(keys[2].parts[0].placement.rotation, 3.14159265 / 3, 1e-5);
}

TEST(AnimationBuilder, TexturesAreDrawnAndPackedIntoOneAtlas) {
    const json textures = {
        {"red", square("#ff0000")},
        {"fade", square({{"linear", {0, 0, 20, 0}}, {"stops", {{0, "#0000ffff"}, {1, "#0000ff00"}}}})},
        {"ring",
         {{"width", 40},
          {"height", 40},
          {"draw",
           {{{"shape", "ellipse"},
             {"cx", 20},
             {"cy", 20},
             {"r", 15},
             {"stroke", "#00ff00"},
             {"lineWidth", 4}}}}}},
        {"label",
         {{"width", 60},
          {"height", 30},
          {"draw",
           {{{"shape", "text"},
             {"text", "HI"},
             {"x", 30},
             {"y", 24},
             {"size", 24},
             {"bold", true},
             {"align", "center"},
             {"fill", "#ffffff"}}}}}},
        {"tri",
         {{"width", 20},
          {"height", 20},
          {"draw", {{{"shape", "polygon"}, {"points", {{0, 0}, {20, 0}, {0, 20}}}, {"fill", "#ffff00"}}}}}},
    };
    // The one symbol uses just red, so the lookups below also show that unused textures are
    // packed.
    const auto pack =
        build(description({{{"name", "img"}, {"type", "image"}, {"texture", "red"}}}, textures));
    EXPECT_THAT(colourAt(*pack, "red", 10, 10), ElementsAre(255, 0, 0, 255));
    // The gradient's alpha falls from 255 at x 0 to 0 at x 20, so about 236 is left at the centre
    // of pixel 1 and 19 at that of pixel 18.
    EXPECT_GT(colourAt(*pack, "fade", 1, 10)[3], 230);
    EXPECT_LT(colourAt(*pack, "fade", 18, 10)[3], 30);
    // The stroke is centred on the radius and spans 13 to 17, so a point 15 from the centre lies
    // on it.
    EXPECT_THAT(colourAt(*pack, "ring", 35, 20), ElementsAre(0, 255, 0, 255));  // on the ring
    EXPECT_EQ(colourAt(*pack, "ring", 20, 20)[3], 0);                           // inside it
    EXPECT_EQ(colourAt(*pack, "tri", 3, 3)[0], 255);
    EXPECT_EQ(colourAt(*pack, "tri", 17, 17)[3], 0);
    int inked = 0;
    for (int x = 10; x < 50; ++x) inked += colourAt(*pack, "label", x, 15)[3] > 128;
    EXPECT_GT(inked, 4);  // the letters left ink across the middle
    EXPECT_FLOAT_EQ(pack->texture("ring")->width(), 40);
}

TEST(AnimationBuilder, TheSameDescriptionGivesTheSameBytes) {
    const json d = description({{{"name", "img"}, {"type", "image"}, {"texture", "red"}}});
    EXPECT_EQ(content::AnimationBuilder::build(d, "a"), content::AnimationBuilder::build(d, "a"));
}

TEST(AnimationBuilder, FaultsOfTheDescriptionNameTheirPlace) {
    const json image = {{"name", "img"}, {"type", "image"}, {"texture", "red"}};
    json badColour = description(json::array({image}), {{"red", square("#ff00")}});
    json badShape = description(json::array({image}));
    badShape["textures"]["red"]["draw"][0]["shape"] = "star";
    json unknownTexture = description({{{"name", "img"}, {"type", "image"}, {"texture", "blue"}}});
    json lonelyTween = description({{{"name", "m"},
                                     {"type", "movie"},
                                     {"frames", 3},
                                     {"layers", {{{"keyframes", {{{"frame", 1}, {"tween", true}}}}}}}}});
    json otherPart = MOVIE_PART;
    otherPart["name"] = "other";
    json mismatchedTween =
        description({{{"name", "m"},
                      {"type", "movie"},
                      {"frames", 3},
                      {"layers",
                       {{{"keyframes",
                          {{{"frame", 1}, {"tween", true}, {"parts", json::array({MOVIE_PART})}},
                           {{"frame", 3}, {"parts", json::array({otherPart})}}}}}}}}});
    json noTextures = description(json::array({image}), json::object());
    const std::vector<std::pair<json, std::string>> cases = {
        {badColour, "test.json.textures.red.draw[0].fill: \"#ff00\" is not a colour"},
        {badShape,
         "test.json.textures.red.draw[0].shape: must be \"rect\", \"ellipse\", \"polygon\", \"text\", "
         "\"icon\", "
         "\"object\" or \"character\""},
        {unknownTexture, "the atlas has no texture \"blue\""},
        {lonelyTween, "keyframes[0]: a tween needs a following keyframe"},
        {mismatchedTween, "parts[0]: a tween needs the same part in both keyframes"},
        {noTextures, "test.json.textures: must hold at least one texture"},
    };
    for (const auto& [d, message] : cases) {
        const std::string error = buildError(d);
        // Some expected texts are only the tail of a message, so the source name is checked
        // separately.
        EXPECT_THAT(error, HasSubstr("test.json")) << message;
        EXPECT_THAT(error, HasSubstr(message));
    }
}

TEST(AnimationBuilder, TheCommandWritesThePackOrNothingAndSaysWhy) {
    const testsupport::TempDir dir;
    const auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before a command reads it.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    };
    const auto run = [](const std::string& args) {
        return std::system((std::string(KESTROVA_ANIMPACK_PATH) + " " + args + " 2>/dev/null").c_str());
    };
    const std::string good =
        write("good.json", description({{{"name", "img"}, {"type", "image"}, {"texture", "red"}}}).dump());
    const auto out = dir / "out" / "pack.zip";
    EXPECT_EQ(run(good + " " + out.string()), 0);
    ASSERT_TRUE(std::filesystem::exists(out));
    std::ifstream in(out, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(anim::AnimationPack::read(bytes, "pack.zip")->name(), "test");

    const std::string bad = write("bad.json", "{\"name\": \"x\"");
    const auto none = dir / "none.zip";
    EXPECT_NE(run(bad + " " + none.string()), 0);
    EXPECT_FALSE(std::filesystem::exists(none));
    // A failed run must not leave a partial file behind either.
    EXPECT_FALSE(std::filesystem::exists(none.string() + ".part"));
    EXPECT_NE(run(good), 0);  // usage
}
