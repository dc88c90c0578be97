/*
 * Builds the records behind inventory, rooms, anomalies, collections, decor and comfort levels
 * from short JSON texts and checks class, defaults and unit conversion. Each test constructs its
 * list or asset, looks records up by name or position, and casts down where a subclass has getters
 * of its own. Most expected numbers absent from the JSON are defaults, and times written in
 * seconds or minutes come out in milliseconds, with rounding that differs between records.
 * Rejected input is checked through the text that failureOf() returns. One test swaps the log sink
 * and has to put it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/asset/common/playerRoom/ComfortLevelAsset.h"
#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/common/room/RoomAdSettings.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/model/powerUPs/PowerUPType.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/stat/Stat.h"
#include "platform/core/Log.h"

using namespace game;
using namespace recordtest;
using platform::core::Value;
using Strings = std::vector<std::string>;

namespace {

// Wraps the entries as the value of `item`, so they must form a complete JSON value: [{"name":
// "lamp"}] becomes {"item": [{"name": "lamp"}]}.
std::shared_ptr<InventoryItemAssetList> items(const std::string& entries) {
    return std::make_shared<InventoryItemAssetList>(scope(), json(R"({"item": )" + entries + "}"));
}

// Whether the record is of exactly that kind, not of a kind derived from it.
template <class T>
bool isKind(const AssetItem& record) {
    // On a reference to a polymorphic class typeid gives the class of the actual object. A dynamic
    // cast would not do here, since it also succeeds for derived classes.
    return typeid(record) == typeid(T);
}

}  // namespace

TEST(InventoryItemAsset, TheKindFollowsTheEntrysOwnType) {
    // The checks below go by position, so an entry added in the middle shifts the indices after
    // it.
    const auto list = items(R"([
        {"name": "bomb"}, {"name": "box", "type": "pack"}, {"name": "chest_1", "type": "chest"},
        {"name": "p1", "type": "puzzle"}, {"name": "p1_1", "type": "puzzle_piece"}, {"name": "r1", "type": "research"},
        {"name": "bp", "type": "blueprint"}, {"name": "laser", "type": "powerUP"}, {"name": "old_key", "type": "key"}])");
    // The spelled-out return type keeps this a reference. With a deduced type the lambda would
    // return a copied AssetItem, stripped of its derived class, and isKind would compare the wrong
    // type.
    const auto at = [&](size_t i) -> const AssetItem& { return *list->list()[i]; };
    // Without a type an entry is a plain item, even when it is named like a power-up.
    EXPECT_TRUE(isKind<InventoryItemAsset>(at(0)));
    EXPECT_TRUE(isKind<PackItemAsset>(at(1)));
    EXPECT_TRUE(isKind<ChestItemAsset>(at(2)));
    EXPECT_TRUE(isKind<PuzzleItemAsset>(at(3)));
    EXPECT_TRUE(isKind<PuzzlePieceItemAsset>(at(4)));
    EXPECT_TRUE(isKind<ResearchItemAsset>(at(5)));
    EXPECT_TRUE(isKind<CraftBlueprintItemAsset>(at(6)));
    EXPECT_TRUE(isKind<PowerUPAsset>(at(7)));
    // "key" has no class of its own: the entry becomes a plain item, yet type() still reports the
    // text from the file.
    EXPECT_TRUE(isKind<InventoryItemAsset>(at(8)));
    EXPECT_EQ(list->getItemAsset("old_key")->type(), "key");
    EXPECT_EQ(list->getItemAsset("bomb")->type(), "none");
}

TEST(InventoryItemAsset, PowerUpKindsByName) {
    const auto list = items(R"([{"name": "bomb", "type": "powerUP", "power": 5.7, "interval": 250},
        {"name": "flashLight", "type": "powerUP", "timeSpan": 8, "exclusionGameMode": ["night", "frost"],
         "statModf": {"statID": "comboMax", "statType": "multiply", "statValue": 2}},
        {"name": "overTime", "type": "powerUP"}])");
    // A powerUP named bomb gets its own class, which carries power() and interval(). The type is
    // needed as well as the name: in the test above a bomb without a type is a plain item.
    const auto bomb = std::dynamic_pointer_cast<BombPowerUpAsset>(list->getItemAsset("bomb"));
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(&bomb->powerUPType(), &PowerUPType::BOMB);
    // The fraction is cut, not rounded: 5.7 gives 5.
    EXPECT_EQ(bomb->power(), 5);
    EXPECT_EQ(bomb->interval(), 250);
    const auto light = std::dynamic_pointer_cast<PowerUPAsset>(list->getItemAsset("flashLight"));
    EXPECT_EQ(&light->powerUPType(), &PowerUPType::FLASH_LIGHT);
    // timeSpan is written in seconds and kept in milliseconds, 8 giving 8000. The cooldown is not
    // in the entry, so 1400 is a default.
    EXPECT_EQ(light->timeSpan(), 8000);
    EXPECT_EQ(light->cooldown(), 1400);
    EXPECT_EQ(light->exclusionGameModeList(), Strings({"night", "frost"}));
    // statModf is a lone object here and still reads as a list, with its modifier at index 0.
    EXPECT_EQ(&light->statModifiersAssetList()->getStatModifierAssetAt(0)->stat(), &Stat::COMBO_MAX);
    EXPECT_EQ(&std::dynamic_pointer_cast<PowerUPAsset>(list->getItemAsset("overTime"))->powerUPType(),
              &PowerUPType::OVER_TIME);

    // The nameless power-up leaves an empty string in the message, hence the two blanks after
    // "Value". The last row is no power-up: `use` is checked on plain items too.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {R"([{"name": "hammer", "type": "powerUP"}])", "Value hammer not exists in PowerUPType"},
        {R"([{"type": "powerUP"}])", "Value  not exists in PowerUPType"},
        {R"([{"name": "lamp", "use": "sometimes"}])", "Value sometimes not exists in ItemUseType"}};
    // C++17 does not let a lambda capture a structured binding, so the init-capture `entries =
    // entries` makes an ordinary variable for it.
    for (const auto& [entries, message] : bad)
        EXPECT_EQ(failureOf([&, entries = entries] { items(entries); }), message) << entries;
}

TEST(InventoryItemAsset, PlainItemDefaults) {
    // The list is a temporary that ends with this statement; the item is kept by its own shared
    // pointer and has to answer without the list.
    const auto lamp = items(R"([{"name": "lamp"}])")->getItemAsset("lamp");
    EXPECT_EQ(lamp->unlockLevel(), 1);
    EXPECT_EQ(lamp->limit(), 1);
    EXPECT_EQ(&lamp->useType(), &ItemUseType::MANUAL);
    EXPECT_EQ(lamp->imgSource(), "");
    EXPECT_EQ(lamp->currency(), "none");
    EXPECT_EQ(lamp->price(), 0);
    EXPECT_TRUE(lamp->spendItemOnUse());
    EXPECT_TRUE(lamp->canBeFind());
    EXPECT_FALSE(lamp->locked());
    EXPECT_FALSE(lamp->hideInDrop());
    EXPECT_EQ(lamp->timer(), 0);
    // The lookup key is made from the item's name, items/lamp/name, and a text that is not found
    // comes back as this message instead of an empty string.
    EXPECT_EQ(lamp->displayName(), "no key found items/lamp/name");
    const auto coffee =
        items(R"([{"name": "coffee", "use": "auto", "limit": 99, "buff": "espresso", "timer": 30}])")
            ->getItemAsset("coffee");
    EXPECT_EQ(&coffee->useType(), &ItemUseType::AUTO);
    EXPECT_EQ(coffee->limit(), 99);
    EXPECT_EQ(coffee->buffs(), Strings({"espresso"}));
    // Unlike timeSpan, an item's timer is passed through without conversion: 30 stays 30.
    EXPECT_EQ(coffee->timer(), 30);
}

TEST(InventoryItemAsset, BlueprintTimeAndIngredients) {
    // The location passed as last argument becomes the front of the path of records nested in the
    // items, which is checked below on the ingredient glass.
    const auto list = std::make_shared<InventoryItemAssetList>(scope("case_1"), json(R"({"item": [
        {"name": "bp", "type": "blueprint", "craftTime": 90, "requirementLocation": "lab",
         "requiredItem": [{"name": "glass", "count": 2}, {"name": "wire"}], "resultItem": {"name": "lens", "count": 3}},
        {"name": "long", "type": "blueprint", "craftTime": 363599},
        {"name": "bare", "type": "blueprint"}]})"),
                                                               AssetItem::Location{Value("case_1")});
    const auto bp = std::dynamic_pointer_cast<CraftBlueprintItemAsset>(list->getItemAsset("bp"));
    // craftTime is in seconds: 90 becomes 90000 ms, shown as one minute and thirty seconds.
    EXPECT_EQ(bp->duration(), 90000);
    EXPECT_EQ(bp->craftTime(), 90000);
    EXPECT_EQ(bp->durationConverted(), "00:01:30");
    EXPECT_EQ(bp->requirementLocation(), "lab");
    const auto needs = bp->requirementItemAssetList()->getListAssetItemWithCount();
    ASSERT_EQ(needs.size(), 2u);
    EXPECT_EQ(needs[0]->id(), "glass");
    EXPECT_EQ(needs[0]->count(), 2);
    EXPECT_EQ(needs[1]->count(), 1);
    EXPECT_EQ(texts(needs[0]->location()), Strings({"case_1", "glass"}));
    EXPECT_EQ(bp->resultItem()->id(), "lens");
    EXPECT_EQ(bp->resultItem()->count(), 3);
    // Hours are not folded into days and may take three digits: 363599 s is 100 * 3600 + 59 * 60 +
    // 59.
    EXPECT_EQ(
        std::dynamic_pointer_cast<CraftBlueprintItemAsset>(list->getItemAsset("long"))->durationConverted(),
        "100:59:59");
    const auto bare = std::dynamic_pointer_cast<CraftBlueprintItemAsset>(list->getItemAsset("bare"));
    EXPECT_EQ(bare->durationConverted(), "00:00:00");
    // A blueprint without resultItem still returns an object, with an empty id and a count of 1,
    // so a caller has to test the id and not the pointer.
    EXPECT_FALSE(bare->resultItem()->id().has_value());
    EXPECT_EQ(bare->resultItem()->count(), 1);
}

TEST(InventoryItemAsset, ChestsPuzzlesAndPieces) {
    const auto list = items(R"([
        {"name": "chest_1", "type": "chest", "guaranteed": true, "dropItem": [{"name": "soft", "count": 100, "chance": 50}]},
        {"name": "p1", "type": "puzzle", "piece": ["p1_1", "p1_2"], "lockedPiece": "p1_2", "piecePrice": 3,
         "pieceCurrency": "hard", "assetUrl": "puzzles/p1.zip"},
        {"name": "p1_1", "type": "puzzle_piece", "target": "p1"}])");
    const auto chest = std::dynamic_pointer_cast<ChestItemAsset>(list->getItemAsset("chest_1"));
    EXPECT_TRUE(chest->isGuaranteed());
    // An entry that has both a count and a chance is filed by its chance.
    EXPECT_EQ(chest->dropAssetList()->getAllItemWithChance().size(), 1u);
    const auto puzzle = std::dynamic_pointer_cast<PuzzleItemAsset>(list->getItemAsset("p1"));
    EXPECT_EQ(puzzle->pieces(), Strings({"p1_1", "p1_2"}));
    // The number of pieces follows from the `piece` array; startCase is not written and falls back
    // to case_1.
    EXPECT_EQ(puzzle->maxPieces(), 2u);
    EXPECT_EQ(puzzle->startCase(), "case_1");
    EXPECT_EQ(puzzle->locked_piece(), "p1_2");
    EXPECT_EQ(puzzle->piecesPrice(), 3);
    EXPECT_EQ(puzzle->piecesCurrency(), "hard");
    const auto piece = std::dynamic_pointer_cast<PuzzlePieceItemAsset>(list->getItemAsset("p1_1"));
    EXPECT_EQ(piece->target(), "p1");
    // The price is written on the puzzle, not on the piece, so it has to be handed over with
    // setPrice(). The currency is dereferenced, which needs a puzzle that names pieceCurrency, as
    // p1 does.
    piece->setPrice(puzzle->piecesPrice(), *puzzle->piecesCurrency());
    EXPECT_EQ(piece->price(), 3);
    EXPECT_EQ(piece->currency(), "hard");
}

TEST(InventoryAsset, CategoriesResolveItemsByNameOrMakeBareOnes) {
    const InventoryAsset inventory(scope(), json(R"({
        "item": [{"name": "lamp", "image": "lamp.png"}, {"name": "bp", "type": "blueprint"},
                 {"name": "bp2", "type": "blueprint"}],
        "category": [{"name": "tools", "displayName": "Tools", "item": ["lamp", "ghost"]}, {"name": "misc"}]})"));
    const auto tools = inventory.inventoryCategoryList()->getCategory("tools");
    ASSERT_EQ(tools->items().size(), 2u);
    // Compares pointers: the category shares the inventory's own record, so both see the same
    // object.
    EXPECT_EQ(tools->items()[0], inventory.getItemAsset("lamp"));
    // No item is called ghost, so the category makes a bare record with that id. It stays with the
    // category: the inventory lookup below still gives null.
    EXPECT_EQ(tools->items()[1]->id(), "ghost");
    EXPECT_EQ(tools->items()[1]->imgSource(), "");
    EXPECT_EQ(inventory.getItemAsset("ghost"), nullptr);
    EXPECT_EQ(tools->displayName(), "Tools");
    EXPECT_EQ(inventory.inventoryCategoryList()->getCategory("misc")->imgSource(),
              "app:/common/decor/family_bed.png");
    const auto blueprints = inventory.getItemAssetsByType("blueprint");
    ASSERT_EQ(blueprints.size(), 2u);
    // Matches keep their file order, so bp is at 0 and bp2 at 1; lamp is skipped.
    EXPECT_EQ(blueprints[1]->id(), "bp2");
}

TEST(RoomAsset, ItemTextsSplitAtBlanksAndSkillLevelsByPosition) {
    const RoomAssetStorage rooms(scope("case_1"), json(R"({"room": {"name": "pier", "src": "rooms/pier.zip",
        "easyItems": "anchor rope  net", "key": "pier_key",
        "roomSkillLevel": [{"name": "7", "enterCost": 6, "userExperience": 20, "easyCount": 3, "mediumCount": 2,
                            "hardCount": 1, "disabledItems": "net",
                            "gameMode": [{"name": "words"}, {"name": "night", "chance": 12.7}],
                            "activeAnomaly": [{"name": "frost"}, {"name": "clouds", "chance": 10}]},
                           {"name": "2"}]}})"),
                                 AssetItem::Location{Value("case_1")});
    const auto pier = rooms.getRoom("pier");
    EXPECT_EQ(texts(pier->location()), Strings({"case_1", "pier"}));
    // Two blanks in a row enclose an empty name, which is kept: "anchor rope  net" gives four
    // texts.
    EXPECT_EQ(pier->easyItems(), Strings({"anchor", "rope", "", "net"}));
    // A missing list is split like an empty text and gives one empty string, so the result is not
    // empty(). The disabledItems of a skill level differ: when missing, they give an empty list.
    EXPECT_EQ(pier->mediumItems(), Strings({""}));
    EXPECT_EQ(pier->unlockKey(), "pier_key");
    EXPECT_EQ(pier->backSrc(), "");
    EXPECT_FALSE(pier->shadowsSrc().has_value());

    // Levels are numbered from 1 by position and the name plays no part: the entry called "7" is
    // level 1 and the one called "2" is level 2. With two entries, 0 and 3 give null.
    const auto first = pier->roomSkillLevels()->getSkillLevel(1);
    EXPECT_EQ(first->id(), "7");
    // The sum of the three counts by difficulty: 3 + 2 + 1.
    EXPECT_EQ(first->numItemsForSearch(), 6);
    EXPECT_EQ(first->disabledItems(), Strings({"net"}));
    // The entry has no attributes for these four values; the record supplies them.
    EXPECT_EQ(first->softMoneyReward(), 140);
    EXPECT_EQ(first->skillPoints(), 10);
    EXPECT_EQ(first->skillPointsMax(), 30);
    EXPECT_EQ(first->anomalyChance(), 40);
    // `chance` feeds weight(): it is 40 when missing, and 12.7 is cut to 12. The anomalies below
    // have the same default.
    EXPECT_EQ(first->gameMode()->getGameMode("words")->weight(), 40);
    EXPECT_EQ(first->gameMode()->getGameMode("night")->weight(), 12);
    EXPECT_EQ(&first->gameMode()->getGameMode("night")->mode(), &RoomGameModeType::NIGHT);
    const auto anomalies = first->activeAnomaly()->list();
    ASSERT_EQ(anomalies.size(), 2u);
    // The list holds general records, so the weight is reached by a cast to IWeight. Its result is
    // dereferenced unchecked and needs every entry here to implement that interface.
    EXPECT_EQ(std::dynamic_pointer_cast<IWeight>(anomalies[0])->weight(), 40);
    EXPECT_EQ(std::dynamic_pointer_cast<IWeight>(anomalies[1])->weight(), 10);
    EXPECT_TRUE(pier->roomSkillLevels()->getSkillLevel(2)->disabledItems().empty());
    EXPECT_EQ(pier->roomSkillLevels()->getSkillLevel(3), nullptr);
    EXPECT_EQ(pier->roomSkillLevels()->getSkillLevel(0), nullptr);
    EXPECT_EQ(failureOf([] {
                  RoomSkillLevelAssetList(scope(),
                                          json(R"({"roomSkillLevel": {"gameMode": {"name": "chess"}}})"));
              }),
              "Value chess not exists in RoomGameModeType");
}

TEST(RoomAdSettings, MinutesAreCutBeforeTheyAreMultiplied) {
    const RoomAdSettings ads(scope(), json(R"({"defaultWatchCount": 2, "defaultRestartTime": 2.5,
        "roomAd": [{"name": "pier", "watchCount": 5, "restartTime": 10}, {"name": "attic"}]})"));
    EXPECT_EQ(ads.getWatchCount(), 2);
    // 2.5 minutes are cut to 2 and then multiplied by 60000. The other order would give 150000.
    EXPECT_EQ(ads.getRestartCount(), 120000);
    EXPECT_EQ(ads.getWatchCountById("pier"), 5);
    EXPECT_EQ(ads.getRestartCountById("pier"), 600000);
    // attic is listed without values and gets 0 views and five minutes, not the file's
    // defaultWatchCount and defaultRestartTime. Those serve places that are not listed at all,
    // such as cellar.
    EXPECT_EQ(ads.getWatchCountById("attic"), 0);
    EXPECT_EQ(ads.getRestartCountById("attic"), 300000);
    EXPECT_EQ(ads.getWatchCountById("cellar"), 2);
    EXPECT_EQ(ads.getRestartCountById("cellar"), 120000);
    // With no settings at all the default restart time is five minutes as well.
    EXPECT_EQ(RoomAdSettings(scope(), Value()).getRestartCount(), 300000);
}

TEST(AnomalyAsset, KindsByTypeWithTheirDefaults) {
    const AnomalyAssetList list(scope(), json(R"({"anomaly": [
        {"name": "plain", "type": ""}, {"name": "frost", "type": "frost"},
        {"name": "garguly", "type": "garguly", "itemForRemove": ["salt", "candle"]},
        {"name": "clouds", "type": "clouds", "animationURL": "anim/clouds"}, {"name": "flip", "type": "flip"},
        {"name": "race", "type": "race_time", "baseTime": 60}]})"));
    EXPECT_TRUE(isKind<AnomalyAsset>(*list.getAsset("plain")));
    // "flip" is an accepted type without a class of its own, so it shares the base class with the
    // empty type.
    EXPECT_TRUE(isKind<AnomalyAsset>(*list.getAsset("flip")));
    const auto frost = std::dynamic_pointer_cast<FrostAnomalyAsset>(list.getAsset("frost"));
    ASSERT_NE(frost, nullptr);
    // The frost entry has nothing but name and type, so these four values are defaults.
    EXPECT_EQ(frost->brushSize(), 30);
    EXPECT_EQ(frost->regenerationSpeed(), 5);
    EXPECT_EQ(frost->clipName(), "30");
    EXPECT_EQ(frost->mainTexture(), "");
    // Positions count from 0, which makes garguly, the third entry, number 2.
    const auto garguly = std::dynamic_pointer_cast<GargulyAnomalyAsset>(list.getAssetAt(2));
    EXPECT_EQ(garguly->itemInStackCount(), 1);
    EXPECT_EQ(garguly->itemForRemove(), Strings({"salt", "candle"}));
    EXPECT_EQ(std::dynamic_pointer_cast<CloudsAnomalyAsset>(list.getAsset("clouds"))->animationURL(),
              "anim/clouds");
    const auto race = std::dynamic_pointer_cast<RaceTimeAnomalyAsset>(list.getAsset("race"));
    EXPECT_EQ(race->baseTime(), 60);
    EXPECT_EQ(race->bonusTime(), 10);
    // A missing type is read as "undefined" and rejected, whereas the empty string written for
    // "plain" above is accepted.
    for (const auto& [entry, message] : std::vector<std::pair<std::string, std::string>>{
             {R"({"name": "x"})", "Value undefined not exists in AnomalyStack"},
             {R"({"name": "x", "type": "fog"})", "Value fog not exists in AnomalyStack"}})
        EXPECT_EQ(failureOf([&, entry = entry] {
                      AnomalyAssetList(scope(), json(R"({"anomaly": [)" + entry + "]}"));
                  }),
                  message)
            << entry;
}

TEST(CollectionAsset, ActivatorsAndRewardsFromOneEntryOrMany) {
    const CollectionAssetList list(scope("case_1"), json(R"({"collection": [
        {"name": "shells", "itemID": ["s1", "s2"], "activator": {"name": "net", "count": 2},
         "rewardID": [{"name": "soft", "count": 50}, {"name": "pearl"}], "collectionType": "story",
         "unlockQuest": "1.2", "rewardSoftMoney": 300},
        {"name": "coins"}]})"));
    const auto shells = list.getCollection("shells");
    EXPECT_EQ(shells->items(), Strings({"s1", "s2"}));
    // A lone activator object gives a list of one, just as the rewardID array gives a list of two.
    // A reward without a count, like pearl, counts as one piece.
    ASSERT_EQ(shells->activators().size(), 1u);
    EXPECT_EQ(shells->activators()[0]->id(), "net");
    EXPECT_EQ(shells->activators()[0]->count(), 2);
    ASSERT_EQ(shells->reward().size(), 2u);
    EXPECT_EQ(shells->reward()[1]->count(), 1);
    EXPECT_EQ(shells->collectionType(), "story");
    EXPECT_EQ(shells->rewardSoftMoney(), 300);
    EXPECT_EQ(shells->unlockQuest(), "1.2");
    // The text key is the collection's name with a suffix: shells looks under shells_collection.
    EXPECT_EQ(shells->valueToSearch(), "no key found collection_items/shells_collection/name");
    const auto coins = list.getCollection("coins");
    EXPECT_TRUE(coins->reward().empty());
    EXPECT_TRUE(coins->activators().empty());
    EXPECT_EQ(coins->rewardSoftMoney(), 100);
    EXPECT_EQ(coins->collectionType(), CollectionAsset::TYPE_OTHER);
    EXPECT_EQ(coins->unlockQuest(), "");
}

TEST(DecorAsset, LevelsWithAndWithoutAZeroLevel) {
    // sofa begins with an entry named "0" and lamp with "1"; both have three entries, so the
    // different numbering below comes from that first name.
    const DecorAssetList decor(scope(), json(R"({"decorItem": [
        {"name": "sofa", "upgrades": {"upgradelevel": [{"name": "0", "unlockLevel": 2}, {"name": "1", "price": 100},
                                                       {"name": "2", "upgradeTime": 0, "isDummy": true}]}},
        {"name": "lamp", "upgrades": {"upgradelevel": [{"name": "1", "upgradeTime": 1.5, "comfortCount": 4},
                                                       {"name": "2"}, {"name": "3"}]}}]})"));
    const auto sofa = decor.getDecor("sofa");
    EXPECT_TRUE(sofa->hasZeroLevel());
    EXPECT_EQ(sofa->firstUpgradeUnlock(), 2);
    // With a zero level three entries reach level 2; without one, as for lamp, three entries reach
    // level 3 and level 0 is null.
    EXPECT_EQ(sofa->getMaxUpgradeLevel(), 2);
    EXPECT_EQ(sofa->getUpgradeLevel(0)->id(), "0");
    EXPECT_EQ(sofa->getUpgradeLevel(2)->id(), "2");
    EXPECT_EQ(sofa->getUpgradeLevel(3), nullptr);
    // A written 0 does not mean an instant upgrade: it comes out as 300000 ms, five minutes.
    EXPECT_EQ(sofa->getUpgradeLevel(2)->upgradeTime(), 300000);
    EXPECT_TRUE(sofa->getUpgradeLevel(2)->isDummy());
    EXPECT_FALSE(sofa->getUpgradeLevel(2)->isNew());
    const auto lamp = decor.getDecor("lamp");
    EXPECT_FALSE(lamp->hasZeroLevel());
    EXPECT_EQ(lamp->getMaxUpgradeLevel(), 3);
    EXPECT_EQ(lamp->getUpgradeLevel(0), nullptr);
    // The fraction survives here, since the minutes are multiplied before they become whole: 1.5 *
    // 60000 = 90000. RoomAdSettings cuts first.
    EXPECT_EQ(lamp->getUpgradeLevel(1)->upgradeTime(), 90000);
    EXPECT_EQ(lamp->getUpgradeLevel(1)->comfortCount(), 4);
    EXPECT_EQ(lamp->getUpgradeLevel(1)->unlockLevel(), 1);
    EXPECT_EQ(lamp->getUpgradeLevel(4), nullptr);
    EXPECT_EQ(lamp->getLastUpgrade()->id(), "3");
}

TEST(DecorAsset, APieceWithoutUpgradeLevelsIsLeftOutWithALogLine) {
    std::vector<std::string> lines;
    // The sink must be set before the list is built, because the constructor writes the lines. It
    // holds a reference to `lines`.
    platform::core::Log::setSink(
        [&](platform::core::LogLevel, const std::string& line) { lines.push_back(line); });
    const DecorAssetList decor(scope(), json(R"({"decorItem": [{"name": "bare"}, {"name": "single",
        "upgrades": {"upgradelevel": {"name": "1"}}}, {"name": "chair", "upgrades": {"upgradelevel": [{"name": "1"}]}}]})"));
    // Reset before `lines` goes out of scope, or a later log call would write through a dangling
    // reference. For the same reason no ASSERT, which returns early, may stand between the two
    // setSink calls.
    platform::core::Log::setSink(nullptr);
    EXPECT_EQ(decor.size(), 1u);
    EXPECT_NE(decor.getDecor("chair"), nullptr);
    EXPECT_EQ(decor.getDecor("bare"), nullptr);
    // "single" does have a level, but as a lone object instead of an array, and that counts as no
    // levels here. A lone object is not accepted everywhere.
    EXPECT_EQ(decor.getDecor("single"), nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("decor bare has no upgrade levels"), std::string::npos) << lines[0];
}

TEST(ComfortLevelsList, LevelsByIdAndTheComfortThatReachesThem) {
    const ComfortLevelsList levels(scope(), json(R"({"comfortLevel": [
        {"name": "1", "comfortCount": 10, "coffeeTimer": 0.5}, {"name": "2", "comfortCount": 25, "coffeeEnergy": 150},
        {"name": "3", "comfortCount": 50}]})"));
    // The timer is in minutes: 0.5 gives 30000 ms, and a missing one gives five minutes.
    EXPECT_EQ(levels.getLevelAsset(1)->coffeeTimer(), 30000);
    EXPECT_EQ(levels.getLevelAsset(1)->coffeeEnergy(), 100);
    EXPECT_EQ(levels.getLevelAsset(2)->coffeeEnergy(), 150);
    EXPECT_EQ(levels.getLevelAsset(3)->coffeeTimer(), 300000);
    EXPECT_EQ(levels.getLevelAsset(0), nullptr);
    EXPECT_EQ(levels.getMaxLevel()->id(), "3");
    // comfortCount is the last value that still belongs to its level: 10 is level 1 and 11 already
    // level 2. Beyond the highest count of 50 the result stays at the last level, so 80 gives 3.
    for (const auto& [comfort, level] : std::vector<std::pair<int64_t, int32_t>>{
             {0, 1}, {10, 1}, {11, 2}, {25, 2}, {26, 3}, {50, 3}, {80, 3}})
        EXPECT_EQ(levels.levelForComfort(comfort), level) << comfort;
}
