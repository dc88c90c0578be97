#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/bank/BankAssetList.h"
#include "game/asset/common/buffs/BuffAssetList.h"
#include "game/asset/common/cases/CaseAssetList.h"
#include "game/asset/common/cases/QuestAssetList.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/cases/QuestTaskPuzzleAsset.h"
#include "game/asset/common/cases/QuestTaskResearchAsset.h"
#include "game/asset/common/cases/ShowMeHowStepAsset.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/events/GameEventsAssetList.h"
#include "game/asset/common/gameLocations/GameLocationAssetList.h"
#include "game/asset/common/gameLocations/TownAssetStorage.h"
#include "game/asset/common/interviews/CharacterAssetList.h"
#include "game/asset/common/interviews/InterviewAssetList.h"
#include "game/asset/common/interviews/ReplicAssetList.h"
#include "game/asset/common/interviews/SubtitlesAssetList.h"
#include "game/asset/common/interviews/SubtitlesItemAssetList.h"
#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/inventory/ItemUseType.h"
#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/asset/common/levels/UserLevelingAsset.h"
#include "game/asset/common/minigames/MinigameHexagonAssetList.h"
#include "game/asset/common/minigames/MinigamePairAssetList.h"
#include "game/asset/common/phoneDialogs/PhoneContactAssetList.h"
#include "game/asset/common/phoneDialogs/PhoneMessageAssetList.h"
#include "game/asset/common/playerRoom/ComfortLevelAsset.h"
#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/common/project/CaseProjectAssets.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/common/settings/PlayRoomScoreAsset.h"
#include "game/asset/common/settings/ProjectSettingsAsset.h"
#include "game/asset/common/sideQuests/DailyQuestAssetList.h"
#include "game/asset/common/sideQuests/RepeatedQuestAssetList.h"
#include "game/asset/common/sideQuests/SideQuestsAssetList.h"
#include "game/asset/common/snetchen/SnetchenAssetList.h"
#include "game/asset/common/specialOffer/SpecialOfferAssetList.h"
#include "game/asset/common/tutorials/CompletionStateAsset.h"
#include "game/asset/common/tutorials/CompletionStateAssetList.h"
#include "game/asset/common/tutorials/ConditionActionAsset.h"
#include "game/asset/common/tutorials/DialogStepAssetList.h"
#include "game/asset/common/tutorials/HighliteAsset.h"
#include "game/asset/common/tutorials/TutorialAssetList.h"
#include "game/asset/common/tutorials/TutorialStepAssetList.h"
#include "game/model/assets/text/OldTxtLibrary.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/interviews/EventParams.h"
#include "game/model/interviews/InterviewScene.h"
#include "game/model/powerUPs/PowerUPType.h"
#include "game/model/showmehow/ShowMeHowType.h"
#include "game/view/room/panels/SlotPowerUpView.h"
#include "game/view/windows/InfoWindowView.h"
#include "platform/core/Utf16.h"
#include "support/ContentDir.h"
#include "support/ProjectFolder.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

const fs::path CONTENT = testsupport::contentDir();

template <class T, class List>
std::vector<std::shared_ptr<T>> all(const List& list) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& record : list.list()) out.push_back(std::dynamic_pointer_cast<T>(record));
    return out;
}

// The demo game as the game reads it, through the asset loader, whose JSON requests
// merge each file's includes: the common file, then each case's file in the order of
// the cases, merged into the common item and collection lists.
struct DemoProject : ::testing::Test {
    static inline std::unique_ptr<testsupport::ProjectFolder> folder;
    static inline std::shared_ptr<CommonProjectAssets> common;
    static inline std::shared_ptr<TownAssetStorage> town;
    static inline std::map<std::string, std::shared_ptr<CaseProjectAssets>> cases;

    static void SetUpTestSuite() {
        folder = std::make_unique<testsupport::ProjectFolder>(CONTENT / "project");
        const auto payload = folder->load(ProjectFile::COMMON_FILE);
        common = std::make_shared<CommonProjectAssets>(folder->scope("common"), payload);
        town = std::make_shared<TownAssetStorage>(folder->scope("common"), payload);
        for (const auto& caseAsset : all<CaseAsset>(*common->caseAssetList())) {
            const std::string file = CaseProjectAssets::fileOf(*caseAsset);
            const auto casePayload = folder->load(file);
            cases[*caseAsset->id()] = std::make_shared<CaseProjectAssets>(folder->scope(*caseAsset->id()),
                                                                          *caseAsset, casePayload, file);
            common->mergeCase(*cases[*caseAsset->id()]);
        }
    }
    static void TearDownTestSuite() {
        cases.clear();
        town.reset();
        common.reset();
        folder.reset();
    }

