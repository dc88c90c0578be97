/*
 * Builds the packs the pair game loads out of the demo's JSON, wires its command and mediators,
 * and opens the game through the same notification each time. Tests then work with boxes by name:
 * box() searches the display tree afresh on each call, and tap() and sequence() are built on it.
 * openPair() must come first, since before the deal there are no boxes to find.
 */
#include "game/view/minigames/MinigamePairFixture.h"

#include <gtest/gtest.h>

#include <functional>

#include "AnimationBuilder.h"
#include "RoomBuilder.h"
#include "game/command/minigame/OpenMinigame.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/notify/NtfMinigameOpen.h"
#include "game/notify/NtfMinigamePairItemClicked.h"
#include "game/view/minigames/MinigameScreenMediator.h"
#include "game/view/minigames/MinigameScreenView.h"
#include "game/view/minigames/pair/MinigamePairItemMediator.h"
#include "game/view/minigames/pair/MinigamePairItemView.h"
#include "game/view/minigames/pair/MinigamePairMediator.h"
#include "game/view/minigames/pair/MinigamePairView.h"
#include "platform/anim/TimelineMovie.h"

namespace minigametest {

namespace fs = std::filesystem;

// A fatal failure in the base SetUp returns only from the base, so it is checked here before
// anything is written or mapped.
void MinigamePairFixture::SetUp() {
    ApplicationScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    const fs::path animations = fs::path(testsupport::contentDir()) / "animations";
    for (const char* pack : {"common/minigames/minigame_pair_ui", "minigames/pair/pack_harbour"}) {
        const auto bytes =
            content::AnimationBuilder::buildFile(animations / "storage" / (std::string(pack) + ".json"));
        write(dir / "storage" / (std::string(pack) + ".zip"), std::string(bytes.begin(), bytes.end()));
    }
    // The opening loads the room pack the record names, as for any room.
    const auto room =
        content::RoomBuilder::buildFile(fs::path(testsupport::contentDir()) / "rooms/warehouse.json");
    write(dir / "storage/rooms/warehouse.zip", std::string(room.room.begin(), room.room.end()));
    installAnimation("special_offer_panel_animated_vanim");
    // The command and mediators are mapped before openPair() dispatches the request; without them
    // it would bring up no board.
    commands->map<game::NtfMinigameOpen, game::OpenMinigame>();
    mediators->map<game::MinigameScreenView>().toMediator<game::MinigameScreenMediator>();
    mediators->map<game::MinigamePairView>().toMediator<game::MinigamePairMediator>();
    mediators->map<game::MinigamePairItemView>().toMediator<game::MinigamePairItemMediator>();
    pairRoom = registered(harbourRoom("warehouse_pair"));
    ASSERT_TRUE(pairRoom);
}

// Leaves a fatal failure in the test if the deal never comes, but returns only to the caller,
// which has to check for it.
void MinigamePairFixture::openPair() {
    enterLocation(game::LocationType::MAP);
    in.getInstance<game::NtfMinigameOpen>()->dispatch(pairRoom);
    // Both conditions are needed: while anchor1 is on the stage but started is still false, the
    // loop plays on in steps of 0.1.
    ASSERT_TRUE(until([&] {
        play(0.1);
        return box("anchor1") != nullptr && started;
    })) << "the pair game's board is not dealt";
}

namespace {

// Depth-first search for the first box with exactly this name. The result shares ownership, so a
// box a test holds stays valid even if the board drops it.
std::shared_ptr<game::MinigamePairItemView> findBox(platform::display::DisplayObject& object,
                                                    const std::string& name) {
    // A box with another name does not end the search; its own children are still looked through
    // below.
    if (auto* box = dynamic_cast<game::MinigamePairItemView*>(&object); box && box->name() == name)
        return std::static_pointer_cast<game::MinigamePairItemView>(box->shared_from_this());
    if (auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            if (auto found = findBox(*child, name)) return found;
    return nullptr;
}

}  // namespace

std::shared_ptr<game::MinigamePairItemView> MinigamePairFixture::box(const std::string& name) const {
    return findBox(const_cast<platform::display::DisplayList&>(display).stage(), name);
}

// Dispatches the click notification directly, so no touch or hit test is involved. A missing box
// fails the test by name before a null could be sent.
void MinigamePairFixture::tap(const std::string& name) {
    const auto found = box(name);
    ASSERT_TRUE(found) << name;
    in.getInstance<game::NtfMinigamePairItemClicked>()->dispatch(found);
}

std::shared_ptr<game::PlayRoomScore> MinigamePairFixture::score() const {
    return const_cast<MinigamePairFixture*>(this)->in.getInstance<game::PlayRoomScore>();
}

// Gives "none" both when the box is missing and when it has no clip, so that answer alone does not
// tell the two apart.
std::string MinigamePairFixture::sequence(const std::string& name) const {
    const auto found = box(name);
    return found && found->clip() ? found->clip()->currentSequence() : std::string("none");
}

}  // namespace minigametest
