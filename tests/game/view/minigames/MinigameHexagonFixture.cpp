/*
 * Builds the packs the hexagon game loads out of the demo's JSON, wires the notifications, command
 * and mediators the opening needs, and then drives that opening through its notification. SetUp
 * must have finished before location() or openSquare(), since both work through the injector it
 * fills. A location has to be active before openSquare(), or there is no picture and the board
 * never appears. Once it does, tiles() finds the game's tiles by walking the display tree, so it
 * reads what is really on the stage.
 */
#include "game/view/minigames/MinigameHexagonFixture.h"

#include <gtest/gtest.h>

#include "AnimationBuilder.h"
#include "RoomBuilder.h"
#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/command/minigame/OpenMinigame.h"
#include "game/model/cases/CaseItem.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/PlayerReadyLatch.h"
#include "game/model/location/GameLocation.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/notify/NtfCaseCompleted.h"
#include "game/notify/NtfCaseLoaded.h"
#include "game/notify/NtfLocationReadyToOpen.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfMinigameOpen.h"
#include "game/notify/NtfPlaRoomProfileUnlock.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "game/notify/NtfRequestDeferredAssets.h"
#include "game/view/minigames/MinigameScreenMediator.h"
#include "game/view/minigames/MinigameScreenView.h"
#include "game/view/minigames/hexagon/MinigameHexMediator.h"
#include "game/view/minigames/hexagon/MinigameHexView.h"
#include "game/view/minigames/hexagon/MinigameHexagonMediator.h"
#include "game/view/minigames/hexagon/MinigameHexagonTiles.h"
#include "game/view/minigames/hexagon/MinigameHexagonView.h"

namespace minigametest {

namespace fs = std::filesystem;

// Assertions in the base SetUp return only from that function, so the failure is checked again
// here before its folder and injector are used.
void MinigameHexagonFixture::SetUp() {
    ApplicationScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    const fs::path animations = fs::path(testsupport::contentDir()) / "animations";
    for (const char* pack : {"common/minigames/minigame_hexagon_back", "minigames/hexagon/pier",
                             "minigames/hexagon/harbour_square"}) {
        // Each pack is built from its JSON source and written under the same relative name with
        // .zip in place of .json, so minigames/hexagon/pier.json becomes
        // storage/minigames/hexagon/pier.zip.
        const auto bytes =
            content::AnimationBuilder::buildFile(animations / "storage" / (std::string(pack) + ".json"));
        write(dir / "storage" / (std::string(pack) + ".zip"), std::string(bytes.begin(), bytes.end()));
    }
    // The opening loads the room pack the record names, as for any room.
    const auto room =
        content::RoomBuilder::buildFile(fs::path(testsupport::contentDir()) / "rooms/pier.json");
    write(dir / "storage/rooms/pier.zip", std::string(room.room.begin(), room.room.end()));
    installAnimation("special_offer_panel_animated_vanim");
    // Every instantiation has the same signature, so the list deduces to one function pointer type
    // and another notification needs only another entry.
    for (auto mapped : {&mapOnce<game::NtfCaseLoaded>, &mapOnce<game::NtfCaseCompleted>,
                        &mapOnce<game::NtfRequestDeferredAssets>, &mapOnce<game::NtfQuestTaskRequest>,
                        &mapOnce<game::NtfLocationRequest>, &mapOnce<game::NtfPlayRoomProfileRequest>,
                        &mapOnce<game::NtfLocationReadyToOpen>, &mapOnce<game::NtfPlaRoomProfileUnlock>})
        mapped(in);
    // The case is made by hand, with a callback that does nothing, so it must be injected
    // explicitly before it is mapped as the shared value.
    harbour = std::make_shared<game::CaseProfile>(
        std::make_shared<game::CaseItem>(common->caseAssetList()->getCase("case_1")),
        std::make_shared<game::PlayerReadyLatch>(), [] {});
    in.injectInto(harbour);
    in.map<game::CaseProfile>().toValue(harbour);
    // These mappings have to stand before openSquare() dispatches, as the command and the views'
    // mediators are what turn the request into a board.
    commands->map<game::NtfMinigameOpen, game::OpenMinigame>();
    mediators->map<game::MinigameScreenView>().toMediator<game::MinigameScreenMediator>();
    mediators->map<game::MinigameHexagonView>().toMediator<game::MinigameHexagonMediator>();
    mediators->map<game::MinigameHexView>().toMediator<game::MinigameHexMediator>();
    squareRoom = registered(harbourRoom("harbour_square_hexagon"));
    ASSERT_TRUE(squareRoom);
}

// The locations are removed while the injector and the rest of the base fixture still stand; only
// then is the base torn down.
void MinigameHexagonFixture::TearDown() {
    for (const auto& made : locations) made->remove();
    locations.clear();
    ApplicationScreenFixture::TearDown();
}

// The name is pasted into the JSON unescaped, so pier gives {"name": "pier"} and a quote or
// backslash would break it. Injection comes before registration and activation. The list keeps the
// location alive, lets a test deactivate it later and lets TearDown remove it.
void MinigameHexagonFixture::location(const std::string& name, bool active) {
    const auto asset = std::make_shared<game::GameLocationAsset>(
        std::make_shared<game::AssetEnvironment>("case_1", nullptr),
        platform::core::Value::fromJson(R"({"name": ")" + name + R"("})"),
        game::GameLocationAsset::Location{platform::core::Value("case_1")});
    auto made = std::make_shared<game::GameLocation>(asset);
    in.injectInto(made);
    made->register_();
    made->activate(active);
    locations.push_back(made);
}

// Time advances 0.1 per poll until a tile is on the stage. A failed wait returns only from this
// function, so callers check HasFatalFailure() before using tiles().
void MinigameHexagonFixture::openSquare() {
    enterLocation(game::LocationType::MAP);
    in.getInstance<game::NtfMinigameOpen>()->dispatch(squareRoom);
    ASSERT_TRUE(until([&] {
        play(0.1);
        return tiles() != nullptr;
    })) << "the hexagon game's board is not shown";
}

namespace {

// Searches depth first and returns the first tile met. Which one does not matter, because it is
// used only to reach the tile set. The pointer is borrowed from the display tree and is null when
// no tile is shown.
game::MinigameHexView* findTile(platform::display::DisplayObject& object) {
    if (auto* view = dynamic_cast<game::MinigameHexView*>(&object)) return view;
    if (auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            if (auto* found = findTile(*child)) return found;
    return nullptr;
}

}  // namespace

// Null before the board is built and after it has gone, which is what openSquare() polls for.
std::shared_ptr<game::MinigameHexagonTiles> MinigameHexagonFixture::tiles() const {
    auto* tile = findTile(const_cast<platform::display::DisplayList&>(display).stage());
    return tile ? tile->hexagons() : nullptr;
}

std::shared_ptr<game::PlayRoomScore> MinigameHexagonFixture::score() const {
    return const_cast<MinigameHexagonFixture*>(this)->in.getInstance<game::PlayRoomScore>();
}

}  // namespace minigametest