    // Every quest of the game, story and side.
    static std::vector<std::shared_ptr<QuestAsset>> quests() {
        std::vector<std::shared_ptr<QuestAsset>> out;
        for (const auto& [id, c] : cases)
            for (const auto& q : all<QuestAsset>(*c->questAssetList())) out.push_back(q);
        for (const auto& q : all<QuestAsset>(*common->sideQuestsAssetList())) out.push_back(q);
        for (const auto& q : all<QuestAsset>(*common->repeatedQuestAssetList())) out.push_back(q);
        for (const auto& q : all<QuestAsset>(*common->dailyQuestAssetList())) out.push_back(q);
        return out;
    }
};

}  // namespace

TEST_F(DemoProject, HoldsTheCasesTownAndEveryTaskKind) {
    EXPECT_EQ(common->caseAssetList()->namesList(),
              (std::vector<std::optional<std::string>>{"case_1", "case_2"}));
    ASSERT_NE(town->firstTown(), nullptr);
    EXPECT_EQ(town->firstTown()->src(), "app:/common/map/no_alpha_map_town.zip");
    std::set<std::string> kinds;
    for (const auto& quest : quests())
        for (const auto& task : all<QuestTaskAsset>(*quest->tasks())) kinds.insert(task->type().name());
    EXPECT_EQ(kinds, (std::set<std::string>{"room", "anyroom", "mode", "puzzle", "puzzlePiece", "collection",
                                            "minigame", "research", "craft", "item", "anomaly", "snetchen",
                                            "repeated"}));
    const auto harbour = cases.at("case_1");
    EXPECT_EQ(harbour->questAssetList()->getQuest("1.2")->unlockAfterId(), "1.1");
    // The harbour's characters and dialogs come from its included file.
    EXPECT_NE(harbour->characterAssetList()->getCharacterAsset("keeper_mira"), nullptr);
    EXPECT_EQ(harbour->interviewAssetList()->size(), 2u);
    EXPECT_EQ(harbour->gameLocationAssetList()->getGameLocation("harbour_lab")->character(), "keeper_mira");
    EXPECT_NE(common->sideQuestsAssetList()->getSideQuest("cq_vera_tea"), nullptr);
    EXPECT_EQ(common->dailyQuestAssetList()->size(), 3u);
}

// A laboratory task is done by taking a research of its blueprint in its laboratory: the
// blueprint must be one of that laboratory, and the quests before the task's own must pay
// the blueprint and every ingredient the case's researches use up (coins and crystals
// come from play), or the story stops at that quest.
TEST_F(DemoProject, TheStorysLaboratoryTasksNameBlueprintsTheEarlierQuestsPayFor) {
    const auto inventory = common->inventoryAsset();
    for (const auto& [caseId, project] : cases) {
        std::map<std::string, int32_t> paid;
        std::map<std::string, int32_t> used;
        for (const auto& quest : all<QuestAsset>(*project->questAssetList())) {
            for (const auto& task : all<QuestTaskAsset>(*quest->tasks())) {
                const auto research = std::dynamic_pointer_cast<QuestTaskResearchAsset>(task);
                if (!research) continue;
                const std::string where =
                    caseId + " " + quest->id().value_or("") + " " + task->id().value_or("");
                ASSERT_TRUE(research->target()) << where;
                const auto blueprint = std::dynamic_pointer_cast<CraftBlueprintItemAsset>(
                    inventory->getItemAsset(*research->target()));
                ASSERT_NE(blueprint, nullptr) << where << ": " << *research->target() << " is no blueprint";
                EXPECT_EQ(blueprint->requirementLocation(), research->roomID()) << where;
                EXPECT_GE(paid[*research->target()], 1) << where << ": no earlier quest pays the blueprint";
                for (const auto& need : blueprint->requirementItemAssetList()->getListAssetItemWithCount())
                    if (need->id() != "soft" && need->id() != "hard") used[*need->id()] += need->count();
            }
            for (const auto& reward : quest->questRewards()) paid[reward.name] += reward.count;
        }
        for (const auto& [item, count] : used)
            EXPECT_GE(paid[item], count)
                << caseId << ": the researches use more " << item << " than the quests pay";
    }
}

