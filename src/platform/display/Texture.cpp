/*
 * Makes textures from encoded images, raw pixels, bitmaps or GPU textures, and hands their pixels
 * to a painter when one asks for them. A root and all sub-textures below it share one RootData, so
 * an upload, a disposal or a change of mipmapping reaches them all. CPU pixels are kept
 * premultiplied, and changes to them gather in one dirty rectangle until the next request for the
 * GPU texture sends it. Positions in a sub-texture are carried up the chain of parents to
 * fractions of the root, which serve both drawing and the reading of single texels.
 */
#include "platform/display/Texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform::display {

namespace {
std::string describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}

// Works in place on straight-alpha bytes and must run just once per picture, as a second pass
// would darken translucent pixels again. Adding 127 rounds to the nearest value: 200 at alpha 128
// is (25600 + 127) / 255 = 100. Opaque pixels would not change and are skipped.
void premultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        for (size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

// The decoder sizes its buffer for a PNG's picture data from each chunk's stated length
// before it reads the chunk, so a few bytes that claim a gigabyte take a gigabyte. Each
// chunk's data must lie inside the bytes; the first whose data does not is named.
std::string pngChunkPastTheEnd(const uint8_t* data, size_t size) {
    static constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // An empty result means no complaint. Data without the PNG signature, such as a JPEG, gets it
    // too and goes on to the decoder.
    if (size < sizeof SIGNATURE || !std::equal(SIGNATURE, SIGNATURE + sizeof SIGNATURE, data)) return "";
    size_t at = sizeof SIGNATURE;
    while (at + 8 <= size) {
        // PNG stores the length with its highest byte first, followed by four letters of type.
        const size_t length = (size_t{data[at]} << 24) | (size_t{data[at + 1]} << 16) |
                              (size_t{data[at + 2]} << 8) | size_t{data[at + 3]};
        const std::string type(reinterpret_cast<const char*>(data + at + 4), 4);
        // The loop condition ensures that at + 8 is within size, so this subtraction cannot wrap
        // below zero, whereas adding a huge length to `at` could overflow where size_t has 32
        // bits.
        if (length > size - at - 8)
            return "its " + type + " chunk of " + std::to_string(length) +
                   " bytes runs past the end of the data";
        if (type == "IEND") break;
        // The 12 bytes are the length, the type and the checksum around the data. A first chunk at
        // 8 with 13 bytes of data puts the next one at 33.
        at += 12 + length;
    }
    return "";
}
}  // namespace

// The common end of all ways to make a root. The pixels must already be premultiplied, and may be
// empty for a texture that lives only on the GPU. Native sizes stay in pixels, while region and
// content sizes are divided by the scale.
std::shared_ptr<Texture> Texture::makeRoot(int width, int height, std::vector<uint8_t> premultiplied,
                                           float scale) {
    if (scale <= 0)
        throw std::invalid_argument("Texture: scale " + std::to_string(scale) + " is not positive");
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->_data = std::make_shared<RootData>();
    texture->_data->width = width;
    texture->_data->height = height;
    texture->_data->scale = scale;
    texture->_data->pixels = std::move(premultiplied);
    texture->_region = Rect{0, 0, width / scale, height / scale};
    texture->_contentWidth = width / scale;
    texture->_contentHeight = height / scale;
    texture->keepCornerUVs();
    return texture;
}

std::shared_ptr<Texture> Texture::fromImageBytes(const uint8_t* data, size_t size, float scale,
                                                 const std::string& sourceName) {
    if (!data || size == 0) throw core::Error("Cannot decode " + sourceName + ": no image data");
    // stb takes the size as an int, so the limit must be checked before the cast below.
    if (size > static_cast<size_t>(INT_MAX))
        throw core::Error("Cannot decode " + sourceName + ": image too large");
    const std::string badChunk = pngChunkPastTheEnd(data, size);
    // This has to come before the decoder sees the data, since the decoder allocates by the
    // lengths the chunks state.
    if (!badChunk.empty()) throw core::Error("Cannot decode " + sourceName + ": " + badChunk);
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb deliver four channels whatever the picture holds, which is why
    // the copy below can count on four bytes per pixel.
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        throw core::Error("Cannot decode " + sourceName + ": " + (reason ? reason : "unknown image format"));
    }
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    // stb returns straight alpha, while makeRoot expects premultiplied pixels.
    premultiply(rgba);
    return makeRoot(width, height, std::move(rgba), scale);
}

