#include "game/model/puzzles/Puzzles.h"

#include <algorithm>

namespace game {

std::shared_ptr<Puzzle> Puzzles::getPuzzleByURL(const std::string& url) const {
    const auto found =
        std::find_if(_puzzles.begin(), _puzzles.end(), [&](const std::shared_ptr<Puzzle>& puzzle) {
            return puzzle->asset() && puzzle->asset()->assetUrl() == url;
        });
    return found == _puzzles.end() ? nullptr : *found;
}

}  // namespace game