// A lesson that waits for a power-up points at the room's power-up slots, which answer to
// their control's window name and their kind ("..._control_power_up#bomb"); a target no
// slot answers to leaves the lesson pointing at nothing over the room. The lesson ends when
// the power-up it points at is used: a lesson on any other than the laser that waited for
// "powerup" would stay over every room.
TEST_F(DemoProject, APowerUpLessonPointsAtARoomsPowerUpSlotAndEndsWhenItIsUsed) {
    const std::string slot =
        UIControlView::windowNameFor(SlotPowerUpView::SOURCE, SlotPowerUpView::ITEM) + "#";
    const std::set<std::string> slots = {slot + "laser", slot + "bomb", slot + "overTime",
                                         slot + "flashLight"};
    int lessons = 0;
    for (const auto& tutorial : all<TutorialAsset>(*common->tutorialAssetList()))
        for (const auto& step : all<TutorialStepAsset>(*tutorial->tutorialSteps()))
            for (const auto& state : all<CompletionStateAsset>(*step->completionSteps())) {
                const auto action = std::dynamic_pointer_cast<ConditionActionAsset>(state->conditionAsset());
                if (!action || !state->higliteAsset()) continue;
                const std::string condition = action->id().value_or("");
                const auto& targets = state->higliteAsset()->items();
                const bool onSlots = std::any_of(targets.begin(), targets.end(),
                                                 [&](const std::string& id) { return slots.count(id) > 0; });
                if (condition != "powerup" && !onSlots) continue;
                ++lessons;
                for (const auto& target : targets)
                    EXPECT_TRUE(slots.count(target))
                        << *tutorial->id() << ": " << target << " is no power-up slot";
                // Of the power-ups only the laser tells of its use; any other ends by a tap on
                // its slot, which the condition must name.
                if (condition == "powerup")
                    EXPECT_EQ(targets, std::vector<std::string>{slot + "laser"})
                        << *tutorial->id() << ": only a laser's use ends it";
                else
                    EXPECT_TRUE(std::find(targets.begin(), targets.end(), condition) != targets.end())
                        << *tutorial->id() << ": a tap on " << condition
                        << " ends it, which it does not point at";
            }
    EXPECT_GE(lessons, 1);
}

// Every task of the demo's quests names its guidance, of the kind its task kind asks for.
TEST_F(DemoProject, EveryTaskNamesTheGuidanceOfItsKind) {
    const std::map<std::string, std::string> guidance = {
        {"room", "location"},           {"anyroom", "location"},  {"mode", "location"},
        {"item", "location"},           {"anomaly", "location"},  {"minigame", "location"},
        {"repeated", "location"},       {"craft", "research"},    {"research", "research"},
        {"collection", "collection"},   {"snetchen", "snetchen"}, {"puzzle", "puzzle"},
        {"puzzlePiece", "puzzle_piece"}};
    for (const auto& quest : quests())
        for (const auto& task : all<QuestTaskAsset>(*quest->tasks())) {
            const std::string where = quest->id().value_or("") + " " + task->id().value_or("");
            const auto& step = task->showMeHowStepAsset();
            ASSERT_NE(step, nullptr) << where;
            EXPECT_EQ(step->type().name(), guidance.at(task->type().name())) << where;
        }
}

