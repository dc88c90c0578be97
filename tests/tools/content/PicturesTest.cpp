#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CairoSurface.h"
#include "Pictures.h"
#include "TexturePainter.h"

using content::Pictures;
using nlohmann::json;

// The buttons and tiles say what they do with pictures, never with a letter.
namespace {

// The shapes of a drawing that are text, and those that are pictograms or drawn objects.
struct Parts {
    int texts = 0, pictures = 0;
};

Parts parts(const json& drawing) {
    Parts p;
    for (const json& shape : drawing["draw"]) {
        const std::string kind = shape.value("shape", "");
        p.texts += kind == "text";
        p.pictures += kind == "icon" || kind == "object" || kind == "character";
    }
    return p;
}

size_t colours(const json& drawing, const std::string& name) {
    const auto picture = content::paintTexture(drawing, name);
    cairo_surface_flush(picture->get());
    std::set<uint32_t> seen;
    for (int y = 0; y < picture->height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            cairo_image_surface_get_data(picture->get()) +
            static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(picture->get()));
        for (int x = 0; x < picture->width(); ++x) seen.insert(row[x]);
    }
    return seen.size();
}

// The picture a pack element named `name` shows at rest, in every UI pack of the demo: the
// bitmap it is, or the bitmap of its "_out" state.
struct Face {
    std::string where;
    json drawing;
};

json listOf(const json& value) {
    return value.is_array() ? value : json::array({value});
}

std::vector<Face> facesOf(const std::set<std::string>& names) {
    std::vector<Face> faces;
    const auto root = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content/ui";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const json pack = json::parse(in);
        if (!pack.contains("items") || !pack.contains("textures")) continue;
        std::map<std::string, json> items;
        for (const json& item : pack["items"]) items[item.value("libraryName", "")] = item;
        const auto texture = [&](const std::string& itemName) -> const json* {
            const auto found = items.find(itemName);
            if (found == items.end() || found->second.value("itemType", "") != "bitmap") return nullptr;
            const auto drawn = pack["textures"].find(found->second.value("texture", ""));
            return drawn == pack["textures"].end() ? nullptr : &*drawn;
        };
        for (const auto& [itemName, item] : items)
            for (const json& element : listOf(item.value("element", json::array()))) {
                if (!names.count(element.value("name", ""))) continue;
                const std::string skin = element.value("libraryItem", "");
                const json* face = texture(skin);
                if (!face && items.count(skin))
                    for (const json& state : listOf(items[skin].value("element", json::array())))
                        if (state.value("name", "") == "_out") face = texture(state.value("libraryItem", ""));
                if (face)
                    faces.push_back(
                        {entry.path().filename().string() + " " + itemName + "/" + element.value("name", ""),
                         *face});
            }
    }
    return faces;
}

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb pixel(const content::CairoSurface& picture, int x, int y) {
    const uint32_t argb = reinterpret_cast<const uint32_t*>(
        cairo_image_surface_get_data(picture.get()) +
        static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(picture.get()))[x];
    return {static_cast<int>(argb >> 16 & 255), static_cast<int>(argb >> 8 & 255),
            static_cast<int>(argb & 255)};
}

bool light(const Rgb& p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}

}  // namespace

