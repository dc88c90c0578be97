#pragma once

#include <vector>

#include "game/asset/common/AssetItem.h"

namespace game {

// The miss-click penalty of room play.
class PlayRoomScoreAsset : public AssetItem {
public:
    PlayRoomScoreAsset(std::shared_ptr<AssetEnvironment> env, Value section);

    // The window, in seconds, in which miss-clicks are counted.
    int32_t missTime() const { return _missTime; }
    // Miss-clicks within the window that cost time.
    int32_t missclickCount() const { return _missclickCount; }
    // Seconds taken off the clock by the first, second, ... penalty.
    const std::vector<int32_t>& missClickTimePunishment() const { return _missClickTimePunishment; }
    // Seconds taken by the n-th penalty of a visit (from 1): the last entry serves every
    // penalty past the list, and a section without `missclick.time` takes no time.
    int32_t timePunishment(int32_t penalty) const;

private:
    int32_t _missTime;
    int32_t _missclickCount;
    std::vector<int32_t> _missClickTimePunishment;
};

}  // namespace game
