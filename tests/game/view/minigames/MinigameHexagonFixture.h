#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/room/screen/ApplicationScreenFixture.h"

namespace game {
class CaseProfile;
class GameLocation;
class MinigameHexagonTiles;
class PlayRoomProfile;
class PlayRoomScore;
}  // namespace game

namespace minigametest {

// The harbour square's hexagon game on the mini-game screen, as the application view
// shows it: the demo's back pack and pictures in the storage folder, the harbour case with
// the pier active (so its picture is the one to show), the opening command on the enter
// window's request and the mini-game views mapped to their mediators as the game maps them.
struct MinigameHexagonFixture : roomscreentest::ApplicationScreenFixture {
    std::shared_ptr<game::PlayRoomProfile> squareRoom;
    std::shared_ptr<game::CaseProfile> harbour;
    std::vector<std::shared_ptr<game::GameLocation>> locations;

    void SetUp() override;
    void TearDown() override;

    // A location of the harbour case, registered, active or not.
    void location(const std::string& name, bool active);
    // The game opened from the map, played until its board shows (the clock waits for the
    // start).
    void openSquare();
    std::shared_ptr<game::MinigameHexagonTiles> tiles() const;
    std::shared_ptr<game::PlayRoomScore> score() const;
};

}  // namespace minigametest
