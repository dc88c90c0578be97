#pragma once

#include <memory>
#include <string>

#include "game/view/room/screen/ApplicationScreenFixture.h"

namespace game {
class MinigamePairItemView;
class PlayRoomProfile;
class PlayRoomScore;
}  // namespace game

namespace minigametest {

// The warehouse's pair game on the mini-game screen, as the application view shows it:
// the demo's board pack and harbour pictures in the storage folder, the opening command on
// the enter window's request and the mini-game views mapped to their mediators as the
// game maps them.
struct MinigamePairFixture : roomscreentest::ApplicationScreenFixture {
    std::shared_ptr<game::PlayRoomProfile> pairRoom;

    void SetUp() override;

    // The pair game opened from the map, played until its board is dealt.
    void openPair();
    // The box of that name on the stage; none when there is none.
    std::shared_ptr<game::MinigamePairItemView> box(const std::string& name) const;
    // The player's tap on the box, as its mediator reports it.
    void tap(const std::string& name);
    std::shared_ptr<game::PlayRoomScore> score() const;
    // The sequence the box's clip shows.
    std::string sequence(const std::string& name) const;
};

}  // namespace minigametest
