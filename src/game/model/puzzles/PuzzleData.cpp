/*
 * Turns the bytes of a zipped puzzle pack into a playable board. The constructor checks the
 * limits, reads the configuration, gathers the picture and masks and starts a decoder for each; a
 * fault of the whole pack throws there, while a decoding failure is dispatched as ERROR. Textures
 * collect in _images, and the one that brings _decoding to zero runs build, which cuts the pieces,
 * sets up the board and dispatches COMPLETE. When the board later reports its own completion, the
 * whole picture replaces the pieces.
 */
#include "game/model/puzzles/PuzzleData.h"

#include <stb/stb_image.h>

#include <cmath>
#include <set>
#include <string_view>
#include <utility>

#include "game/model/puzzles/PieceCut.h"
#include "game/model/puzzles/PuzzlePiece.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/UnicodeText.h"
#include "platform/display/Image.h"
#include "platform/runtime/ZipArchive.h"

namespace game {

using platform::core::Error;
using platform::core::Value;

namespace {

constexpr const char* CONFIG = "config.json";

std::string maskName(int id) {
    return "mask_" + std::to_string(id) + ".png";
}

// A number of the configuration, which may also come as a numeric text.
double numberOf(const Value& value) {
    // A missing value becomes NaN, which fails every ordered comparison, so the checks further on
    // reject it without a separate test.
    return value.isNullish() ? NAN : value.toNumber();
}

// The width and height a PNG or JPEG header gives; none for what is neither.
bool imageSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
    int channels = 0;
    // Reads the header without unpacking pixels, so the side limit can be applied before an image
    // takes its full memory.
    return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) !=
           0;
}

}  // namespace

PuzzleData::PuzzleData(const std::vector<uint8_t>& data, Rect rect, std::shared_ptr<AudioPlayer> audio,
                       std::shared_ptr<Puzzle> puzzle, std::shared_ptr<platform::runtime::EventLoop> loop,
                       const std::string& sourceName)
    : _sourceName(sourceName),
      _view(rect),
      _audio(std::move(audio)),
      _puzzle(std::move(puzzle)),
      _loop(std::move(loop)) {
    const platform::runtime::ZipArchive zip(data, sourceName);
    if (zip.names().size() > MAX_ENTRIES)
        throw Error("The puzzle pack " + sourceName + " has more than " + std::to_string(MAX_ENTRIES) +
                    " entries");
    // Running total over the entries read. The declared size is added before the read, so an entry
    // that would pass the total limit is refused without being unpacked; the limit per member is
    // handed to the read itself.
    uint64_t unpacked = 0;
    const auto readEntry = [&](const std::string& name) {
        unpacked += zip.sizeOf(name);
        if (unpacked > MAX_UNPACKED_BYTES)
            throw Error("The puzzle pack " + sourceName + " unpacks to more than " +
                        std::to_string(MAX_UNPACKED_BYTES / (1024 * 1024)) + " MB");
        return zip.read(name, MAX_MEMBER_BYTES);
    };
    if (!zip.contains(CONFIG)) throw Error("The puzzle pack " + sourceName + " has no " + CONFIG);
    const std::vector<uint8_t> configBytes = readEntry(CONFIG);
    Value config;
    try {
        config = Value::fromJson(platform::core::UnicodeText::decode(
            std::string_view(reinterpret_cast<const char*>(configBytes.data()), configBytes.size())));
    } catch (const Error& e) {
        throw Error("The " + std::string(CONFIG) + " of the puzzle pack " + sourceName +
                    " is not JSON: " + e.message());
    }
    _config = config.get("data");
    if (!_config.isObject())
        throw Error("The " + std::string(CONFIG) + " of the puzzle pack " + sourceName +
                    " has no \"data\" object");

    const Value size = _config.get("puzzle");
    const double width = numberOf(size.get("width"));
    const double height = numberOf(size.get("height"));
    // Written as negated comparisons so that NaN from a missing or non-numeric size is refused
    // together with zero and negative sizes.
    if (!(width > 0) || !(height > 0))
        throw Error("The puzzle pack " + sourceName +
                    " gives no picture size (\"puzzle\" \"width\" and \"height\")");
    _border = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Has to run before the pictures are gathered, because the piece ids decide which masks are
    // read.
    readPieces(_config);
    _filters = PuzzleFilter::parseList(_config);

    // A PNG wins when the pack holds both; the JPEG name is the fallback and is the one tested
    // when neither exists.
    _pictureName = zip.contains("puzzle.png") ? "puzzle.png" : "puzzle.jpg";
    if (!zip.contains(_pictureName))
        throw Error("The puzzle pack " + sourceName + " has no picture (puzzle.png or puzzle.jpg)");
    std::vector<std::pair<std::string, std::vector<uint8_t>>> pictures;
    pictures.emplace_back(_pictureName, readEntry(_pictureName));
    std::set<std::string> masks;
    // Masks are looked up by the accepted ids, so other images in the archive are not unpacked. A
    // piece without a mask stays in _entries and is dropped in build.
    for (const PieceEntry& entry : _entries)
        if (const std::string name = maskName(entry.id); zip.contains(name) && masks.insert(name).second)
            pictures.emplace_back(name, readEntry(name));
    // What is no PNG or JPEG goes on to the decoder, which fails the pack.
    for (auto picture = pictures.begin(); picture != pictures.end();) {
        int sideX = 0, sideY = 0;
        if (!imageSize(picture->second, sideX, sideY) ||
            (sideX <= MAX_IMAGE_SIDE && sideY <= MAX_IMAGE_SIDE)) {
            ++picture;
            continue;
        }
        const std::string reason = " is " + std::to_string(sideX) + " x " + std::to_string(sideY) +
                                   ", more than " + std::to_string(MAX_IMAGE_SIDE) + " a side";
        // The picture was added first and is not erased, so begin() still identifies it. Without
        // it there is no board, so its excess size fails the pack, while a mask costs one piece.
        if (picture == pictures.begin()) throw Error("The picture of the puzzle pack " + sourceName + reason);
        refuse("The mask " + picture->first + " of the puzzle pack " + sourceName + reason +
               "; its piece is left out");
        // erase returns the following element, so the iterator moves on here without an increment.
        picture = pictures.erase(picture);
    }
    // Starts last, after the checks above, so a pack they refuse has no decoder running.
    for (auto& [name, bytes] : pictures) decode(name, std::move(bytes));
}