std::shared_ptr<Texture> Texture::fromImageBytes(const std::vector<uint8_t>& bytes, float scale,
                                                 const std::string& sourceName) {
    return fromImageBytes(bytes.data(), bytes.size(), scale, sourceName);
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, const std::vector<uint8_t>& rgba,
                                             float scale) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Texture: size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is not positive");
    // A 2x2 picture needs exactly 16 bytes; the later index arithmetic relies on this match.
    if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::invalid_argument("Texture: " + std::to_string(rgba.size()) + " bytes do not make " +
                                    std::to_string(width) + "x" + std::to_string(height) + " RGBA pixels");
    std::vector<uint8_t> copy = rgba;
    premultiply(copy);
    return makeRoot(width, height, std::move(copy), scale);
}

// The bitmap hands over premultiplied pixels, so there is no premultiply pass here.
std::shared_ptr<Texture> Texture::fromBitmapData(const BitmapData& bitmap, float scale) {
    return makeRoot(bitmap.width(), bitmap.height(), bitmap.premultipliedRgba(), scale);
}

std::shared_ptr<Texture> Texture::fromGpuTexture(std::shared_ptr<render::GpuTexture> gpu,
                                                 const render::Painter& painter, float scale) {
    if (!gpu) throw std::invalid_argument("Texture: no GPU texture given");
    // The size is read from `gpu` before the pointer is moved away on the next line.
    auto texture = makeRoot(gpu->width(), gpu->height(), {}, scale);
    texture->_data->gpu = std::move(gpu);
    // Remembering the painter lets uploadedTexture refuse this texture to others, as there are no
    // CPU pixels to upload for them.
    texture->_data->uploadedBy = &painter;
    texture->_data->gpuOnly = true;
    return texture;
}

void Texture::uploadBitmapData(const BitmapData& bitmap, std::optional<PixelRect> part) {
    if (_parent)
        throw std::invalid_argument(
            "uploadBitmapData: a sub-texture shares its root's pixels; upload to the root");
    RootData& data = *_data;
    if (data.gpuOnly || data.disposed)
        throw std::invalid_argument("uploadBitmapData: the texture has no pixels of its own to replace");
    // Equal sizes are required only for a full replacement. With `part` given, the bitmap may
    // differ in size, and the same coordinates are used in both.
    if (!part && (bitmap.width() != data.width || bitmap.height() != data.height))
        throw std::invalid_argument("uploadBitmapData: a " + std::to_string(bitmap.width()) + "x" +
                                    std::to_string(bitmap.height()) + " bitmap cannot replace all of a " +
                                    std::to_string(data.width) + "x" + std::to_string(data.height) +
                                    " texture");
    const PixelRect r = part.value_or(PixelRect{0, 0, bitmap.width(), bitmap.height()});
    if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > data.width ||
        r.y + r.height > data.height)
        throw std::invalid_argument("uploadBitmapData: the rectangle (" + std::to_string(r.x) + ", " +
                                    std::to_string(r.y) + ", " + std::to_string(r.width) + "x" +
                                    std::to_string(r.height) + ") is not inside the texture");
    const std::vector<uint8_t> rows = bitmap.premultipliedRgba(r.x, r.y, r.width, r.height);
    const size_t rowBytes = static_cast<size_t>(r.width) * 4;
    // The copied rows are packed tightly, but in the texture they lie data.width pixels apart. In
    // a root 100 wide, the pixel at x 5, y 3 starts at byte (3 * 100 + 5) * 4 = 1220.
    for (int y = 0; y < r.height; ++y)
        std::copy_n(rows.begin() + static_cast<ptrdiff_t>(rowBytes * static_cast<size_t>(y)), rowBytes,
                    data.pixels.begin() + static_cast<ptrdiff_t>((static_cast<size_t>(r.y + y) *
                                                                      static_cast<size_t>(data.width) +
                                                                  static_cast<size_t>(r.x)) *
                                                                 4));
    // Edges are stored instead of sizes so that two changes join by minimum and maximum: 0,0,10,10
    // and 20,20,30,30 give 0,0,30,30. The unchanged pixels between are sent along, which costs
    // time but alters nothing.
    std::array<int, 4> changed{r.x, r.y, r.x + r.width, r.y + r.height};
    if (data.dirty) {
        changed = {std::min(changed[0], (*data.dirty)[0]), std::min(changed[1], (*data.dirty)[1]),
                   std::max(changed[2], (*data.dirty)[2]), std::max(changed[3], (*data.dirty)[3])};
    }
    data.dirty = changed;
}

