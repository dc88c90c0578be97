#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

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

}  // namespace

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
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(KESTROVA_SOURCE_DIR) / "content/project")) {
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
