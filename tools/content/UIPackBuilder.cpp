/*
 * Turns an authoring description into the bytes of a zip: the textures are painted first, then the
 * items are rewritten and checked, and last the pictures are packed into one atlas. Painted
 * textures and the glyph pictures of fonts collect in one list, and their places are worked out
 * once that list is complete. Item names are gathered in a pass of their own, so an element can
 * refer to an item that comes later. Both JSON entries go through exporterForm just before they
 * are written.
 */
#include "UIPackBuilder.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "BitmapFontMaker.h"
#include "CairoSurface.h"
#include "DescriptionFile.h"
#include "TexturePainter.h"
#include "ZipWriter.h"
#include "platform/anim/JsonFields.h"
#include "platform/core/Error.h"

namespace content {

using nlohmann::json;
using platform::anim::JsonFields;
using platform::core::Error;

namespace {

// The gap in pixels between neighbouring pictures and along the atlas edges; it keeps smoothed
// sampling at a picture's edge from picking up its neighbour.
constexpr int PADDING = 2;
constexpr int MAX_ATLAS_SIDE = 4096;
// A fixed date instead of the clock, so a description without "modify" gives the same bytes again.
constexpr const char* DEFAULT_MODIFY = "1970-01-01 00:00:00";

// The error messages below spell these lists out by hand, so a new entry has to be added there
// too.
const std::set<std::string> ITEM_TYPES = {"folder", "font", "bmpFont", "bitmap", "movie clip"};
const std::set<std::string> ELEMENT_TYPES = {"instance", "image", "text", "shape"};
const std::set<std::string> LAYER_TYPES = {"normal", "mask", "masked", "guide"};

// Packing and sorting take pointers to these, so the vector that holds them must not grow from
// then on.
struct Picture {
    std::string name;  // the sub-texture's name
    std::unique_ptr<CairoSurface> surface;
    // The top left corner in the atlas, 0 until pack has run.
    int x = 0, y = 0;
};

// Decodes a PNG held in memory by letting cairo pull its bytes through a callback, then copies the
// result into a CairoSurface the caller owns.
std::unique_ptr<CairoSurface> surfaceFromPng(const std::vector<uint8_t>& png, const std::string& path) {
    struct Reader {
        const std::vector<uint8_t>& bytes;
        size_t at = 0;
    } reader{png};
    // The lambda captures nothing, so it converts to the plain function pointer cairo takes; the
    // read position travels through closure. A request past the end is refused whole and shows up
    // below as a failed status.
    const auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        if (r->at + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(r->bytes.begin() + static_cast<std::ptrdiff_t>(r->at), length, data);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* loaded = cairo_image_surface_create_from_png_stream(read, &reader);
    // Cairo reports a failed load through the status of the returned surface, not by a null
    // pointer, and that surface still has to be destroyed.
    if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(loaded);
        throw Error(path + ": the glyph picture cannot be read back");
    }
    auto surface = std::make_unique<CairoSurface>(cairo_image_surface_get_width(loaded),
                                                  cairo_image_surface_get_height(loaded));
    cairo_t* cr = cairo_create(surface->get());
    cairo_set_source_surface(cr, loaded, 0, 0);
    // SOURCE replaces the pixels, alpha included, where the default operator would blend them over
    // what the surface holds.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(loaded);
    return surface;
}

// Places the pictures left to right in rows, in the order given, and reports whether they fit.
// Positions are written along the way, so a failed try leaves some behind for the next try to
// overwrite. With a width of 64 and pictures 28 wide, the first two land at x 2 and 32, and the
// third starts a new row.
bool packRows(std::vector<Picture*>& pictures, int width, int height) {
    int x = PADDING, y = PADDING, rowHeight = 0;
    for (Picture* p : pictures) {
        const int w = p->surface->width() + PADDING, h = p->surface->height() + PADDING;
        // w already holds the gap on the right and the extra PADDING is the one on the left: an
        // atlas 64 wide takes pictures up to 60 wide.
        if (w + PADDING > width) return false;
        if (x + w > width) {
            x = PADDING;
            y += rowHeight;
            rowHeight = 0;
        }
        if (y + h > height) return false;
        p->x = x;
        p->y = y;
        x += w;
        rowHeight = std::max(rowHeight, h);
    }
    return true;
}

// The smallest power-of-two picture (wide before tall) that takes every picture, the
// tallest placed first.
std::pair<int, int> pack(std::vector<Picture>& pictures) {
    // Pointers are sorted in place of the pictures, so the caller's list keeps its order; pictures
    // of equal height stay in that order too.
    std::vector<Picture*> order;
    order.reserve(pictures.size());
    for (Picture& p : pictures) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](const Picture* a, const Picture* b) {
        return a->surface->height() > b->surface->height();
    });
    // Tries 64x64, 128x64, 128x128, 256x128 and so on up to 4096x4096, where the limit rules out
    // the double width.
    for (int height = 64; height <= MAX_ATLAS_SIDE; height *= 2)
        for (int width : {height, height * 2})
            if (width <= MAX_ATLAS_SIDE && packRows(order, width, height)) return {width, height};
    throw Error("the pictures do not fit into one " + std::to_string(MAX_ATLAS_SIDE) + "x" +
                std::to_string(MAX_ATLAS_SIDE) + " texture");
}

