#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "game/model/windows/IWindowDisplayParams.h"

namespace game {

// The display parameters of the window kinds: a pop-up flag and the locations a window
// may be open over (none listed: every location).
class WindowDisplayParams : public IWindowDisplayParams {
public:
    bool isPopUpWindow() const override { return _popUp; }
    bool canShowOverLocation(const LocationType& location) const override {
        return _everywhere || std::find(_locations.begin(), _locations.end(), &location) != _locations.end();
    }
    size_t namedLocations() const override { return _everywhere ? 0 : _locations.size(); }

protected:
    // Open over every location.
    explicit WindowDisplayParams(bool popUp) : _popUp(popUp), _everywhere(true) {}
    WindowDisplayParams(bool popUp, std::vector<const LocationType*> locations)
        : _popUp(popUp), _everywhere(false), _locations(std::move(locations)) {}

private:
    bool _popUp;
    bool _everywhere;
    std::vector<const LocationType*> _locations;
};

// Every location.
class StandartWindowDisplayParams final : public WindowDisplayParams {
public:
    explicit StandartWindowDisplayParams(bool popUp = false) : WindowDisplayParams(popUp) {}
};

// The city map only.
class MapWindowDisplayParams final : public WindowDisplayParams {
public:
    explicit MapWindowDisplayParams(bool popUp = false) : WindowDisplayParams(popUp, {&LocationType::MAP}) {}
};

// The map and the player room.
class PuzzleWindowDisplayParams final : public WindowDisplayParams {
public:
    explicit PuzzleWindowDisplayParams(bool popUp = false)
        : WindowDisplayParams(popUp, {&LocationType::MAP, &LocationType::PLAYER_ROOM}) {}
};

// The player room only.
class PlayerRoomWindowDisplayParams final : public WindowDisplayParams {
public:
    explicit PlayerRoomWindowDisplayParams(bool popUp = false)
        : WindowDisplayParams(popUp, {&LocationType::PLAYER_ROOM}) {}
};

// The map and a friend's map; never a pop-up.
class LevelUpWindowsDisplayParams final : public WindowDisplayParams {
public:
    LevelUpWindowsDisplayParams()
        : WindowDisplayParams(false, {&LocationType::MAP, &LocationType::FRIEND_MAP}) {}
};

// A room or a mini-game; never a pop-up.
class LocationLevelUpWindowsDisplayParams final : public WindowDisplayParams {
public:
    LocationLevelUpWindowsDisplayParams()
        : WindowDisplayParams(false, {&LocationType::PLAY_ROOM, &LocationType::MINIGAME}) {}
};

// The locations given; never a pop-up.
class SnetchenWindowDisplayParams final : public WindowDisplayParams {
public:
    explicit SnetchenWindowDisplayParams(std::vector<const LocationType*> locations)
        : WindowDisplayParams(false, std::move(locations)) {}
};

// The locations given; never a pop-up.
class InterviewWindowDisplayParams final : public WindowDisplayParams {
public:
    explicit InterviewWindowDisplayParams(std::vector<const LocationType*> locations)
        : WindowDisplayParams(false, std::move(locations)) {}
};

}  // namespace game
