#include "game/model/puzzles/PuzzleData.h"

#include <cmath>
#include <set>
#include <string_view>
#include <utility>

#include "game/model/puzzles/PuzzlePiece.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/UnicodeText.h"
#include "platform/display/Image.h"
#include "platform/display/PixelMaskContainer.h"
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
    return value.isNullish() ? NAN : value.toNumber();
}

// A piece's picture: the whole picture shifted so that the piece's home rectangle lies on
// the origin, seen through the piece's mask. Its bounds are those of the mask (the home
// rectangle's size), not the picture's.
class PieceImage final : public platform::display::PixelMaskContainer {
public:
    PieceImage(const std::shared_ptr<platform::display::Texture>& picture,
               const std::shared_ptr<platform::display::Texture>& mask, const platform::display::Rect& rect)
        : _width(rect.width), _height(rect.height) {
        auto image = std::make_shared<platform::display::Image>(picture);
        image->setPosition(-rect.x, -rect.y);
        addChild(image);
        setPixelMask(std::make_shared<platform::display::Image>(mask));
    }

    platform::display::Rect getBounds(const platform::display::DisplayObject* targetSpace) override {
        return platform::display::geometry::transformRect(getTransformationMatrix(targetSpace),
                                                          platform::display::Rect{0, 0, _width, _height});
    }

private:
    float _width;
    float _height;
};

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
    if (!zip.contains(CONFIG)) throw Error("The puzzle pack " + sourceName + " has no " + CONFIG);
    const std::vector<uint8_t> configBytes = zip.read(CONFIG, MAX_MEMBER_BYTES);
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
    if (!(width > 0) || !(height > 0))
        throw Error("The puzzle pack " + sourceName +
                    " gives no picture size (\"puzzle\" \"width\" and \"height\")");
    _border = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    readPieces(_config);

    _pictureName = zip.contains("puzzle.png") ? "puzzle.png" : "puzzle.jpg";
    if (!zip.contains(_pictureName))
        throw Error("The puzzle pack " + sourceName + " has no picture (puzzle.png or puzzle.jpg)");
    std::vector<std::pair<std::string, std::vector<uint8_t>>> pictures;
    pictures.emplace_back(_pictureName, zip.read(_pictureName, MAX_MEMBER_BYTES));
    std::set<std::string> masks;
    for (const PieceEntry& entry : _entries)
        if (const std::string name = maskName(entry.id); zip.contains(name) && masks.insert(name).second)
            pictures.emplace_back(name, zip.read(name, MAX_MEMBER_BYTES));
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
        if (!inRange || !ids.insert(entry.id).second) {
            platform::core::Log::error(
                "The puzzle pack " + _sourceName + " lists the piece id " + std::to_string(entry.id) +
                (inRange ? " again" : ", which is not from 1 to 127") + "; that piece is left out");
            continue;
        }
        const Value rect = piece.get("rect");
        entry.rect =
            Rect{static_cast<float>(numberOf(rect.get("x"))), static_cast<float>(numberOf(rect.get("y"))),
                 static_cast<float>(numberOf(rect.get("width"))),
                 static_cast<float>(numberOf(rect.get("height")))};
        if (const Value neighbors = piece.get("neighbor"); neighbors.isList())
            for (const Value& neighbor : neighbors.asList())
                entry.neighbors.push_back(neighbor.get("id").toInt32());
        _entries.push_back(std::move(entry));
    }
}

void PuzzleData::decode(const std::string& name, std::vector<uint8_t> bytes) {
    auto decoder = std::make_unique<platform::display::AsyncImageDecoder>(_loop);
    ++_decoding;
    decoder->decode(
        std::move(bytes), _sourceName + ":" + name,
        [this, name](std::shared_ptr<platform::display::Texture> texture) {
            decoded(name, std::move(texture));
        },
        [this](const std::string& message) {
            // One failure is the pack's: the other pictures are no longer wanted.
            for (const auto& other : _decoders) other->cancel();
            _decoding = 0;
            dispatchEventWith(ERROR, false, message);
        });
    _decoders.push_back(std::move(decoder));
}

void PuzzleData::decoded(const std::string& name, std::shared_ptr<platform::display::Texture> texture) {
    _images[name] = std::move(texture);
    if (--_decoding == 0) build();
}

void PuzzleData::build() {
    std::vector<std::shared_ptr<PuzzlePiece>> pieces;
    const auto& picture = _images.at(_pictureName);
    for (const PieceEntry& entry : _entries) {
        const auto mask = _images.find(maskName(entry.id));
        if (mask == _images.end()) continue;
        pieces.push_back(std::make_shared<PuzzlePiece>(
            entry.id, std::make_shared<PieceImage>(picture, mask->second, entry.rect), entry.neighbors,
            entry.rect));
    }
    const int total = static_cast<int>(pieces.size());
    _jPuzzle = std::make_shared<JigsawPuzzle>(std::move(pieces), total, _view, _border, _audio, _puzzle);
    _jPuzzle->setAutoPlace(false);
    _jPuzzle->setAutoGroup(true);
    _jPuzzle->load();
    dispatchEventWith(platform::display::Event::COMPLETE);
}

void PuzzleData::destroy() {
    for (const auto& decoder : _decoders) decoder->cancel();
    _decoding = 0;
    removeEventListeners();
    _config = Value();
    _images.clear();
    _entries.clear();
}

}  // namespace game
