#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/puzzles/JigsawPuzzle.h"
#include "game/model/puzzles/PuzzleFilter.h"
#include "platform/core/Value.h"
#include "platform/display/AsyncImageDecoder.h"
#include "platform/display/EventDispatcher.h"
#include "platform/runtime/EventLoop.h"

namespace game {

// Builds the jigsaw board of a puzzle pack: a zip holding "config.json" (its "data"
// configures the puzzle), the picture "puzzle.png" (else "puzzle.jpg") and a mask
// "mask_<id>.png" per piece. Entries are found by their exact names; the pack is read in
// memory only. The pictures are decoded on later turns; when the last is in, each piece is
// cut once into a picture of its own (see PieceCut), touched only where it is drawn, and
// carries the pack's filter descriptions; then the board is built and "complete" is
// dispatched. A piece whose mask the pack lacks makes no piece. The built board is
// scattered, auto-place off. When the board is finished, the whole picture takes its
// place, centred in the view area.
//
// A pack that cannot make a board fails: what the constructor can tell (no zip, more
// than MAX_ENTRIES entries or MAX_UNPACKED_BYTES unpacked, no configuration, no picture, a
// picture over MAX_IMAGE_SIDE, no picture size, no piece list) it throws as a core::Error;
// a picture that does not decode is dispatched as ERROR with the reason (a std::string) as
// the event's data. Either way no "complete" follows. A piece whose rectangle leaves the
// picture or whose mask has another size is left out, with its reason in `refusals`.
class PuzzleData : public platform::display::EventDispatcher {
public:
    using Rect = platform::display::Rect;

    static constexpr const char* ERROR = "error";
    // No member of a pack is unpacked beyond this size.
    static constexpr uint64_t MAX_MEMBER_BYTES = 64ull * 1024 * 1024;
    // Nor, all together, beyond this size; and no pack has more entries than this.
    static constexpr uint64_t MAX_UNPACKED_BYTES = 64ull * 1024 * 1024;
    static constexpr size_t MAX_ENTRIES = 300;
    // Pictures wider or higher than this are refused before they are decoded.
    static constexpr int MAX_IMAGE_SIDE = 4096;
    // Piece ids the saved board can hold; a piece listed with another id, or listed
    // again, is left out with an error line.
    static constexpr int MIN_PIECE_ID = 1;
    static constexpr int MAX_PIECE_ID = 127;

    PuzzleData(const std::vector<uint8_t>& data, Rect rect, std::shared_ptr<AudioPlayer> audio,
               std::shared_ptr<Puzzle> puzzle, std::shared_ptr<platform::runtime::EventLoop> loop,
               const std::string& sourceName = "puzzle pack");
    ~PuzzleData() override;

    // None until "complete".
    const std::shared_ptr<JigsawPuzzle>& jPuzzle() const { return _jPuzzle; }
    const std::vector<PuzzleFilter>& filters() const { return _filters; }
    // Why pieces were left out, one line each.
    const std::vector<std::string>& refusals() const { return _refusals; }
    // Stops decoding, removes the listeners and drops the configuration and the pictures;
    // the board stays with whoever shows it.
    void destroy();

private:
    struct PieceEntry {
        int id = 0;
        Rect rect;
        std::vector<int> neighbors;
    };

    void readPieces(const platform::core::Value& config);
    void decode(const std::string& name, std::vector<uint8_t> bytes);
    void decoded(const std::string& name, std::shared_ptr<platform::display::Texture> texture);
    void build();
    void refuse(const std::string& reason);
    void showFinished();

    std::string _sourceName;
    Rect _view;
    Rect _border;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<Puzzle> _puzzle;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    platform::core::Value _config;
    std::string _pictureName;
    std::vector<PieceEntry> _entries;
    std::map<std::string, std::shared_ptr<platform::display::Texture>> _images;
    std::vector<std::unique_ptr<platform::display::AsyncImageDecoder>> _decoders;
    int _decoding = 0;
    std::vector<PuzzleFilter> _filters;
    std::vector<std::string> _refusals;
    std::shared_ptr<JigsawPuzzle> _jPuzzle;
    platform::display::ScopedEventListener _boardComplete;
};

}  // namespace game
