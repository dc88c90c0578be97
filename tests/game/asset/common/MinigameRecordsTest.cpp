/*
 * Checks that the pair game and the hexagon game can be read from one shared `minigame` array.
 * Both list classes take in every element of it, whichever game it is meant for, so a record may
 * exist and simply have no skill levels or no rooms. Lookups go by name or by zero-based position
 * and answer null when nothing matches.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/minigames/MinigameHexagonAssetList.h"
#include "game/asset/common/minigames/MinigamePairAssetList.h"

using namespace game;
using namespace recordtest;
using Strings = std::vector<std::string>;

namespace {

// Level 2 and the room pier are each entered twice with different sources, so the lookups below
// can show which entry wins.
const char* const COMMON = R"({"minigame": [
    {"name": "pair", "skillLevel": [
        {"level": 2, "itemsPackSrc": ["pairs/a.zip", "pairs/b.zip"]},
        {"itemsPackSrc": "pairs/easy.zip"},
        {"level": 2, "itemsPackSrc": ["pairs/late.zip"]}]},
    {"name": "hexagon", "room": [
        {"id": "pier", "src": "hex/pier.zip"}, {"id": "attic"}, {"id": "pier", "src": "hex/pier2.zip"}]}]})";

}  // namespace

TEST(MinigameRecords, EveryElementIsReadAsBothGames) {
    const MinigamePairAssetList pairs(scope(), json(COMMON));
    const MinigameHexagonAssetList hexagons(scope(), json(COMMON));
    // The names come in file order, and getMinigamePairAssetAt() counts the same way from 0: 1 is
    // hexagon and 2 is past the end.
    EXPECT_EQ(pairs.namesList(), (std::vector<std::optional<std::string>>{"pair", "hexagon"}));
    EXPECT_EQ(hexagons.namesList(), (std::vector<std::optional<std::string>>{"pair", "hexagon"}));
    // The pair game's element reads as hexagon settings without rooms, and the other way round.
    EXPECT_TRUE(hexagons.getMinigameHexagonAsset("pair")->rooms().empty());
    EXPECT_TRUE(pairs.getMinigamePairAsset("hexagon")->skillLevels().empty());
    EXPECT_EQ(pairs.getMinigamePairAssetAt(1)->id(), "hexagon");
    EXPECT_EQ(hexagons.getMinigameHexagonAssetAt(0)->id(), "pair");
    EXPECT_EQ(pairs.getMinigamePairAssetAt(2), nullptr);
    EXPECT_EQ(pairs.getMinigamePairAsset("memory"), nullptr);
    EXPECT_TRUE(MinigamePairAssetList(scope()).empty());  // no source, no games
    EXPECT_TRUE(MinigameHexagonAssetList(scope()).empty());
}

TEST(MinigameRecords, PairGameItemPacksBySkillLevel) {
    const MinigamePairAssetList pairs(scope(), json(COMMON));
    const auto pair = pairs.getMinigamePairAsset("pair");
    ASSERT_EQ(pair->skillLevels().size(), 3u);
    EXPECT_EQ(pair->getSkillAsset(2)->links(),
              (Strings{"pairs/a.zip", "pairs/b.zip"}));                       // the first of level 2
    // The matching entry is the second in the file and has no `level`, so the lookup goes by level
    // number and not by position. Its lone string becomes a list of one.
    EXPECT_EQ(pair->getSkillAsset(1)->links(), (Strings{"pairs/easy.zip"}));  // level 1 by default
    EXPECT_EQ(pair->getSkillAsset(3), nullptr);
}

TEST(MinigameRecords, HexagonGameRooms) {
    const MinigameHexagonAssetList hexagons(scope(), json(COMMON));
    const auto hexagon = hexagons.getMinigameHexagonAsset("hexagon");
    ASSERT_EQ(hexagon->rooms().size(), 3u);
    EXPECT_EQ(hexagon->getRoomAsset("pier")->src(), "hex/pier.zip");  // the first entry of the location
    // A room without `src` is still found; its source is an empty optional, whereas an unknown
    // room gives null.
    EXPECT_EQ(hexagon->getRoomAsset("attic")->src(), std::nullopt);
    EXPECT_EQ(hexagon->getRoomAsset("cellar"), nullptr);
}

TEST(MinigameRecords, OnlyTheNameKeysAGame) {
    const MinigamePairAssetList byId(scope(), json(R"({"minigame": {"id": "pair"}})"));
    EXPECT_EQ(byId.getMinigamePairAsset("pair"), nullptr);
    // The `id` is ignored, so the element is filed under the fallback key "none".
    EXPECT_NE(byId.getMinigamePairAsset("none"), nullptr);

    // The first row has two nameless elements, which both fall back to "none" and collide,
    // although one is a pair game and the other a hexagon game.
    const struct {
        const char* file;
        const char* failure;
    } faults[] = {
        {R"({"minigame": [{"skillLevel": []}, {"room": []}]})",
         "AssetStorage [AssetStorage minigame] already contains item none"},
        {R"({"minigame": [{"name": "pair"}, {"name": "pair"}]})",
         "AssetStorage [AssetStorage minigame] already contains item pair"},
    };
    for (const auto& c : faults) {
        EXPECT_EQ(failureOf([&] { MinigamePairAssetList(scope(), json(c.file)); }), c.failure) << c.file;
        EXPECT_EQ(failureOf([&] { MinigameHexagonAssetList(scope(), json(c.file)); }), c.failure) << c.file;
    }
}
