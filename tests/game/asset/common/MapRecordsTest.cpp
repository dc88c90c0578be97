/*
 * Builds game locations, towns and exchange points from JSON text and checks what the records
 * answer, above all for attributes left out. The text goes through json() into a list constructed
 * with scope(), records are fetched from that list by key, and failureOf() yields the message of a
 * construction that fails. Locations take a longer path: locations() first builds a case list to
 * obtain the location they hang under. EventType and EventStatus values are compared by address,
 * so a getter must refer to the shared object, not to an equal copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/AssetItemWithCount.h"
#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/InteractItemAssetList.h"
#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/cases/CaseAssetList.h"
#include "game/asset/common/gameLocations/GameLocationAssetList.h"
#include "game/asset/common/gameLocations/TownAssetStorage.h"
#include "game/asset/common/snetchen/SnetchenAssetList.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"

using namespace game;
using namespace recordtest;
using Strings = std::vector<std::string>;

namespace {

// roomProfile comes as an array and as a plain string, the key as `name` and as `id`, and onEvent
// complete, absent and with a type alone.
const char* const CASE_FILE = R"({"gameLocation": [
    {"name": "pier", "roomProfile": ["pier_words", "pier_night"],
     "rewardItem": [{"itemID": "lamp", "count": 2}, {"itemID": "coin"}],
     "onEvent": {"type": "QuestCompleted", "status": "completed", "value": "1.2:t3"}},
    {"id": "lab", "roomProfile": "lab_room", "character": "marta"},
    {"name": "attic", "onEvent": {"type": "quest"}}]})";

// The case list is a local that ends with the call, while the returned list lives on. getCase() is
// dereferenced unchecked, which holds because it asks for the name written in the JSON here.
std::shared_ptr<GameLocationAssetList> locations(const std::string& caseFile = CASE_FILE) {
    const CaseAssetList cases(scope(), json(R"({"case": {"name": "case_1", "src": "harbour"}})"));
    return std::make_shared<GameLocationAssetList>(scope("case_1"), json(caseFile),
                                                   cases.getCase("case_1")->location());
}

// kiosk is filled in, stall has a lone object and an event with just a status, and cart has
// nothing but its name, so it shows the bare defaults.
const char* const COMMON = R"({"snetchen": [
    {"name": "kiosk", "src": "map/kiosk.zip", "char": "vendor",
     "interactItem": [{"name": "snetchen_soft_currency", "count": 50}, {"name": "gem", "count": 3}],
     "dropItem": [{"name": "lamp", "chance": 30}, {"name": "vase", "weight": 2}],
     "onEvent": {"type": "quest", "status": "completed", "value": "2.3"}},
    {"name": "stall", "interactItem": {"name": "gem"}, "onEvent": {"status": "completed"}},
    {"name": "cart"}]})";

}  // namespace

TEST(LocationRecords, RoomsRewardsAndLaboratories) {
    const auto list = locations();
    const auto pier = list->getGameLocation("pier");
    ASSERT_NE(pier, nullptr);
    EXPECT_EQ(texts(pier->location()), (Strings{"case_1", "pier"}));  // the key of its progress record
    EXPECT_EQ(pier->roomProfilesList(), (Strings{"pier_words", "pier_night"}));
    ASSERT_EQ(pier->unlockReward().size(), 2u);
    EXPECT_EQ(pier->unlockReward()[0]->itemId(), "lamp");
    EXPECT_EQ(pier->unlockReward()[0]->count(), 2);
    EXPECT_EQ(pier->unlockReward()[1]->count(), 0);  // a reward without a count gives none
    EXPECT_EQ(pier->character(), std::nullopt);      // a hidden-object location

    const auto lab = list->getGameLocation("lab");
    EXPECT_EQ(lab->character(), "marta");  // the character's laboratory
    // A plain string reads as a list of one.
    EXPECT_EQ(lab->roomProfilesList(), (Strings{"lab_room"}));
    EXPECT_TRUE(lab->unlockReward().empty());
    EXPECT_EQ(list->getGameLocation("cellar"), nullptr);
}

TEST(LocationRecords, UnlockTrigger) {
    const auto list = locations();
    // The reference reaches into a record to which the test keeps no pointer, so it relies on
    // `list` staying in scope and holding that record.
    const auto& pier = list->getGameLocation("pier")->eventParams();
    EXPECT_EQ(&pier.event(), &EventType::QUEST_COMPLETED);
    EXPECT_EQ(&pier.status(), &EventStatus::COMPLETED);
    // The value is split at the colon and not at the dot: "1.2:t3" gives "1.2" and "t3".
    EXPECT_EQ(pier.location(), (Strings{"1.2", "t3"}));

    // Without `onEvent` no event unlocks the location: no type and no ids.
    const auto& lab = list->getGameLocation("lab")->eventParams();
    EXPECT_EQ(&lab.event(), &EventType::NONE);
    EXPECT_EQ(&lab.status(), &EventStatus::COMPLETED);
    EXPECT_EQ(lab.targetID(), std::nullopt);
    EXPECT_TRUE(lab.location().empty());
    // A trigger without a value has no ids either.
    const auto& attic = list->getGameLocation("attic")->eventParams();
    EXPECT_EQ(&attic.event(), &EventType::QUEST);
    EXPECT_TRUE(attic.location().empty());

    // The second row has no type, so what fails there is the status. The third shows that `name`
    // and `id` feed the same key: x under one collides with x under the other.
    const struct {
        const char* file;
        const char* failure;
    } faults[] = {
        {R"({"gameLocation": {"name": "x", "onEvent": {"type": "unlock"}}})",
         "Value unlock not exists in EventType"},
        {R"({"gameLocation": {"name": "x", "onEvent": {"status": "open"}}})",
         "Value open not exists in EventStatus"},
        {R"({"gameLocation": [{"name": "x"}, {"id": "x"}]})",
         "AssetStorage [AssetStorage gameLocation] already contains item x"},
    };
    for (const auto& c : faults) EXPECT_EQ(failureOf([&] { locations(c.file); }), c.failure) << c.file;
}

TEST(TownRecords, TheMapUsesTheFirstTown) {
    const TownAssetStorage towns(scope(), json(R"({"town": [
        {"name": "old_town", "src": "map/graph.zip", "animation_src": "map/top.zip"}, {"name": "port"}]})"));
    ASSERT_NE(towns.firstTown(), nullptr);
    EXPECT_EQ(towns.firstTown()->id(), "old_town");
    EXPECT_EQ(towns.firstTown()->src(), "map/graph.zip");
    EXPECT_EQ(towns.firstTown()->animationSrc(), "map/top.zip");
    EXPECT_EQ(towns.getTown("port")->src(), std::nullopt);
    EXPECT_EQ(towns.getTown("harbour"), nullptr);

    const TownAssetStorage none(scope(), json(R"({"town": []})"));
    EXPECT_EQ(none.firstTown(), nullptr);
}

TEST(ExchangePointRecords, ItemsCharacterAndTrigger) {
    SnetchenAssetList points(scope(), json(COMMON));
    const auto kiosk = points.getSnetchen("kiosk");
    ASSERT_NE(kiosk, nullptr);
    EXPECT_EQ(kiosk->src(), "map/kiosk.zip");
    EXPECT_EQ(kiosk->char_(), "vendor");
    // Only the first of several things to give is used.
    ASSERT_NE(kiosk->interactItem(), nullptr);
    EXPECT_EQ(kiosk->interactItem()->id(), SnetchenAsset::SOFT_CURRENCY);
    EXPECT_EQ(kiosk->interactItem()->count(), 50);
    EXPECT_EQ(kiosk->interactItems()->size(), 2u);
    // dropItem entries are sorted by attribute: lamp has a chance and vase a weight, so one lands
    // in each list.
    EXPECT_EQ(kiosk->lootItems()->getAllItemWithChance().size(), 1u);
    EXPECT_EQ(kiosk->lootItems()->getAllItemWithWeight().size(), 1u);
    EXPECT_EQ(&kiosk->eventParams().status(), &EventStatus::COMPLETED);
    EXPECT_EQ(kiosk->eventParams().location(), (Strings{"2.3"}));

    const struct {
        const char* id;
        // A reference, because the loop compares addresses; a copy held in the row would have an
        // address of its own and the check would fail.
        const EventStatus& status;
    } defaults[] = {
        // Without a value the point waits for the first quest of case 1 (type "quest").
        {"stall", EventStatus::COMPLETED},
        {"cart", EventStatus::STARTED},
    };
    for (const auto& c : defaults) {
        // These defaults differ from a location's: without onEvent a location has type NONE and
        // status COMPLETED, while cart gets QUEST and STARTED.
        const auto& trigger = points.getSnetchen(c.id)->eventParams();
        EXPECT_EQ(&trigger.event(), &EventType::QUEST) << c.id;
        EXPECT_EQ(&trigger.status(), &c.status) << c.id;
        EXPECT_EQ(trigger.targetID(), "1") << c.id;
    }
    EXPECT_EQ(points.getSnetchen("stall")->interactItem()->count(), 1);  // one piece a time by default
    // A point with nothing to give offers no exchange.
    EXPECT_EQ(points.getSnetchen("cart")->interactItem(), nullptr);
    // Without dropItem the loot list exists and is empty; it is null after destroy().
    EXPECT_TRUE(points.getSnetchen("cart")->lootItems()->empty());

    // Torn down, the point holds no item lists and still answers.
    kiosk->destroy();
    EXPECT_EQ(kiosk->interactItems(), nullptr);
    EXPECT_EQ(kiosk->lootItems(), nullptr);
    // Null covers both an empty item list, as with cart, and a list that is gone.
    EXPECT_EQ(kiosk->interactItem(), nullptr);

    EXPECT_TRUE(SnetchenAssetList(scope()).empty());  // no source, no points
    EXPECT_EQ(failureOf([] {
                  SnetchenAssetList(scope(),
                                    json(R"({"snetchen": {"name": "x", "onEvent": {"type": "trade"}}})"));
              }),
              "Value trade not exists in EventType");
}
