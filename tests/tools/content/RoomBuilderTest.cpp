/*
 * Builds room packs from JSON descriptions and checks them by loading them through the animation
 * library as display objects. The pier, a real content file, goes through the whole path:
 * description, pack bytes, library, movie, and then the names, sizes and positions of its
 * children. Small made-up rooms check the error messages instead. The last test runs the command
 * line tool as a separate process and compares the files it leaves on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RoomBuilder.h"
#include "platform/anim/AnimationPack.h"
#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Error.h"
#include "support/TempDir.h"

using namespace platform;
using nlohmann::json;
using ::testing::HasSubstr;

namespace {

const std::filesystem::path PIER = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content/rooms/pier.json";

// A file that cannot be opened gives an empty vector and not an error, so two missing files would
// compare as equal.
std::vector<uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Wraps the items in the least a room description needs, so that a failure comes from the items or
// from what a test adds afterwards.
json room(const json& items) {
    return {{"name", "R"}, {"items", items}};
}

// An empty string means the description was built. Exceptions other than core::Error are not
// caught and fail the test.
std::string failure(const json& description) {
    try {
        content::RoomBuilder::build(description, "room.json");
    } catch (const core::Error& e) {
        return e.message();
    }
    return "";
}

}  // namespace

// Names carry the structure here: "item:<name>" and "mask:pier:<name>" in "origin" belong together
// by their common ending.
TEST(RoomBuilder, ThePierReadsBackAsTheRoomTheGameExpects) {
    const auto packs = content::RoomBuilder::buildFile(PIER);
    anim::KeyframeAnimLibrary library(anim::AnimationPack::read(packs.room, "pier.zip"));
    const auto movie = library.createMovie("Room_Interiere");
    auto* origin = dynamic_cast<display::DisplayObjectContainer*>(movie->getChildByName("origin"));
    // The ASSERT checks stop the test at once, because the lines after them use the pointer.
    ASSERT_NE(origin, nullptr);
    auto* bounds = origin->getChildByName("[bounds]");
    ASSERT_NE(bounds, nullptr);
    EXPECT_FLOAT_EQ(bounds->width(), 2560);
    EXPECT_FLOAT_EQ(bounds->height(), 1536);

    // These counts are checked after the loop. Without them a room with no items or no masks would
    // pass, since the checks inside would never run.
    int animated = 0, invisible = 0, masks = 0, items = 0;
    for (const auto& child : origin->children()) {
        const std::string& name = child->name();
        if (name.rfind("mask:pier:", 0) == 0) ++masks;
        if (name.rfind("item:", 0) != 0) continue;
        ++items;
        auto* clip = dynamic_cast<display::DisplayObjectContainer*>(child.get());
        ASSERT_NE(clip, nullptr) << name;
        for (const char* part : {"item", "shadow", "tapzone"})
            EXPECT_NE(clip->getChildByName(part), nullptr) << name;
        // The tap zone is the item grown 1.7 times, and the clip's top left is its own: a
        // masked clip is laid over its mask by the top left of what it holds.
        auto* zone = clip->getChildByName("tapzone");
        EXPECT_NEAR(zone->width(), clip->getChildByName("item")->width() * 1.7, 0.01);
        EXPECT_EQ(zone->x(), 0) << name;
        EXPECT_EQ(zone->y(), 0) << name;
        // Bounds are measured in the clip's own coordinates. With the tap zone at 0, 0, a negative
        // value would mean that some part sticks out to the left or above and moves the clip's top
        // left away from the zone's.
        const auto held = clip->getBounds(clip);
        EXPECT_GE(held.x, 0) << name;
        EXPECT_GE(held.y, 0) << name;
        // Dropping the five characters of "item:" turns "item:anchor_01" into
        // "mask:pier:anchor_01". Not every item needs a mask, so a missing one is no failure here.
        if (auto* mask = origin->getChildByName("mask:pier:" + name.substr(5))) {
            EXPECT_EQ(mask->x(), clip->x()) << name;
            EXPECT_EQ(mask->y(), clip->y()) << name;
            EXPECT_NEAR(mask->width(), zone->width(), 1) << name;
        }
        // The animation plays instead of the still item and its shadow, so it shows the item.
        if (auto* animation =
                dynamic_cast<display::DisplayObjectContainer*>(clip->getChildByName("animation"))) {
            EXPECT_NE(animation->getChildByName("item"), nullptr) << name;
            EXPECT_NE(animation->getChildByName("glint"), nullptr) << name;
        }
        animated += clip->getChildByName("animation") != nullptr;
        invisible += clip->getChildByName("invisible") != nullptr;
    }
    EXPECT_EQ(items, 24);
    EXPECT_EQ(animated, 3);  // the three variants of the one animated item
    EXPECT_GT(invisible, 0);
    EXPECT_GT(masks, 0);
    EXPECT_NE(origin->getChildByName("item:anchor_01"), nullptr);
    // The game hides whatever in "origin" is not an item, so the scenery lies beneath it.
    const auto& layers = movie->children();
    // With a single layer the loop below would compare nothing, so at least one scenery layer
    // beside "origin" is required.
    ASSERT_GT(layers.size(), 1u);
    // Later children are drawn over earlier ones, so the last layer is the topmost.
    EXPECT_EQ(layers.back()->name(), "origin");
    for (size_t i = 0; i + 1 < layers.size(); ++i)
        EXPECT_EQ(origin->getChildByName(layers[i]->name()), nullptr) << layers[i]->name();

    // The shadows are a pack of their own, whose symbols bear the bare item names without "item:".
    // The room's main symbol must not be in it.
    anim::KeyframeAnimLibrary shadows(anim::AnimationPack::read(packs.shadows, "pier_shadows.zip"));
    EXPECT_TRUE(shadows.hasSymbol("anchor_01"));
    EXPECT_TRUE(shadows.hasSymbol("whistle_04"));
    EXPECT_FALSE(shadows.hasSymbol("Room_Interiere"));
}

TEST(RoomBuilder, ABrokenDescriptionFailsNamingTheItem) {
    // Valid except that it has no "places": the cases add them, and the one that uses the box as
    // it stands checks that their absence is reported.
    const json box = {
        {"name", "box"}, {"object", "crate"}, {"width", 100}, {"height", 100}, {"color", "#808080"}};
    // The item is taken by value, so box itself stays unchanged and calls can be nested to set
    // several keys.
    const auto with = [&](json item, const char* key, json value) {
        item[key] = std::move(value);
        return item;
    };
    // A front piece as large as the item hides all of it.
    json hidden = room(json::array({with(box, "places", json::array({{300, 300}}))}));
    hidden["scenery"] = json::array({{{"name", "wall"},
                                      {"object", "carton"},
                                      {"x", 280},
                                      {"y", 280},
                                      {"width", 140},
                                      {"height", 140},
                                      {"front", true}}});
    // The same room with the wall behind the box. It must build, which shows that the refusal
    // comes from "front" and not from the wall's size or place.
    json behind = hidden;
    behind["scenery"][0]["front"] = false;
    struct Case {
        json description;
        std::string message;
    };
    // Messages are compared whole, so a change of wording in the builder must be made here too. A
    // box 100 wide has a tap zone of 170, so places 150 apart overlap. From x 2500 only 60 pixels
    // remain to the room's edge at 2560. The cup stands at 600, 600, clear of the box, so that the
    // second animation is its only error.
    const Case cases[] = {
        {room(json::array({with(box, "places", json::array({{0, 0}, {150, 0}}))})),
         "room.json: the tap zones of box_01 and box_02 overlap"},
        {room(json::array({with(box, "places", json::array({{2500, 0}}))})),
         "room.json: item box: box_01 lies outside the room"},
        {room(json::array({with(with(box, "places", json::array({{0, 0}})), "name", "bad:name")})),
         "room.json: item bad:name: the name must be letters, digits and \"_\""},
        {room(json::array(
             {with(with(box, "places", json::array({{0, 0}})), "animation", true),
              with(with(with(box, "places", json::array({{600, 600}})), "animation", true), "name", "cup")})),
         "room.json: item cup: only one item may be animated"},
        {room(json::array({box})), "room.json: item box: \"places\" must list 1 to 99 places"},
        {room(json::array()), "room.json: \"items\" must be a list of at least one item"},
        {room(json::array({with(with(box, "places", json::array({{0, 0}})), "object", "spaceship")})),
         "room.json: item box: \"spaceship\" is not a kind of drawn object"},
        {hidden, "room.json: the scenery in front of box_01 hides more than half of it"},
    };
    for (const Case& c : cases) EXPECT_EQ(failure(c.description), c.message) << c.description.dump();
    EXPECT_EQ(failure(behind), "");
}

TEST(RoomBuilder, TheCommandGivesTheSameBytesEachTimeAndWritesNothingOnFailure) {
    const testsupport::TempDir dir;
    // Returns 0 only when the command succeeds. Its error output is dropped, since failures are
    // provoked on purpose below.
    const auto run = [](const std::string& args) {
        return std::system((std::string(KESTROVA_ROOMPACK_PATH) + " " + args + " 2>/dev/null").c_str());
    };
    // The folders "a" and "b" do not exist yet, so the command has to create them. Separate
    // processes also show that the bytes do not depend on state kept within one run.
    for (const char* build : {"a", "b"}) {
        const auto out = dir / build;
        ASSERT_EQ(run(PIER.string() + " " + (out / "pier.zip").string() + " " +
                      (out / "pier_shadows.zip").string()),
                  0);
    }
    EXPECT_EQ(bytesOf(dir / "a/pier.zip"), bytesOf(dir / "b/pier.zip"));
    EXPECT_EQ(bytesOf(dir / "a/pier_shadows.zip"), bytesOf(dir / "b/pier_shadows.zip"));
    // Guards the comparison above, which two missing or empty room files would pass.
    EXPECT_FALSE(bytesOf(dir / "a/pier.zip").empty());

    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the command reads it.
    std::ofstream(dir / "bad.json") << room(json::array()).dump();
    EXPECT_NE(run((dir / "bad.json").string() + " " + (dir / "c/room.zip").string() + " " +
                  (dir / "c/shadows.zip").string()),
              0);
    EXPECT_FALSE(std::filesystem::exists(dir / "c/room.zip"));
    EXPECT_FALSE(std::filesystem::exists(dir / "c/shadows.zip"));
}
