#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::core {
class Random;
}

namespace game {

// The rules of one hexagon board, apart from its pictures. Every tile has a home (where
// the picture puts it) and, once the board is started, a place: the places are the homes
// shuffled, and each holds one tile. Dragging a tile trades places with the tile whose
// place lies nearest; a tile stands home when it is exactly on its home position. The
// board keeps which tiles are home and which are shown grey (out of place), and reports
// the completion once, the first time every tile is home.
class MinigameHexagonBoard {
public:
    struct Point {
        float x = 0;
        float y = 0;
        bool operator==(const Point&) const = default;
    };
    struct Tile {
        std::string name;
        Point home;
    };
    // An entry of the homes list (the tile that belongs there, `checked` while it stands
    // there) or of the places list (the tile that occupies it now).
    struct MinigameHexPoint {
        Point point;
        std::string hexName;
        bool checked = false;
    };
    // The outcome of a home check.
    enum class Check {
        ARRIVED,  // home again after having been out of place: match sound, colour back
        HOME,     // home, and it never looked out of place: silently
        AWAY,     // not home: grey
    };

    // Fails with a core::Error for no tile or two tiles of one name.
    explicit MinigameHexagonBoard(std::vector<Tile> tiles);

    size_t size() const { return _tiles.size(); }
    const Tile& tile(size_t index) const { return _tiles.at(index); }
    // The index of the tile of that name; none for an unknown name.
    std::optional<size_t> find(const std::string& name) const;
    const std::vector<MinigameHexPoint>& homes() const { return _homes; }
    // Empty until the board is started.
    const std::vector<MinigameHexPoint>& places() const { return _places; }
    bool started() const { return !_places.empty(); }

    // Shuffles the homes over the places (every order equally likely, the unchanged one
    // too); place i holds tile i. Once; later calls do nothing.
    void start(platform::core::Random& random);
    // The place the tile holds (its home before the start).
    Point placeOf(size_t tile) const;

    // The held tile is at `position`: the nearest place (the first of equal ones) is
    // given to it, and the tile that held it takes the held tile's former place. Gives
    // that other tile, or none when the nearest place was the held tile's own.
    std::optional<size_t> dragTo(size_t tile, Point position);

    // Whether the tile at `position` is home; keeps its home mark and grey look.
    Check check(size_t tile, Point position);
    bool grey(size_t tile) const { return _grey.at(tile); }
    int32_t found() const;
    bool allHome() const { return found() == static_cast<int32_t>(_tiles.size()); }
    // True the first time it is asked with every tile home, then never again.
    bool takeCompletion();
    bool completed() const { return _completed; }

    // A power-up: the first tile (in tile order) that is not home and not moving is
    // swapped with the tile standing nearest its home (the first of equal ones). Gives
    // the two tiles, or none when every tile is home or moving. `check` runs the home
    // check of each tile visited, `position` and `moving` tell where a tile stands now
    // and whether it is on its way.
    std::optional<std::pair<size_t, size_t>> powerUp(const std::function<Check(size_t)>& check,
                                                     const std::function<Point(size_t)>& position,
                                                     const std::function<bool(size_t)>& moving);

private:
    void swapPlaces(size_t a, size_t b);

    std::vector<Tile> _tiles;
    std::vector<MinigameHexPoint> _homes;
    std::vector<MinigameHexPoint> _places;
    // The place each tile holds, and the tile each place holds.
    std::vector<size_t> _placeOf;
    std::vector<size_t> _occupant;
    std::vector<bool> _grey;
    bool _completed = false;
};

}  // namespace game
