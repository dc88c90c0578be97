#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class JigsawPuzzle;
class PuzzleItemAsset;
class UITextField;

// The window of one puzzle: its board over a background, the count of pieces owned, the
// find button while pieces are missing and the share button once all are there. Its name
// is "window_puzzle"; disposing it destroys the board.
class PuzzleWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_puzzle.zip";

    explicit PuzzleWindowView(std::shared_ptr<PuzzleItemAsset> asset);
    ~PuzzleWindowView() override;

    const std::shared_ptr<PuzzleItemAsset>& puzzleAsset() const { return _puzzleAsset; }
    const std::string& id() const { return _id; }
    const std::shared_ptr<JigsawPuzzle>& jigsaw() const { return _jigsaw; }

    // Keeps the board and puts it over the window's children.
    void setJigsaw(std::shared_ptr<JigsawPuzzle> board);
    void updateCounts(const std::string& text);
    UITextField* windowTitle() const;
    platform::display::DisplayObject* glow() const;
    // The board goes, once.
    void destroyJigsaw();
    void dispose() override;

private:
    std::shared_ptr<PuzzleItemAsset> _puzzleAsset;
    std::string _id;
    std::shared_ptr<JigsawPuzzle> _jigsaw;
};

}  // namespace game