std::shared_ptr<Texture> Texture::fromTexture(std::shared_ptr<Texture> parent, const Rect& region,
                                              std::optional<Rect> frame, bool rotated) {
    if (!parent) throw std::invalid_argument("Texture: a sub-texture needs a parent");
    constexpr float SLACK = 0.01f;  // atlas descriptions round to whole pixels
    // Written so that a value that is not a number fails each test rather than passing it.
    const bool inside = region.width > 0 && region.height > 0 && region.x >= -SLACK && region.y >= -SLACK &&
                        region.x + region.width <= parent->_contentWidth + SLACK &&
                        region.y + region.height <= parent->_contentHeight + SLACK;
    // The region is measured against the parent's content size, not its frame, because rootUV
    // divides by that same size.
    if (!inside)
        throw std::invalid_argument("Texture: region " + describe(region) + " is outside its parent of " +
                                    std::to_string(parent->_contentWidth) + "x" +
                                    std::to_string(parent->_contentHeight));
    if (frame && !(std::isfinite(frame->x) && std::isfinite(frame->y) && std::isfinite(frame->width) &&
                   std::isfinite(frame->height) && frame->width > 0 && frame->height > 0))
        throw std::invalid_argument("Texture: frame " + describe(*frame) + " is not a finite area");
    auto texture = std::shared_ptr<Texture>(new Texture());
    // The shared data must be taken before the next line moves `parent` away. Holding the parent
    // keeps the whole chain up to the root alive.
    texture->_data = parent->_data;
    texture->_parent = std::move(parent);
    texture->_region = region;
    texture->_frame = frame;
    texture->_rotated = rotated;
    // A region of 30x50 holding a turned picture gives content of 50x30.
    texture->_contentWidth = rotated ? region.height : region.width;
    texture->_contentHeight = rotated ? region.width : region.height;
    // Must come last: rootUV reads the parent, the region and the rotation set above.
    texture->keepCornerUVs();
    return texture;
}

Texture::~Texture() = default;

float Texture::width() const {
    return _frame ? _frame->width : _contentWidth;
}
float Texture::height() const {
    return _frame ? _frame->height : _contentHeight;
}
float Texture::scale() const {
    return _data->scale;
}
int Texture::nativeWidth() const {
    return _data->width;
}
int Texture::nativeHeight() const {
    return _data->height;
}

const Texture& Texture::root() const {
    const Texture* current = this;
    while (current->_parent) current = current->_parent.get();
    return *current;
}

// Each round turns a fraction of the current content into a fraction of its parent's content,
// until the root is reached; for a root the input comes back unchanged.
Point Texture::rootUV(float u, float v) const {
    const Texture* current = this;
    while (current->_parent) {
        // Into the stored region: a picture stored turned clockwise has its top-left
        // corner at the region's top-right.
        const float su = current->_rotated ? 1 - v : u;
        const float sv = current->_rotated ? u : v;
        const Rect& r = current->_region;
        const Texture& parent = *current->_parent;
        // With a region at 50, 20 of 100x40 in a parent of 200x100, the centre (0.5, 0.5) becomes
        // (50 + 50) / 200 = 0.5 and (20 + 20) / 100 = 0.4.
        u = (r.x + su * r.width) / parent._contentWidth;
        v = (r.y + sv * r.height) / parent._contentHeight;
        current = current->_parent.get();
    }
    return Point{u, v};
}

// The corners are computed once, which holds because a texture's region, rotation and parent do
// not change after it is made.
void Texture::keepCornerUVs() {
    _cornerUVs = {rootUV(0, 0), rootUV(1, 0), rootUV(0, 1), rootUV(1, 1)};
}

std::optional<size_t> Texture::texelIndex(float x, float y) const {
    if (_data->disposed || _data->pixels.empty()) return std::nullopt;
    // The frame's offset is negative for a trimmed margin: with frame x -10, the point at 12 lies
    // at 2 in the content, and the point at 5 falls into the margin and has no texel.
    const float cx = x + (_frame ? _frame->x : 0);
    const float cy = y + (_frame ? _frame->y : 0);
    if (cx < 0 || cy < 0 || cx >= _contentWidth || cy >= _contentHeight) return std::nullopt;
    const Point uv = rootUV(cx / _contentWidth, cy / _contentHeight);
    // The clamp catches a fraction that reaches 1 through rounding or the slack granted to
    // regions, which would otherwise index one past the last column.
    const int px = std::min(_data->width - 1, static_cast<int>(std::floor(uv.x * _data->width)));
    const int py = std::min(_data->height - 1, static_cast<int>(std::floor(uv.y * _data->height)));
    // The same slack lets a region start slightly before its parent's edge, where the floor gives
    // -1.
    if (px < 0 || py < 0) return std::nullopt;
    return (static_cast<size_t>(py) * static_cast<size_t>(_data->width) + static_cast<size_t>(px)) * 4;
}