// A close button carries a light cross on its face: light in the middle and along both
// diagonals, dark straight above, below and beside the middle at the same distance.
// (A "no entry" sign is light at both places, a plain disc at neither.)
TEST(Pictures, EveryCloseButtonCarriesACross) {
    const auto faces = facesOf({"btn_close", "bt_close"});
    EXPECT_GE(faces.size(), 40u);
    for (const Face& face : faces) {
        SCOPED_TRACE(face.where);
        const auto picture = content::paintTexture(face.drawing, face.where);
        cairo_surface_flush(picture->get());
        const int cx = picture->width() / 2, cy = picture->height() / 2;
        const int d = picture->width() * 14 / 100, axis = picture->width() * 20 / 100;
        EXPECT_TRUE(light(pixel(*picture, cx, cy)));
        const std::pair<int, int> diagonals[] = {{d, d}, {-d, d}, {d, -d}, {-d, -d}};
        const std::pair<int, int> beside[] = {{axis, 0}, {-axis, 0}, {0, axis}, {0, -axis}};
        for (const auto& [dx, dy] : diagonals)
            EXPECT_TRUE(light(pixel(*picture, cx + dx, cy + dy))) << "diagonal " << dx << ", " << dy;
        for (const auto& [dx, dy] : beside)
            EXPECT_FALSE(light(pixel(*picture, cx + dx, cy + dy))) << "beside " << dx << ", " << dy;
    }
}

// A search button shows a magnifier: the middle half of its face is not one plain colour.
TEST(Pictures, EverySearchButtonShowsAMagnifier) {
    const auto faces = facesOf({"search_btn"});
    EXPECT_GE(faces.size(), 4u);
    for (const Face& face : faces) {
        SCOPED_TRACE(face.where);
        const auto picture = content::paintTexture(face.drawing, face.where);
        cairo_surface_flush(picture->get());
        const int w = picture->width(), h = picture->height();
        const Rgb middle = pixel(*picture, w / 2, h / 2);
        int marked = 0, all = 0;
        for (int y = h / 4; y < h * 3 / 4; ++y)
            for (int x = w / 4; x < w * 3 / 4; ++x, ++all) {
                const Rgb p = pixel(*picture, x, y);
                marked += std::abs(p.r - middle.r) + std::abs(p.g - middle.g) + std::abs(p.b - middle.b) > 90;
            }
        EXPECT_GT(marked * 10, all) << marked << " of " << all << " pixels differ from the face's middle";
    }
}

// A button or trap button shows the state the game sets (selected, checked, disabled) only
// with a picture that is its child: one standing in a frame of its own is never shown, and
// the button draws its resting picture instead. Each such picture of a skin these buttons
// use stands in the resting one's frame. (A skinned button's own pictures lie over its
// skin unmanaged, so its skins are not held to this.)
TEST(Pictures, EveryButtonsSetStatesStandBesideItsRestingPicture) {
    const std::set<std::string> setStates = {"_selected", "_out_checked", "_disable"};
    int skins = 0;
    const auto root = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content/ui";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const json pack = json::parse(in);
        std::set<std::string> buttonSkins;
        for (const json& item : pack.value("items", json::array()))
            for (const json& element : listOf(item.value("element", json::array())))
                for (const json& property : listOf(element.value("property", json::array())))
                    if (property.value("name", "") == "ui_type" &&
                        (property.value("value", "") == "button" ||
                         property.value("value", "") == "btn_trap"))
                        buttonSkins.insert(element.value("libraryItem", ""));
        for (const json& item : pack.value("items", json::array())) {
            if (!buttonSkins.count(item.value("libraryName", ""))) continue;
            const json elements = listOf(item.value("element", json::array()));
            std::string resting;
            for (const json& element : elements)
                if (element.value("name", "") == "_out") resting = element.value("frame", "");
            ++skins;
            for (const json& element : elements) {
                if (!setStates.count(element.value("name", ""))) continue;
                EXPECT_EQ(element.value("frame", ""), resting)
                    << entry.path().filename().string() << " " << item.value("libraryName", "") << "/"
                    << element.value("name", "");
            }
        }
    }
    EXPECT_GE(skins, 100);
}

TEST(Pictures, HudButtonsAreDrawnPicturesOrPictograms) {
    std::ifstream in(std::filesystem::path(KESTROVA_SOURCE_DIR) / "content/ui/common/x1/control_map_ui.json");
    const json hud = json::parse(in);
    int buttons = 0;
    for (const auto& [name, drawing] : hud["textures"].items()) {
        EXPECT_EQ(parts(drawing).texts, 0) << name << " writes text";
        if (name.rfind("nav_", 0) != 0 && name.rfind("gear", 0) != 0) continue;
        ++buttons;
        EXPECT_GT(parts(drawing).pictures, 0) << name;
        EXPECT_GT(colours(drawing, name), 16u) << name;
    }
    EXPECT_GE(buttons, 12);
}