TEST_F(DemoProject, ItemsOfEveryKindMergedWithTheCases) {
    std::set<std::string> types;
    for (const auto& item : all<InventoryItemAsset>(*common->inventoryAsset()->inventoryItemList()))
        types.insert(item->type());
    for (const char* type :
         {"pack", "chest", "puzzle", "puzzle_piece", "research", "blueprint", "powerUP", "none"})
        EXPECT_TRUE(types.count(type)) << type;
    const auto powerUps = common->inventoryAsset()->getItemAssetsByType("powerUP");
    ASSERT_EQ(powerUps.size(), 4u);
    EXPECT_NE(std::dynamic_pointer_cast<BombPowerUpAsset>(common->inventoryAsset()->getItemAsset("bomb")),
              nullptr);
    EXPECT_EQ(&std::dynamic_pointer_cast<PowerUPAsset>(common->inventoryAsset()->getItemAsset("overTime"))
                   ->powerUPType(),
              &PowerUPType::OVER_TIME);
    const auto lens = std::dynamic_pointer_cast<CraftBlueprintItemAsset>(
        common->inventoryAsset()->getItemAsset("bp_telescope_lens"));
    EXPECT_EQ(lens->durationConverted(), "00:01:30");
    // Case items reach the merged list; a category names them only as bare records.
    EXPECT_NE(common->inventoryAsset()->getItemAsset("shell_1"), nullptr);
    EXPECT_NE(common->inventoryAsset()->getItemAsset("star_chart_3"), nullptr);
    const auto energy = common->inventoryAsset()->inventoryCategoryList()->getCategory("energy");
    EXPECT_EQ(energy->items().front(), common->inventoryAsset()->getItemAsset("coffee"));
    EXPECT_EQ(common->collectionAsset()->size(), 5u);
    EXPECT_EQ(common->collectionAsset()->getCollection("coll_taro")->items().size(), 5u);
    EXPECT_EQ(common->collectionAsset()->getCollection("ship_relics")->collectionType(), "artefact");
    EXPECT_EQ(common->collectionAsset()->getCollection("harbour_shells")->collectionType(), "story");
    // An activator must stay in the inventory until the hand-in: an "auto" item is used
    // the moment it is added, so buying one would never satisfy the collection.
    for (const auto& collection : all<CollectionAsset>(*common->collectionAsset()))
        for (const auto& activator : collection->activators()) {
            const auto item = common->inventoryAsset()->getItemAsset(*activator->id());
            ASSERT_NE(item, nullptr) << *collection->id() << " " << *activator->id();
            EXPECT_NE(&item->useType(), &ItemUseType::AUTO) << *collection->id() << " " << *activator->id();
        }
}

TEST_F(DemoProject, SellsTheSixteenStoreProducts) {
    std::set<std::string> skus;
    for (const auto& pack : all<BankAsset>(*common->bankAssetList()))
        if (pack->isMarketItem()) skus.insert(*pack->sku());
    for (const auto& offer : all<SpecialOfferAsset>(*common->specialOfferAssetList()))
        skus.insert(*offer->sku());
    std::set<std::string> expected = {"ru.orvanta.quennet.specialoffer"};
    for (int i = 1; i <= 6; ++i) expected.insert("ru.orvanta.quennet.gold" + std::to_string(i));
    for (int i = 1; i <= 9; ++i) expected.insert("ru.orvanta.quennet.specialoffer" + std::to_string(i));
    EXPECT_EQ(skus, expected);
    EXPECT_TRUE(std::isnan(common->bankAssetList()->getBankAsset("gold1")->price()));
    EXPECT_EQ(common->bankAssetList()->getBankAsset("soft1")->price(), 10);
    EXPECT_EQ(common->specialOfferAssetList()->getSpecialOfferAsset("offer_finale")->showAfterPurchase(),
              86400000);
    EXPECT_EQ(common->buffAssetList()->size(), 24u);
}

