#include "game/model/puzzles/Puzzles.h"

#include <algorithm>
#include <cmath>

#include "game/model/inventory/ItemsController.h"
#include "platform/core/Random.h"

namespace game {

std::shared_ptr<Puzzle> Puzzles::getPuzzleByURL(const std::string& url) const {
    const auto found =
        std::find_if(_puzzles.begin(), _puzzles.end(), [&](const std::shared_ptr<Puzzle>& puzzle) {
            return puzzle->asset() && puzzle->asset()->assetUrl() == url;
        });
    return found == _puzzles.end() ? nullptr : *found;
}

void Puzzles::addRandomPiece(const std::string& puzzleId, ItemsController& items,
                             platform::core::Random& random) const {
    const auto found =
        std::find_if(_puzzles.begin(), _puzzles.end(), [&](const std::shared_ptr<Puzzle>& puzzle) {
            return puzzle->asset() && puzzle->asset()->id() == puzzleId;
        });
    if (found == _puzzles.end()) return;
    const auto& asset = (*found)->asset();
    std::vector<std::string> missing;
    for (const std::string& piece : asset->pieces())
        if (piece != asset->locked_piece() && items.getItemCount(piece) <= 0) missing.push_back(piece);
    if (missing.empty()) return;
    const auto pick =
        std::min(missing.size() - 1,
                 static_cast<size_t>(std::floor(random.next() * static_cast<double>(missing.size()))));
    items.addItem(missing[pick], 1);
}

}  // namespace game