PuzzleData::~PuzzleData() = default;

void PuzzleData::readPieces(const Value& config) {
    const Value list = config.get("pieces").get("piece");
    if (!list.isList())
        throw Error("The puzzle pack " + _sourceName + " has no piece list (\"pieces\" \"piece\")");
    std::set<int> ids;
    for (const Value& piece : list.asList()) {
        PieceEntry entry;
        entry.id = piece.get("id").toInt32();
        // The saved board keeps ids in one signed byte: others could never be restored.
        const bool inRange = entry.id >= MIN_PIECE_ID && entry.id <= MAX_PIECE_ID;
        // The range test comes first, so an id such as 200 does not enter the set. Of two entries
        // with the same id the first is kept.
        if (!inRange || !ids.insert(entry.id).second) {
            platform::core::Log::error(
                "The puzzle pack " + _sourceName + " lists the piece id " + std::to_string(entry.id) +
                (inRange ? " again" : ", which is not from 1 to 127") + "; that piece is left out");
            continue;
        }
        const Value rect = piece.get("rect");
        // Missing numbers are let through as NaN here; build refuses such a rectangle once the
        // picture's real size is known.
        entry.rect =
            Rect{static_cast<float>(numberOf(rect.get("x"))), static_cast<float>(numberOf(rect.get("y"))),
                 static_cast<float>(numberOf(rect.get("width"))),
                 static_cast<float>(numberOf(rect.get("height")))};
        // Neighbour ids are taken as listed, so they may name pieces that are left out.
        if (const Value neighbors = piece.get("neighbor"); neighbors.isList())
            for (const Value& neighbor : neighbors.asList())
                entry.neighbors.push_back(neighbor.get("id").toInt32());
        _entries.push_back(std::move(entry));
    }
}

void PuzzleData::decode(const std::string& name, std::vector<uint8_t> bytes) {
    auto decoder = std::make_unique<platform::display::AsyncImageDecoder>(_loop);
    // Counted up before the decoder starts, so its callback finds itself included in the count.
    ++_decoding;
    decoder->decode(
        std::move(bytes), _sourceName + ":" + name,
        [this, name](std::shared_ptr<platform::display::Texture> texture) {
            decoded(name, std::move(texture));
        },
        [this](const std::string& message) {
            // One failure is the pack's: the other pictures are no longer wanted.
            for (const auto& other : _decoders) other->cancel();
            // With the count at zero, a texture that still arrived would bring it to -1 and could
            // not start build.
            _decoding = 0;
            dispatchEventWith(ERROR, false, message);
        });
    _decoders.push_back(std::move(decoder));
}