// Puzzles are numbered from 1 without gaps and the pieces of puzzle n are pp_n_k in board
// order, each aiming at its puzzle; every item whose buff gives a piece names a puzzle.
TEST_F(DemoProject, PuzzlesAreNumberedAndTheirPiecesFollowTheNumbers) {
    const auto& inventory = *common->inventoryAsset();
    const auto puzzles = inventory.getItemAssetsByType("puzzle");
    ASSERT_EQ(puzzles.size(), 2u);
    for (size_t n = 1; n <= puzzles.size(); ++n) {
        const auto puzzle = std::dynamic_pointer_cast<PuzzleItemAsset>(puzzles[n - 1]);
        ASSERT_NE(puzzle, nullptr);
        const std::string number = std::to_string(n);
        EXPECT_EQ(puzzle->id(), "puzzle_" + number);
        ASSERT_FALSE(puzzle->pieces().empty());
        for (size_t k = 1; k <= puzzle->pieces().size(); ++k) {
            const std::string id = "pp_" + number + "_" + std::to_string(k);
            EXPECT_EQ(puzzle->pieces()[k - 1], id);
            const auto piece = std::dynamic_pointer_cast<PuzzlePieceItemAsset>(inventory.getItemAsset(id));
            ASSERT_NE(piece, nullptr) << id;
            EXPECT_EQ(piece->target(), puzzle->id()) << id;
        }
        EXPECT_NE(std::find(puzzle->pieces().begin(), puzzle->pieces().end(), puzzle->locked_piece()),
                  puzzle->pieces().end());
    }
    const auto harbour = std::dynamic_pointer_cast<PuzzleItemAsset>(puzzles[0]);
    EXPECT_EQ(harbour->startCase(), "case_1");
    EXPECT_EQ(harbour->locked_piece(), "pp_1_6");
    EXPECT_EQ(harbour->assetUrl(), "puzzles/harbour_view.zip");
    int pieceGivers = 0;
    for (const auto& item : all<InventoryItemAsset>(*inventory.inventoryItemList()))
        for (const std::string& name : item->buffs()) {
            const auto buff = common->buffAssetList()->getBuffAsset(name);
            if (!buff || buff->type() != "get_puzzle_piece") continue;
            ++pieceGivers;
            EXPECT_NE(inventory.getItemAsset(name), nullptr) << item->id().value_or("") << " names no puzzle";
        }
    EXPECT_EQ(pieceGivers, 1) << "the chart fragment";
    EXPECT_EQ(&inventory.getItemAsset("chart_fragment")->useType(), &ItemUseType::AUTO);
}

