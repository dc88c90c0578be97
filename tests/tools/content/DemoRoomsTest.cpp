/*
 * Builds each demo room from its JSON source, reads the pack back and measures the textures pixel
 * by pixel. picture copies one texture out of the atlas, and build keeps a room's movie together
 * with the pack and library it came from. The first test judges each listed item's picture alone
 * and against the earlier ones. The second puts the pictures at their places in the room and
 * counts how many pixels the masks and the opening view leave visible, taking one texture pixel as
 * one unit of room space.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "RoomBuilder.h"
#include "platform/anim/AnimationPack.h"
#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/display/DisplayObjectContainer.h"

using namespace platform;
using nlohmann::json;

// The demo rooms as a player meets them: each listed item drawn as what it is named and
// hidden among drawn clutter, yet in view where the camera opens, so that a tap on it lands.
namespace {

namespace fs = std::filesystem;

const fs::path CONTENT = fs::path(KESTROVA_SOURCE_DIR) / "content";
const char* const ROOMS[] = {"pier", "warehouse", "lighthouse"};
// The design screen the room screen is laid out on.
constexpr double SCREEN_HEIGHT = 750;

// A texture of a pack as straight RGBA words, row by row.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    // Points outside the picture count as clear, so a mask can be probed at any offset without a
    // range check.
    uint32_t alpha(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return pixels[static_cast<size_t>(y) * width + x] >> 24;
    }
};

Picture picture(const anim::AnimationPack& pack, const std::string& name) {
    const auto texture = pack.texture(name);
    Picture out;
    // A missing texture gives an empty picture, whose alpha is then 0 everywhere.
    if (!texture) return out;
    const auto& root = texture->root();
    const auto& region = texture->region();
    out.width = static_cast<int>(region.width);
    out.height = static_cast<int>(region.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const size_t at =
                (static_cast<size_t>(region.y + y) * root.nativeWidth() + static_cast<size_t>(region.x + x)) *
                4;
            const auto& p = root.rootPixels();
            // Red goes in the lowest byte and alpha in the highest, so opaque red reads
            // 0xff0000ff.
            out.pixels.push_back(uint32_t{p[at]} | uint32_t{p[at + 1]} << 8 | uint32_t{p[at + 2]} << 16 |
                                 uint32_t{p[at + 3]} << 24);
        }
    return out;
}

json readJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// How much of the room the camera shows when the room opens: the room is stretched over
// the design screen on each axis below the search list, and the play bar covers its foot.
double openingViewHeight(double roomHeight) {
    double panels = 0;
    const json panelsPack = readJson(CONTENT / "ui/common/x1/control_room_ui.json");
    for (const json& item : panelsPack["items"]) {
        const std::string name = item.value("libraryName", "");
        if (name != "control_top_panel" && name != "control_bottom_panel") continue;
        for (const json& element : item["element"])
            if (element.value("name", "") == "bounds") panels += element["height"].get<double>();
    }
    // If neither panel were found the whole room would count as in view, so that is reported here.
    EXPECT_GT(panels, 0);
    // The screen is scaled to the room's height: with panels of 150 in all, a room 1000 high shows
    // 1000 * 600 / 750 = 800.
    return roomHeight * (SCREEN_HEIGHT - panels) / SCREEN_HEIGHT;
}

// A built room with what its movie came from. origin is borrowed from movie, so use it only while
// movie lives, and it is null when the child found is not a container. Members are destroyed from
// last to first, so this movie pointer is released before the library and the pack.
struct Room {
    std::shared_ptr<anim::AnimationPack> pack;
    std::unique_ptr<anim::KeyframeAnimLibrary> library;
    std::shared_ptr<display::DisplayObjectContainer> movie;
    display::DisplayObjectContainer* origin = nullptr;
};

Room build(const std::string& name) {
    Room room;
    const auto packs = content::RoomBuilder::buildFile(CONTENT / "rooms" / (name + ".json"));
    room.pack = anim::AnimationPack::read(packs.room, name + ".zip");
    room.library = std::make_unique<anim::KeyframeAnimLibrary>(room.pack);
    room.movie = room.library->createMovie("Room_Interiere");
    room.origin = dynamic_cast<display::DisplayObjectContainer*>(room.movie->getChildByName("origin"));
    return room;
}

}  // namespace

TEST(DemoRooms, EachListedItemIsAPictureOfItsOwnWithAnOutlineAndShading) {
    for (const char* name : ROOMS) {
        const Room room = build(name);
        std::vector<std::pair<std::string, Picture>> pictures;
        const json description = readJson(CONTENT / "rooms" / (std::string(name) + ".json"));
        for (const json& item : description["items"]) {
            const std::string itemName = item["name"];
            const Picture p = picture(*room.pack, "item_" + itemName);
            ASSERT_GT(p.width, 0) << name << "/" << itemName;
            // The drawn outline's box, and the clear pixels inside it.
            int left = p.width, top = p.height, right = -1, bottom = -1;
            std::set<uint32_t> colours;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    if (p.alpha(x, y) == 0) continue;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    // Only opaque pixels count, since soft edges would add shades to a flat
                    // drawing.
                    if (p.alpha(x, y) == 255) colours.insert(p.pixels[static_cast<size_t>(y) * p.width + x]);
                }
            // right starts at -1, so a picture with no drawn pixel keeps right below left and
            // stops here.
            ASSERT_GE(right, left) << name << "/" << itemName << " draws nothing";
            int clear = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) clear += p.alpha(x, y) == 0;
            const int box = (right - left + 1) * (bottom - top + 1);
            // More than a twentieth of the box must be clear: a 40 by 40 box needs at least 81
            // clear pixels, while a filled rectangle has none.
            EXPECT_GT(clear, box / 20) << name << "/" << itemName << " is drawn as a plain block";
            EXPECT_GT(colours.size(), 16u) << name << "/" << itemName << " is drawn flat";
            for (const auto& [other, picture] : pictures)
                EXPECT_NE(picture.pixels, p.pixels) << name << ": " << other << " and " << itemName;
            pictures.emplace_back(itemName, p);
        }
    }
}

TEST(DemoRooms, EachRoomHidesItsItemsAmongThirtyPiecesYetLeavesHalfOfEachInViewAtTheStart) {
    for (const char* name : ROOMS) {
        const Room room = build(name);
        ASSERT_NE(room.origin, nullptr) << name;
        int pieces = 0;
        for (const auto& layer : room.movie->children()) pieces += layer->name() != "origin";
        EXPECT_GE(pieces, 30) << name;

        const double viewHeight = openingViewHeight(room.origin->getChildByName("[bounds]")->height());
        int covered = 0;
        for (const auto& child : room.origin->children()) {
            if (child->name().rfind("item:", 0) != 0) continue;
            const std::string clip = child->name().substr(5);
            // The last three characters are dropped to get the item: for item:rope_01 the clip is
            // rope_01, its texture item_rope and its mask texture mask_rope_01.
            const std::string item = clip.substr(0, clip.size() - 3);
            auto* clipContainer = dynamic_cast<display::DisplayObjectContainer*>(child.get());
            ASSERT_NE(clipContainer, nullptr) << clip;
            const display::DisplayObject* still = clipContainer->getChildByName("item");
            ASSERT_NE(still, nullptr) << clip;
            // Item and mask are both children of origin, so their positions share one space and
            // can be subtracted.
            const double itemX = child->x() + still->x(), itemY = child->y() + still->y();
            const display::DisplayObject* mask =
                room.origin->getChildByName("mask:" + std::string(name) + ":" + clip);
            const Picture p = picture(*room.pack, "item_" + item);
            // An item with no mask counts as uncovered. A mask whose texture is missing gives
            // alpha 0 and so hides the item completely.
            const Picture m = mask ? picture(*room.pack, "mask_" + clip) : Picture{};
            int drawn = 0, shown = 0;
            bool hidden = false;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    // Half opacity is the limit for both drawing and mask, so faint edge pixels do
                    // not count as drawn.
                    if (p.alpha(x, y) < 128) continue;
                    ++drawn;
                    const bool inView = itemY + y < viewHeight;
                    const bool uncovered = !mask || m.alpha(static_cast<int>(itemX + x - mask->x()),
                                                            static_cast<int>(itemY + y - mask->y())) >= 128;
                    // One covered pixel is enough to mark the item as partly hidden; the view's
                    // edge plays no part in this.
                    hidden = hidden || !uncovered;
                    shown += inView && uncovered;
                }
            covered += hidden;
            // Doubling avoids losing half a pixel to integer division: of 1001 drawn pixels, 501
            // must show.
            EXPECT_GE(shown * 2, drawn)
                << name << ": " << clip << " shows " << shown << " of " << drawn << " pixels";
        }
        EXPECT_GT(covered, 0) << name << ": nothing lies in front of any item";
    }
}