TEST(Pictures, TaskTilesPinsItemsAndBuffsShowPicturesNotLetters) {
    for (const auto& recipes : {Pictures::taskPictures(), Pictures::buffPictures(), Pictures::itemPictures(),
                                Pictures::anomalyPictures(), Pictures::powerUpPictures(),
                                Pictures::appPictures(), Pictures::bankPictures()}) {
        std::set<std::string> drawings;
        for (const Pictures::Recipe& r : recipes) {
            const Parts p = parts(r.drawing);
            EXPECT_EQ(p.texts, 0) << r.file;
            EXPECT_GT(colours(r.drawing, r.file), 16u) << r.file;
            // The previews' scenes, the cross, the hexagons and the torch's beam are drawn in plain shapes.
            const bool ownShapes = r.file.rfind("loca_previews/", 0) == 0 || r.file == "cross.png" ||
                                   r.file == "icons/Hexagons.png" || r.file == "items/flash_light.png";
            if (!ownShapes) {
                EXPECT_GT(p.pictures, 0) << r.file;
            }
            // Pictures of one kind that look alike cannot be told apart.
            // (The pins' copies of the tiles' pictures mean the same.)
            const bool copy = r.file == "icons/mode_night.png" || r.file == "icons/repeated.png" ||
                              r.file == "icons/collections.png";
            if (!copy) {
                EXPECT_TRUE(drawings.insert(r.drawing.dump()).second) << r.file << " looks like another";
            }
        }
    }
}

// The quest window shows a task of the demo story by its pictures: an exchange task by
// its keeper ("common/snetchens/<name>.png" as its icon, "<name>_prev.png" as its
// preview), a laboratory task by its laboratory ("app:/common/crafters/<room>_prev.png";
// a research task's icon is its laboratory's pin, "common/icons/<room>_pin.png"). Every
// such picture is drawn.
TEST(Pictures, EveryExchangeAndLaboratoryTaskOfTheStoryHasItsPictures) {
    std::set<std::string> pack, app;
    for (const Pictures::Recipe& r : Pictures::taskPictures()) pack.insert(r.file);
    for (const Pictures::Recipe& r : Pictures::appPictures()) app.insert(r.file);
    int tasks = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KESTROVA_SOURCE_DIR) /
                                                                 "content/project")) {
        const auto file = entry.path() / "_project.json";
        if (!std::filesystem::exists(file)) continue;
        std::ifstream in(file);
        const json project = json::parse(in);
        const std::function<void(const json&)> visit = [&](const json& node) {
            if (node.is_object()) {
                const std::string type = node.value("type", "");
                if (type == "snetchen" && node.contains("snetchenName")) {
                    ++tasks;
                    const std::string name = node["snetchenName"].get<std::string>();
                    EXPECT_TRUE(pack.count("snetchens/" + name + ".png")) << file << ": " << name;
                    EXPECT_TRUE(pack.count("snetchens/" + name + "_prev.png")) << file << ": " << name;
                }
                if ((type == "research" || type == "craft") && node.contains("target")) {
                    ++tasks;
                    const std::string room = node.value("roomID", "");
                    EXPECT_TRUE(app.count("crafters/" + room + "_prev.png")) << file << ": " << room;
                    if (type == "research") {
                        EXPECT_TRUE(pack.count("icons/" + room + "_pin.png")) << file << ": " << room;
                    }
                }
                for (const auto& [key, value] : node.items()) visit(value);
            } else if (node.is_array()) {
                for (const auto& value : node) visit(value);
            }
        };
        visit(project);
    }
    EXPECT_GT(tasks, 0);
}