// Every piece of a puzzle must come to a player who plays the story: a quest's reward or a
// drop that names it (a room's, a chest's, a stall's). The locked piece is never sold, so
// it too must be found that way. A piece only a random giver (the chart fragment) can
// bring is luck, not a way to finish the puzzle: a puzzle may leave one piece to luck at
// most, and never its locked piece (a random giver skips it).
TEST_F(DemoProject, EveryPuzzlePieceCanBeHadInPlay) {
    std::set<std::string> named;
    for (const auto& quest : quests())
        for (const auto& reward : quest->questRewards()) named.insert(reward.name);
    const std::regex dropList(R"re("dropItem"\s*:\s*\[([^\]]*)\])re");
    const std::regex dropName(R"re("name"\s*:\s*"([^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(CONTENT / "project")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (std::sregex_iterator list(text.begin(), text.end(), dropList), end; list != end; ++list) {
            const std::string body = (*list)[1];
            for (std::sregex_iterator name(body.begin(), body.end(), dropName); name != end; ++name)
                named.insert((*name)[1]);
        }
    }
    const auto& inventory = *common->inventoryAsset();
    for (const auto& record : inventory.getItemAssetsByType("puzzle")) {
        const auto puzzle = std::dynamic_pointer_cast<PuzzleItemAsset>(record);
        ASSERT_NE(puzzle, nullptr);
        std::vector<std::string> luck;
        for (const auto& piece : puzzle->pieces())
            if (!named.count(piece)) luck.push_back(piece);
        EXPECT_TRUE(named.count(puzzle->locked_piece()))
            << *puzzle->id() << ": its locked piece drops nowhere";
        EXPECT_LE(luck.size(), 1u) << *puzzle->id() << ": " << luck.size()
                                   << " pieces come from no reward or drop, the first " << luck.front();
    }
}

// A quest that asks for a puzzle assembled can only be done once the puzzle's locked piece
// (never sold, never handed out at random) has come: with an earlier quest's reward, or as a
// drop of a room that the case has opened by the time the quest runs. A locked piece that
// drops only in a room the quest's own completion opens stops the story at that quest.
TEST_F(DemoProject, AQuestsPuzzleHasItsLockedPieceWithinReachWhileTheQuestRuns) {
    const auto inventory = common->inventoryAsset();
    std::set<std::string> rewarded;
    int asked = 0;
    for (const auto& caseAsset : all<CaseAsset>(*common->caseAssetList())) {
        const auto& project = cases.at(*caseAsset->id());
        const auto questList = all<QuestAsset>(*project->questAssetList());
        std::map<std::string, size_t> order;
        for (size_t i = 0; i < questList.size(); ++i) order[questList[i]->id().value_or("")] = i;
        // Whether the location is open while the quest at `at` runs.
        const auto openAt = [&](const GameLocationAsset& location, size_t at) {
            const EventParams& when = location.eventParams();
            if (&when.event() == &EventType::NONE) return true;
            if (&when.event() != &EventType::QUEST || !when.targetID() || !order.count(*when.targetID()))
                return false;
            const size_t opener = order.at(*when.targetID());
            return &when.status() == &EventStatus::STARTED ? opener <= at : opener < at;
        };
        for (size_t at = 0; at < questList.size(); ++at) {
            const auto& quest = questList[at];
            for (const auto& task : all<QuestTaskAsset>(*quest->tasks())) {
                const auto wanted = std::dynamic_pointer_cast<QuestTaskPuzzleAsset>(task);
                if (!wanted) continue;
                ++asked;
                const auto puzzle =
                    std::dynamic_pointer_cast<PuzzleItemAsset>(inventory->getItemAsset(wanted->puzzleID()));
                ASSERT_NE(puzzle, nullptr) << wanted->puzzleID();
                const std::string& locked = puzzle->locked_piece();
                if (locked.empty() || rewarded.count(locked)) continue;
                bool drops = false;
                for (const auto& location : all<GameLocationAsset>(*project->gameLocationAssetList())) {
                    if (!openAt(*location, at)) continue;
                    for (const auto& name : location->roomProfilesList())
                        if (const auto room = project->roomAssetStorage()->getRoom(name))
                            for (const auto& entry : room->roomRewards()->getAllItemWithChance())
                                drops = drops || entry->id() == locked;
                }
                EXPECT_TRUE(drops)
                    << *caseAsset->id() << " " << quest->id().value_or("") << ": " << locked
                    << ", the locked piece of " << wanted->puzzleID()
                    << ", comes with no earlier quest and drops in no room open while the quest runs";
            }
            for (const auto& reward : quest->questRewards()) rewarded.insert(reward.name);
        }
    }
    EXPECT_GT(asked, 0) << "no quest asks for a puzzle";
}

// A case starts its first quest as it opens, before its map is built: no map hears the
// opening of a location that the quest's start opens, so no location-unlocked window
// comes for it, and an unlock reward there would never reach the player.
TEST_F(DemoProject, ALocationOpenedAsItsCaseStartsHasNoUnlockReward) {
    int opened = 0;
    for (const auto& caseAsset : all<CaseAsset>(*common->caseAssetList())) {
        const auto& project = cases.at(*caseAsset->id());
        const auto questList = all<QuestAsset>(*project->questAssetList());
        ASSERT_FALSE(questList.empty()) << *caseAsset->id();
        const std::string first = questList.front()->id().value_or("");
        for (const auto& location : all<GameLocationAsset>(*project->gameLocationAssetList())) {
            const EventParams& when = location->eventParams();
            if (&when.event() != &EventType::QUEST || &when.status() != &EventStatus::STARTED ||
                when.targetID().value_or("") != first)
                continue;
            ++opened;
            EXPECT_TRUE(location->unlockReward().empty())
                << *caseAsset->id() << " " << location->id().value_or("")
                << " opens as the case starts, with an unlock reward no window gives";
        }
    }
    EXPECT_GT(opened, 0) << "no location opens as its case starts";
}

TEST_F(DemoProject, RoomsAnomaliesDecorAndSettings) {
    const auto pier = cases.at("case_1")->roomAssetStorage()->getRoom("pier");
    EXPECT_EQ(pier->roomSkillLevels()->getSkillLevel(2)->gameMode()->getGameMode("mixed_words")->weight(),
              40);
    EXPECT_EQ(common->roomSkillLevelAssetList()->getSkillLevel(5)->numItemsForSearch(), 10);
    std::set<std::string> anomalyKinds;
    for (const auto& anomaly : all<AnomalyAsset>(*common->anomalyAssetList()))
        anomalyKinds.insert(*anomaly->type());
    EXPECT_EQ(anomalyKinds, (std::set<std::string>{"garguly", "clouds", "flip", "frost", "race_time"}));
    EXPECT_EQ(common->decorAssetList()->getDecor("sofa")->getMaxUpgradeLevel(), 2);
    EXPECT_EQ(common->decorAssetList()->getDecor("lamp")->getMaxUpgradeLevel(), 3);
    // Full comfort is what the pieces give at their last levels, so it can be reached.
    int32_t fullComfort = 0;
    for (const auto& decor : all<DecorAsset>(*common->decorAssetList()))
        fullComfort += decor->getLastUpgrade()->comfortCount();
    EXPECT_EQ(common->comfortLevelsList()->getMaxLevel()->comfortCount(), 70);
    EXPECT_EQ(fullComfort, 70);
    EXPECT_NE(common->minigamePairAssetList()->getMinigamePairAsset("pair"), nullptr);
    EXPECT_NE(common->minigameHexagonAssetList()->getMinigameHexagonAsset("hexagon"), nullptr);
    EXPECT_EQ(common->playRoomScoreAsset()->timePunishment(4), 15);
    EXPECT_EQ(common->projectSettingsAsset()->showRateUsAfter(), "1.3");
    EXPECT_EQ(common->userLevelingAsset()->getExperienceForLevel(9), 800);
    EXPECT_EQ(common->gameEventsAssetList()->getGameEvent("lantern_festival")->maxScore(), 500);
}

// Every text key that the records name is in every language's files.
TEST_F(DemoProject, EveryLanguageCarriesEveryKeyTheRecordsName) {
    std::set<std::string> keys;
    for (const auto& item : all<InventoryItemAsset>(*common->inventoryAsset()->inventoryItemList())) {
        keys.insert("items/" + *item->id() + "/name");
        keys.insert("items/" + *item->id() + "/description");
    }
    for (const auto& category :
         all<InventoryCategoryAsset>(*common->inventoryAsset()->inventoryCategoryList()))
        keys.insert(*category->displayName());
    for (const auto& buff : all<BuffAsset>(*common->buffAssetList()))
        if (buff->description() != "none") keys.insert(buff->description());
    for (const auto& caseAsset : all<CaseAsset>(*common->caseAssetList()))
        for (const char* suffix :
             {"title", "start_description", "end_description", "start_article_head", "end_article_head",
              "start_article_text", "start_article_text2", "end_article_text", "end_article_text2"})
            keys.insert("cases/" + *caseAsset->src() + "/" + suffix);
    for (const auto& collection : all<CollectionAsset>(*common->collectionAsset()))
        keys.insert("collection_items/" + *collection->id() + "_collection/name");
    std::vector<std::shared_ptr<InterviewAssetList>> interviews = {common->interviewAssetList()};
    for (const auto& [id, c] : cases) {
        interviews.push_back(c->interviewAssetList());
        for (const auto& character : all<CharacterAsset>(*c->characterAssetList()))
            keys.insert("characters/" + *character->id() + "/name");
    }
    for (const auto& list : interviews)
        for (const auto& interview : all<InterviewAsset>(*list))
            for (const auto& line : all<ReplicAsset>(*interview->replics()))
                keys.insert("dialogs/" + *interview->id() + "/" + *line->message());
    for (const auto& contact : all<PhoneContactAsset>(*common->phoneContactAssetList())) {
        const std::string prefix = "smartphone_dialogs/" + *contact->id() + "/";
        keys.insert(prefix + "name");
        keys.insert(prefix + "description");
        for (const auto& message : all<PhoneMessageAsset>(*contact->messages())) {
            keys.insert(prefix + *message->id());
            for (const auto& answer : message->answers()) keys.insert(prefix + *answer->id());
        }
    }
    for (const auto& tutorial : all<TutorialAsset>(*common->tutorialAssetList()))
        for (const auto& step : all<TutorialStepAsset>(*tutorial->tutorialSteps())) {
            if (!step->hintMessage().empty())
                keys.insert("tutor_dialogs/" + *tutorial->id() + "/" + step->hintMessage());
            for (const auto& line : all<DialogStepAsset>(*step->tutorDialogs()))
                keys.insert("tutor_dialogs/" + line->field() + "/" + line->message());
        }
    for (const auto& track : all<SubtitlesAsset>(*common->subtitlesAssetList()))
        for (const auto& line : all<SubtitlesItemAsset>(*track->subtitles()))
            keys.insert("subtitles/" + *track->id() + "/" + *line->message());
    for (const auto& point : all<SnetchenAsset>(*common->snetchenAssetList()))
        keys.insert("characters/" + *point->char_() + "/name");
    // The info window's messages of the kinds the game opens it with; "" is the item's own.
    for (const char* kind :
         {"claim_added", "limit", "limit_message", "not_found_item", "purchase_done", "anomaly_locked"})
        keys.insert(InfoWindowView::textKey("", kind));
    for (const auto& decor : all<DecorAsset>(*common->decorAssetList()))
        for (const auto& level : decor->upgrages())
            keys.insert("decor/" + *decor->id() + "/level_" + *level->id());
    // The restart windows: after an account is connected, and when the first case's end
    // needs the packs a first start left for later.
    for (const char* window : {"confirm_restart", "need_deferred_assets"})
        for (const char* part : {"title", "message"})
            keys.insert(std::string("confirw_window/") + window + "/" + part);

    for (const char* language : {"ru", "en", "fr", "de"}) {
        std::set<std::string> present;
        for (const auto& entry : fs::directory_iterator(CONTENT / "localization" / language)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            OldTxtLibrary::getResult(
                text, [&](const std::string& section, const std::string& container, const std::string& key,
                          const std::string&) { present.insert(section + "/" + container + "/" + key); });
        }
        std::string missing;
        for (const auto& key : keys)
            if (!present.count(key)) missing += "\n  " + key;
        EXPECT_TRUE(missing.empty()) << language << " lacks:" << missing;
    }
}

// The harbour's arrival is queued when its first quest is claimed (so a first start
// reaches the map directly), and its second line is long enough to be cut, at its one
// ".", in every language.
TEST_F(DemoProject, TheArrivalComesAfterTheFirstClaimWithALineCutInTwo) {
    const auto arrival = cases.at("case_1")->interviewAssetList()->getInterviewAsset("harbour_arrival");
    ASSERT_NE(arrival, nullptr);
    EXPECT_EQ(&arrival->eventParams().event(), &EventType::QUEST);
    EXPECT_EQ(&arrival->eventParams().status(), &EventStatus::COMPLETED);
    EXPECT_EQ(arrival->eventParams().targetID(), "1.1");
    for (const char* language : {"ru", "en", "fr", "de"}) {
        SCOPED_TRACE(language);
        std::string line;
        for (const auto& entry : fs::directory_iterator(CONTENT / "localization" / language)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            OldTxtLibrary::getResult(text, [&](const std::string& section, const std::string& container,
                                               const std::string& key, const std::string& value) {
                if (section == "dialogs" && container == "harbour_arrival" && key == "r2") line = value;
            });
        }
        EXPECT_GT(platform::core::Utf16::length(line), InterviewScene::MAX_PIECE);
        const std::vector<std::string> pieces = InterviewScene::split(line);
        ASSERT_EQ(pieces.size(), 2u) << line;
        EXPECT_EQ(platform::core::Utf16::length(pieces[0]), InterviewScene::LEAD.size() + 100);
        EXPECT_EQ(pieces[0].back(), '.');
    }
}

// Every character a case names has a figure the content tools draw: an application pack
// ("app:/…") from content/ui, a relative one from the case's storage packs.
TEST_F(DemoProject, EveryCharacterHasADrawnPack) {
    for (const auto& [id, c] : cases)
        for (const auto& character : all<CharacterAsset>(*c->characterAssetList())) {
            ASSERT_TRUE(character->src().has_value()) << *character->id();
            std::string source = *character->src();
            const std::string app = "app:/";
            const fs::path description = source.rfind(app, 0) == 0
                                             ? CONTENT / "ui" / source.substr(app.size())
                                             : CONTENT / "ui" / "storage" / source;
            EXPECT_TRUE(fs::exists(fs::path(description).replace_extension(".json")))
                << id << ": " << *character->id() << " has no pack description for " << source;
        }
}

// An interview's backdrop is a drawn pack of the interviews' folder: one that is not
// there leaves the interview on black and reports a load error.
TEST_F(DemoProject, EveryInterviewsBackdropHasADrawnPack) {
    std::vector<std::shared_ptr<InterviewAssetList>> interviews = {common->interviewAssetList()};
    for (const auto& [id, c] : cases) interviews.push_back(c->interviewAssetList());
    int backdrops = 0;
    for (const auto& list : interviews)
        for (const auto& interview : all<InterviewAsset>(*list)) {
            const auto& background = interview->background();
            if (!background || background->empty()) continue;
            ++backdrops;
            const fs::path description =
                fs::path(CONTENT / "animations" / "storage" / *background).replace_extension(".json");
            EXPECT_TRUE(fs::exists(description)) << *interview->id() << ": no " << description;
        }
    EXPECT_GT(backdrops, 3);
}
