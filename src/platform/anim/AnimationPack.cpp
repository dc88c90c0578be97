/*
 * Turns the bytes of a zip into an animation pack: a texture atlas and the definition that refers
 * to its textures. read() checks that both JSON members are there, builds the atlas, then reads
 * the library against it, so that a texture name can be checked at once. Whatever fails on the way
 * comes out as one core::Error that names the source. The finished pack owns the atlas until it is
 * destroyed, while dispose() gives up the atlas's contents earlier.
 */
#include "platform/anim/AnimationPack.h"

#include <cstring>

#include "platform/anim/JsonFields.h"
#include "platform/anim/LibraryJson.h"
#include "platform/core/Error.h"
#include "platform/runtime/ZipArchive.h"

namespace platform::anim {

namespace {

constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The picture's size from its header, so an oversized one is refused before decoding.
void checkPicture(const std::vector<uint8_t>& png, const std::string& name) {
    // The 24 bytes are the signature (8), the first chunk's length (4), its type "IHDR" (4), the
    // width (4) and the height (4). The size is tested first, so the reads at 12, 16 and 20 stay
    // inside the data.
    if (png.size() < 24 || std::memcmp(png.data(), PNG_SIGNATURE, 8) != 0 ||
        std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        throw core::Error(name + " is not a PNG picture");
    const uint32_t width = bigEndian32(png.data() + 16);
    const uint32_t height = bigEndian32(png.data() + 20);
    if (width == 0 || height == 0 || width > AnimationPack::MAX_PICTURE_SIDE ||
        height > AnimationPack::MAX_PICTURE_SIDE)
        throw core::Error(name + " is " + std::to_string(width) + "x" + std::to_string(height) +
                          " pixels; a side must be from 1 to " +
                          std::to_string(AnimationPack::MAX_PICTURE_SIDE));
}

std::string text(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Reads the atlas's JSON, then the picture it names, then the regions one by one. Any bad field
// throws, so no half-filled atlas is returned.
std::unique_ptr<display::TextureAtlas> readAtlas(const runtime::ZipArchive& zip) {
    const std::string atlasText = text(zip.read(AnimationPack::ATLAS_FILE, AnimationPack::MAX_JSON_BYTES));
    const nlohmann::json json = parseJson(atlasText, AnimationPack::ATLAS_FILE);
    const JsonFields f(json, AnimationPack::ATLAS_FILE);
    // The wide range lets a later version number through to the next line, which says that it is
    // not supported.
    const int version = f.integer("version", 1, 1000000);
    if (version != 1) f.fail("version", "version " + std::to_string(version) + " is not supported");
    const std::string image = f.string("image");
    const double scale = f.number("scale", 1);
    if (scale <= 0 || scale > 16) f.fail("scale", "must be above 0 and at most 16");
    if (!zip.contains(image)) f.fail("image", "the pack has no member \"" + image + "\"");
    std::vector<uint8_t> png = zip.read(image, AnimationPack::MAX_PICTURE_BYTES);
    // Has to come before fromImageBytes(), which decodes the picture: a small file can declare a
    // very large one.
    checkPicture(png, image);
    auto atlas = std::make_unique<display::TextureAtlas>(
        display::Texture::fromImageBytes(png, static_cast<float>(scale), image));
    // The regions are held against the size the texture reports, not against the pixels in the PNG
    // header.
    const float width = atlas->texture()->width();
    const float height = atlas->texture()->height();
    const auto& regions = f.array("regions");
    for (size_t i = 0; i < regions.size(); ++i) {
        // The index becomes part of the path, so an error message tells which region is wrong.
        const JsonFields r(regions[i], f.at("regions") + "[" + std::to_string(i) + "]");
        const std::string name = r.string("name");
        if (name.empty()) r.fail("name", "must not be empty");
        // The atlas filled so far serves as the record of names already used.
        if (atlas->getTexture(name)) r.fail("name", "region \"" + name + "\" is given twice");
        const display::Rect region{static_cast<float>(r.number("x")), static_cast<float>(r.number("y")),
                                   static_cast<float>(r.number("width")),
                                   static_cast<float>(r.number("height"))};
        // A region may touch the edge: in a picture 512 wide, x 500 with width 12 fits, and width
        // 13 is refused. Zero or negative sizes are refused as well.
        if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 ||
            region.x + region.width > width || region.y + region.height > height)
            throw core::Error(r.path() + ": the region lies outside the " + std::to_string(int(width)) + "x" +
                              std::to_string(int(height)) + " picture");
        // Stays empty for a region without a "frame". Of a given frame only the size is checked,
        // so its x and y may be negative.
        std::optional<display::Rect> frame;
        if (r.has("frame")) {
            const JsonFields fr(r.object("frame"), r.at("frame"));
            frame = display::Rect{static_cast<float>(fr.number("x")), static_cast<float>(fr.number("y")),
                                  static_cast<float>(fr.number("width")),
                                  static_cast<float>(fr.number("height"))};
            if (frame->width <= 0 || frame->height <= 0) fr.fail("width", "the frame must have an area");
        }
        atlas->addRegion(name, region, frame, r.boolean("rotated", false));
    }
    return atlas;
}

}  // namespace

std::shared_ptr<AnimationPack> AnimationPack::read(std::vector<uint8_t> zipBytes,
                                                   const std::string& sourceName) {
    try {
        const runtime::ZipArchive zip(std::move(zipBytes), sourceName);
        for (const char* member : {LIBRARY_FILE, ATLAS_FILE})
            if (!zip.contains(member)) throw core::Error(std::string("the pack has no \"") + member + "\"");
        // Built before the library is read, because the callback below looks each texture name up
        // in it. The callback borrows the atlas by reference and is done with it before the atlas
        // moves into the pack.
        auto atlas = readAtlas(zip);
        const std::string libraryText = text(zip.read(LIBRARY_FILE, MAX_JSON_BYTES));
        AnimationDefinition definition = readLibraryJson(
            libraryText, [&atlas](const std::string& name) { return atlas->getTexture(name) != nullptr; });
        return std::make_shared<AnimationPack>(std::move(definition), std::move(atlas));
    } catch (const core::Error& e) {
        // The zip reader already names the source; everything else gets it in front.
        const std::string& message = e.message();
        // A bare `throw` passes the same exception on unchanged, so the source's name does not
        // appear twice in the message.
        if (message.rfind(sourceName + ":", 0) == 0) throw;
        throw core::Error(sourceName + ": " + message);
    } catch (const std::exception& e) {
        // Other standard exceptions are turned into core::Error too, so a caller has one type to
        // catch for a bad pack.
        throw core::Error(sourceName + ": " + e.what());
    }
}

AnimationPack::AnimationPack(AnimationDefinition definition, std::unique_ptr<display::TextureAtlas> atlas)
    : _definition(std::move(definition)), _atlas(std::move(atlas)) {}

std::shared_ptr<display::Texture> AnimationPack::texture(const std::string& name) const {
    return _atlas->getTexture(name);
}

// The flag makes a second call do nothing. The atlas object itself stays until the pack is
// destroyed, so _atlas is never null after this.
void AnimationPack::dispose() {
    if (_disposed) return;
    _disposed = true;
    _atlas->dispose();
}

}  // namespace platform::anim
