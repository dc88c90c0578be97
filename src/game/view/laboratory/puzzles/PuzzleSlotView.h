#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class BaseWindowView;
class PuzzleItemAsset;

// One album slot: the library item "control_puzzle" of the album's pack, a clip of its own,
// named after its puzzle ("puzzle_1"). It hears the album's window-ready signal through the
// album, held weakly.
class PuzzleSlotView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_puzzle_screen.zip";
    static constexpr const char* ITEM = "control_puzzle";

    PuzzleSlotView(std::shared_ptr<PuzzleItemAsset> asset, const std::shared_ptr<BaseWindowView>& album);
    ~PuzzleSlotView() override;

    const std::shared_ptr<PuzzleItemAsset>& asset() const { return _asset; }
    const std::string& id() const { return _id; }
    // The album whose slide-in the slot waits for; none once it has gone.
    std::shared_ptr<BaseWindowView> album() const { return _album.lock(); }

private:
    std::shared_ptr<PuzzleItemAsset> _asset;
    std::string _id;
    std::weak_ptr<BaseWindowView> _album;
};

}  // namespace game
