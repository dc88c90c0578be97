/*
 * Runs the board on tile indices: index i means the same tile in the tile list, the homes and the
 * grey flags, while places are a second index space that start() fills. Drags and power-ups both
 * end in swapPlaces(), which changes the bookkeeping and leaves the positions on screen to the
 * caller. The home marks that found() and takeCompletion() read are set by check(), so a swap by
 * itself completes nothing.
 */
#include "game/model/minigame/MinigameHexagonBoard.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/Error.h"
#include "platform/core/Random.h"

namespace game {

namespace {

double distance(MinigameHexagonBoard::Point a, MinigameHexagonBoard::Point b) {
    return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

}  // namespace

MinigameHexagonBoard::MinigameHexagonBoard(std::vector<Tile> tiles) : _tiles(std::move(tiles)) {
    if (_tiles.empty()) throw platform::core::Error("the board has no tiles");
    std::set<std::string> names;
    for (const Tile& tile : _tiles) {
        if (tile.name.empty()) throw platform::core::Error("a tile of the board has no name");
        if (!names.insert(tile.name).second)
            throw platform::core::Error("the board has two tiles named \"" + tile.name + "\"");
        _homes.push_back({tile.home, tile.name, false});
    }
    _grey.assign(_tiles.size(), false);
}

std::optional<size_t> MinigameHexagonBoard::find(const std::string& name) const {
    for (size_t i = 0; i < _tiles.size(); ++i)
        if (_tiles[i].name == name) return i;
    return std::nullopt;
}

void MinigameHexagonBoard::start(platform::core::Random& random) {
    if (started()) return;
    std::vector<Point> positions;
    for (const Tile& tile : _tiles) positions.push_back(tile.home);
    // Fisher-Yates over the game's own seeded source.
    for (size_t k = positions.size(); k-- > 1;) {
        // k runs from the last index down to 1, and j may equal k, which keeps the unchanged order
        // possible: three positions draw from 0..2, then from 0..1. A single tile draws nothing.
        const auto j = static_cast<size_t>(random.range(0, static_cast<int64_t>(k)));
        std::swap(positions[k], positions[j]);
    }
    // Place i takes a shuffled position but starts out holding tile i, so both index maps begin as
    // the identity.
    for (size_t i = 0; i < _tiles.size(); ++i) {
        _places.push_back({positions[i], _tiles[i].name, false});
        _placeOf.push_back(i);
        _occupant.push_back(i);
    }
}

MinigameHexagonBoard::Point MinigameHexagonBoard::placeOf(size_t tile) const {
    return started() ? _places.at(_placeOf.at(tile)).point : _tiles.at(tile).home;
}

std::optional<size_t> MinigameHexagonBoard::dragTo(size_t tile, Point position) {
    if (!started()) return std::nullopt;
    size_t nearest = 0;
    double best = distance(position, _places[0].point);
    for (size_t p = 1; p < _places.size(); ++p)
        if (const double d = distance(position, _places[p].point); d < best) {
            best = d;
            nearest = p;
        }
    const size_t other = _occupant[nearest];
    if (other == tile) return std::nullopt;
    swapPlaces(tile, other);
    return other;
}

// Keeps _placeOf and _occupant inverse to each other by swapping the first and rewriting the
// second from it. With tile 0 on place 2 and tile 1 on place 0, _placeOf becomes 0 for tile 0 and
// 2 for tile 1, then place 0 records tile 0 and place 2 records tile 1.
void MinigameHexagonBoard::swapPlaces(size_t a, size_t b) {
    std::swap(_placeOf[a], _placeOf[b]);
    _occupant[_placeOf[a]] = a;
    _occupant[_placeOf[b]] = b;
    _places[_placeOf[a]].hexName = _tiles[a].name;
    _places[_placeOf[b]].hexName = _tiles[b].name;
}

MinigameHexagonBoard::Check MinigameHexagonBoard::check(size_t tile, Point position) {
    MinigameHexPoint& home = _homes.at(tile);
    // The floats are compared exactly: a tile has to be set to the home coordinates themselves, as
    // a fraction off counts as away.
    if (position == home.point) {
        home.checked = true;
        const bool wasGrey = _grey[tile];
        _grey[tile] = false;
        return wasGrey ? Check::ARRIVED : Check::HOME;
    }
    home.checked = false;
    _grey[tile] = true;
    return Check::AWAY;
}

int32_t MinigameHexagonBoard::found() const {
    return static_cast<int32_t>(
        std::count_if(_homes.begin(), _homes.end(), [](const MinigameHexPoint& h) { return h.checked; }));
}

bool MinigameHexagonBoard::takeCompletion() {
    // Rests on the marks of earlier checks, so the last tile to come home needs its check() before
    // this is asked.
    if (_completed || !started() || !allHome()) return false;
    _completed = true;
    return true;
}

std::optional<std::pair<size_t, size_t>> MinigameHexagonBoard::powerUp(
    const std::function<Check(size_t)>& check, const std::function<Point(size_t)>& position,
    const std::function<bool(size_t)>& moving) {
    if (!started()) return std::nullopt;
    for (size_t i = 0; i < _tiles.size(); ++i) {
        if (check(i) != Check::AWAY || moving(i)) continue;
        size_t nearest = 0;
        double best = distance(position(0), _homes[i].point);
        for (size_t t = 1; t < _tiles.size(); ++t)
            if (const double d = distance(position(t), _homes[i].point); d < best) {
                best = d;
                nearest = t;
            }
        // The tile itself is the closest to its home without being exactly on it; a swap would
        // change nothing, so the search goes on to the next tile.
        if (nearest == i) continue;
        swapPlaces(i, nearest);
        return std::pair{i, nearest};
    }
    return std::nullopt;
}

}  // namespace game