uint8_t Texture::alphaAt(float x, float y) const {
    const std::optional<size_t> index = texelIndex(x, y);
    return index ? _data->pixels[*index + 3] : 0;
}

std::array<uint8_t, 4> Texture::texelAt(float x, float y) const {
    const std::optional<size_t> index = texelIndex(x, y);
    if (!index) return {0, 0, 0, 0};
    const uint8_t* p = &_data->pixels[*index];
    return {p[0], p[1], p[2], p[3]};
}

// The reference leads into the shared data: uploadBitmapData overwrites these bytes and dispose
// empties them, so a caller that needs a lasting picture has to copy.
const std::vector<uint8_t>& Texture::rootPixels() const {
    return _data->pixels;
}

// Although const, this changes the shared RootData, so an upload asked for by one sub-texture
// serves the root and all its other sub-textures.
const render::GpuTexture* Texture::uploadedTexture(render::Painter& painter) const {
    RootData& data = *_data;
    if (data.disposed) return nullptr;
    if (data.gpu && data.uploadedBy == &painter) {
        if (data.dirty) {
            const auto [left, top, right, bottom] = *data.dirty;
            std::vector<uint8_t> rows;
            rows.reserve(static_cast<size_t>(right - left) * static_cast<size_t>(bottom - top) * 4);
            // The changed rectangle is repacked into tight rows, since in the root's pixels its
            // rows are separated by the rest of each line.
            for (int y = top; y < bottom; ++y) {
                const auto start =
                    data.pixels.begin() +
                    static_cast<ptrdiff_t>((static_cast<size_t>(y) * static_cast<size_t>(data.width) +
                                            static_cast<size_t>(left)) *
                                           4);
                rows.insert(rows.end(), start, start + static_cast<ptrdiff_t>(right - left) * 4);
            }
            painter.updateTexture(*data.gpu, left, top, right - left, bottom - top, rows.data());
            // With the rectangle cleared, the next gpuTexture call for this painter returns at
            // once without coming here.
            data.dirty.reset();
        }
        return data.gpu.get();
    }
    // Reached only when the asking painter is not the one that made the texture; going on would
    // create a texture from empty pixels.
    if (data.gpuOnly) return nullptr;
    if (data.uploadFailed) return nullptr;
    if (data.width > painter.maxTextureSize() || data.height > painter.maxTextureSize()) {
        core::Log::error("Texture of " + std::to_string(data.width) + "x" + std::to_string(data.height) +
                         " pixels exceeds the painter's limit of " +
                         std::to_string(painter.maxTextureSize()) + "; it is not drawn");
        // The mark lies in the shared data, so later requests through the root or a sub-texture
        // return null without logging again.
        data.uploadFailed = true;
        return nullptr;
    }
    // There is room for one GPU copy only. A second painter replaces the first one's, so two
    // painters drawing the same texture in turn upload it at every switch.
    data.gpu = painter.createTexture(data.width, data.height, data.pixels.data(), data.mipMapping);
    data.uploadedBy = &painter;
    // The full upload already contains the changes gathered so far.
    data.dirty.reset();
    return data.gpu.get();
}

void Texture::setMipMapping(bool mipMapping) {
    RootData& data = *_data;
    // Comes before the GPU-only test, so setting the value a texture already has succeeds for each
    // kind of texture.
    if (data.mipMapping == mipMapping) return;
    if (data.gpuOnly)
        throw std::invalid_argument("setMipMapping: a GPU-only texture has no pixels to build levels of");
    data.mipMapping = mipMapping;
    // Uploaded without the chain (or with it): the next draw makes the GPU copy anew.
    if (data.gpu) {
        // Dropping the copy is enough, as the CPU pixels remain and uploadedTexture creates a new
        // one with the current setting.
        data.gpu.reset();
        data.uploadedBy = nullptr;
    }
}

void Texture::dispose() {
    if (_parent) return;
    // The RootData itself stays, so sizes and scale can still be asked for. The flag is what makes
    // drawing and texel reads stop, also in sub-textures.
    _data->disposed = true;
    _data->pixels.clear();
    // clear alone keeps the vector's capacity; this asks for the memory to be given back.
    _data->pixels.shrink_to_fit();
    _data->gpu.reset();
}

// The flag is shared, so a sub-texture reports true once its root is disposed, and disposing the
// sub-texture itself leaves it false.
bool Texture::disposed() const {
    return _data->disposed;
}

}  // namespace platform::display