void PuzzleData::decoded(const std::string& name, std::shared_ptr<platform::display::Texture> texture) {
    _images[name] = std::move(texture);
    // The texture is stored before the count drops, because build looks up the picture and the
    // masks in _images. Arrival order does not matter.
    if (--_decoding == 0) build();
}

void PuzzleData::refuse(const std::string& reason) {
    platform::core::Log::error(reason);
    // The reason is kept as well as logged, unlike the bad ids in readPieces, which are just
    // logged.
    _refusals.push_back(reason);
}

void PuzzleData::build() {
    std::vector<std::shared_ptr<PuzzlePiece>> pieces;
    const auto& picture = _images.at(_pictureName);
    // The pixels go into one bitmap that serves all the cuts.
    const platform::display::BitmapData whole(picture->nativeWidth(), picture->nativeHeight(),
                                              picture->rootPixels());
    const Rect inside{0, 0, static_cast<float>(whole.width()), static_cast<float>(whole.height())};
    for (const PieceEntry& entry : _entries) {
        const auto mask = _images.find(maskName(entry.id));
        // Covers masks the pack lacks and masks refused for their size; the latter were already
        // reported.
        if (mask == _images.end()) continue;
        const Rect& r = entry.rect;
        const std::string piece =
            "The piece " + std::to_string(entry.id) + " of the puzzle pack " + _sourceName;
        // The positive conditions are negated as a whole so that NaN fails too. In a picture 1000
        // wide, a piece at x 900 with width 120 ends at 1020 and is left out. The bounds are the
        // decoded picture's, not the size the configuration gives.
        if (!(r.x >= inside.x && r.y >= inside.y && r.width > 0 && r.height > 0 &&
              r.x + r.width <= inside.width && r.y + r.height <= inside.height)) {
            refuse(piece + " lies outside the picture; it is left out");
            continue;
        }
        // The cut takes its bitmap size from the mask, so the two must agree after rounding: a
        // width of 99.6 fits a mask of 100 pixels.
        if (mask->second->nativeWidth() != static_cast<int>(std::lround(r.width)) ||
            mask->second->nativeHeight() != static_cast<int>(std::lround(r.height))) {
            refuse(piece + " has a mask of another size than its rectangle; it is left out");
            continue;
        }
        PieceCut::Piece cut = PieceCut::cut(whole, *mask->second, r);
        auto image = std::make_shared<platform::display::Image>(cut.texture);
        image->setPixelHitArea(cut.hitArea);
        auto made = std::make_shared<PuzzlePiece>(entry.id, image, entry.neighbors, r);
        made->setName("piece_" + std::to_string(entry.id));
        made->setVolumeFilters(_filters);
        pieces.push_back(std::move(made));
    }
    // Counts the pieces made, not those listed, so pieces left out do not keep the board from
    // being completed.
    const int total = static_cast<int>(pieces.size());
    _jPuzzle = std::make_shared<JigsawPuzzle>(std::move(pieces), total, _view, _border, _audio, _puzzle);
    // Auto-grouping stays on, since the board requires at least one of the two modes.
    _jPuzzle->setAutoPlace(false);
    _jPuzzle->setAutoGroup(true);
    // Without saved bytes this scatters all the pieces.
    _jPuzzle->load();
    _boardComplete = _jPuzzle->addScopedEventListener(JigsawPuzzle::COMPLETE,
                                                      [this](platform::display::Event&) { showFinished(); });
    // Dispatched last, so a listener finds the board filled and its completion already watched.
    dispatchEventWith(platform::display::Event::COMPLETE);
}

void PuzzleData::showFinished() {
    const auto found = _images.find(_pictureName);
    // The picture's texture is kept after the cutting for this moment; once destroy has cleared
    // the images there is nothing to show.
    if (!_jPuzzle || found == _images.end()) return;
    auto image = std::make_shared<platform::display::Image>(found->second);
    image->setSmoothing(false);
    // Centres the picture in the view: with a view 800 wide and a picture 600 wide, x is 100.
    image->setPosition(_view.width / 2 - found->second->width() / 2,
                       _view.height / 2 - found->second->height() / 2);
    // The pieces go first, so the picture enters an emptied container and is not cleared with
    // them.
    _jPuzzle->disposeBoard();
    _jPuzzle->container()->addChild(image);
}

void PuzzleData::destroy() {
    // The decoder callbacks hold a bare pointer to this object, so they are cancelled before its
    // data is dropped.
    for (const auto& decoder : _decoders) decoder->cancel();
    _decoding = 0;
    removeEventListeners();
    // Ends the watch on the board, so a later completion no longer calls showFinished.
    _boardComplete.reset();
    _config = Value();
    _images.clear();
    _entries.clear();
}

}  // namespace game