// "fonts/title" gives "title"; a name without a slash comes back whole.
std::string baseName(const std::string& libraryName) {
    const auto slash = libraryName.rfind('/');
    return slash == std::string::npos ? libraryName : libraryName.substr(slash + 1);
}

// Checks the records the game reads strictly, so a pack the tool writes loads.
void checkElements(const json& item, const std::string& path, const std::set<std::string>& names) {
    const auto it = item.find("element");
    if (it == item.end()) return;
    if (!it->is_array()) throw Error(path + ".element: must be a list");
    for (size_t i = 0; i < it->size(); ++i) {
        const std::string at = path + ".element[" + std::to_string(i) + "]";
        const JsonFields e((*it)[i], at);
        const std::string type = e.string("type");
        if (!ELEMENT_TYPES.count(type)) e.fail("type", "is not one of instance, image, text, shape");
        if (!LAYER_TYPES.count(e.string("layerType", "normal")))
            e.fail("layerType", "is not one of normal, mask, masked, guide");
        // The names cover the whole pack, so an element may point at an item further down the
        // list.
        if ((type == "instance" || type == "image") && !names.count(e.string("libraryItem")))
            e.fail("libraryItem", "names no item of the pack");
        if (type == "text") {
            // The values are not kept; the two fields are read for the check that reading makes.
            const JsonFields format(e.object("textFormat"), e.at("textFormat"));
            format.string("face");
            format.string("fillColor");
        }
    }
}

}  // namespace

// Rebuilds the value recursively: [5] and [[5]] both give "5", and [1, true] gives ["1", "true"].
// An empty list stays an empty list, and strings and null come back unchanged.
json UIPackBuilder::exporterForm(const json& value) {
    if (value.is_array()) {
        if (value.size() == 1) return exporterForm(value[0]);
        json out = json::array();
        for (const json& entry : value) out.push_back(exporterForm(entry));
        return out;
    }
    if (value.is_object()) {
        json out = json::object();
        for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = exporterForm(it.value());
        return out;
    }
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    // The number is written as JSON has it, so 1 becomes "1" and 0.5 becomes "0.5".
    if (value.is_number()) return value.dump();
    return value;
}

std::vector<uint8_t> UIPackBuilder::build(const json& description, const std::string& sourceName,
                                          const std::vector<std::filesystem::path>& fontFolders) {
    try {
        const JsonFields root(description, sourceName);
        std::vector<Picture> pictures;
        std::map<std::string, std::string> indexOfTexture;
        const json& textures = root.object("textures");
        // This json type iterates an object in key order, so the numbers follow the sorted names
        // and not the source: "door" is 0 and "wall" is 1 even when "wall" is written first.
        for (auto it = textures.begin(); it != textures.end(); ++it) {
            const std::string index = std::to_string(pictures.size());
            pictures.push_back({index, paintTexture(it.value(), root.at("textures") + "." + it.key())});
            indexOfTexture[it.key()] = index;
        }

        const json& sourceItems = root.array("items");
        std::set<std::string> names;
        for (size_t i = 0; i < sourceItems.size(); ++i) {
            const JsonFields item(sourceItems[i], root.at("items") + "[" + std::to_string(i) + "]");
            if (!names.insert(item.string("libraryName")).second)
                item.fail("libraryName", "is given to two items");
        }

        ZipWriter zip;
        json items = json::array();
        for (size_t i = 0; i < sourceItems.size(); ++i) {
            const std::string path = root.at("items") + "[" + std::to_string(i) + "]";
            const JsonFields fields(sourceItems[i], path);
            // A copy is edited, so fields not handled here pass through to library.json, while
            // "texture" and "font" are taken out below.
            json item = sourceItems[i];
            const std::string type = fields.string("itemType");
            if (!ITEM_TYPES.count(type))
                fields.fail("itemType", "is not one of folder, font, bmpFont, bitmap, movie clip");
            if (type == "bitmap") {
                const auto texture = indexOfTexture.find(fields.string("texture"));
                if (texture == indexOfTexture.end()) fields.fail("texture", "names no texture of the pack");
                item.erase("texture");
                // The item says "0.png" while its region in out.json is named plain "0".
                item["bitmapIndex"] = texture->second + ".png";
            } else if (type == "bmpFont") {
                const JsonFields font(fields.object("font"), fields.at("font"));
                const std::string name = baseName(fields.string("libraryName"));
                const BitmapFontRecipe recipe{
                    findFontFile(font.string("file"), font.string("package"), fontFolders),
                    font.integer("size", 4, 512), font.string("characters"), name + ".png"};
                BitmapFontFiles files = makeBitmapFont(recipe);
                // The glyph picture joins the textures in the atlas, under the font's name instead
                // of a number; just the .fnt becomes a zip entry of its own.
                pictures.push_back({name, surfaceFromPng(files.picture, fields.at("font"))});
                zip.add(name + ".fnt", files.description);
                item.erase("font");
                item["bitmapIndex"] = name;
                item["fontXML"] = name + ".fnt";
                fields.string("fontName");
            }
            checkElements(item, path, names);
            items.push_back(std::move(item));
        }

        json library = {{"data",
                         {{"modify", root.string("modify", DEFAULT_MODIFY)},
                          {"scale", 1},
                          {"textureType", "png"},
                          {"libraryItem", items}}}};
        zip.add("library.json", exporterForm(library).dump(1));

        // A pack without pictures gets neither out.json nor out.png.
        if (!pictures.empty()) {
            const auto [width, height] = pack(pictures);
            CairoSurface atlas(width, height);
            cairo_t* cr = cairo_create(atlas.get());
            std::vector<const Picture*> byName;
            for (const Picture& p : pictures) {
                // A surface source is transparent outside its own rectangle, so a paint without a
                // clip changes just this picture's place in the atlas.
                cairo_set_source_surface(cr, p.surface->get(), p.x, p.y);
                cairo_paint(cr);
                byName.push_back(&p);
            }
            cairo_destroy(cr);
            // The exporter lists its sub-textures sorted as text.
            std::sort(byName.begin(), byName.end(),
                      [](const Picture* a, const Picture* b) { return a->name < b->name; });
            // Sorted as text, "10" stands before "2".
            json regions = json::array();
            for (const Picture* p : byName)
                regions.push_back({{"name", p->name},
                                   {"x", p->x},
                                   {"y", p->y},
                                   {"width", p->surface->width()},
                                   {"height", p->surface->height()}});
            json atlasDescription = {
                {"data",
                 {{"imagePath", "out.png"}, {"width", width}, {"height", height}, {"SubTexture", regions}}}};
            zip.add("out.json", exporterForm(atlasDescription).dump(1));
            zip.add("out.png", atlas.png());
        }
        return zip.bytes();
    } catch (const Error& e) {
        // An error that already begins with the source name goes on unchanged; another, such as
        // the one pack throws, gets it put in front.
        if (e.message().rfind(sourceName, 0) == 0) throw;
        throw Error(sourceName + ": " + e.message());
    }
}

std::vector<uint8_t> UIPackBuilder::buildFile(const std::filesystem::path& input,
                                              const std::vector<std::filesystem::path>& fontFolders) {
    // The path as given serves as the source name in error messages.
    return build(readDescriptionFile(input), input.string(), fontFolders);
}

}  // namespace content
