/*
 * Checks the records of side, character, daily and repeated quests, first as read from a payload
 * and then with their state in storage. The reading tests take their sections from one shared JSON
 * text and look at merging, defaults, locations and the settings of each room. The storage tests
 * start a data storage, inject it into an ActorInjector and register quests there; a quest's room
 * can be read only after that step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/sideQuests/CharacterQuestAsset.h"
#include "game/asset/common/sideQuests/DailyQuestAssetList.h"
#include "game/asset/common/sideQuests/RepeatedQuestAssetList.h"
#include "game/asset/common/sideQuests/RepeatedQuestConfigs.h"
#include "game/asset/common/sideQuests/SideQuestsAssetList.h"
#include "game/model/dataStorage/DataStorageFixture.h"
#include "game/model/dataStorage/table/TableRecord.h"
#include "game/utils/extensions/actor/ActorInjector.h"

using namespace game;
using namespace recordtest;
using platform::core::Value;
using Strings = std::vector<std::string>;

namespace {

// The entries overlap on purpose: s2 is both a side quest and a character quest, pier has two room
// entries, and the paid flags come as texts, booleans or not at all. Several tests depend on these
// clashes, so a change here alters their expected values.
const char* const COMMON = R"({
    "sideQuest": [
        {"name": "s1", "unlockAfterType": "side", "unlockAfterId": "0", "task": {"name": "t1", "type": "anyroom"}},
        {"name": "s2", "unlockAfterType": "story", "unlockAfterId": "2.3"}],
    "characterQuest": [
        {"name": "s2", "character": "marta"},
        {"name": "c1", "character": "inspector", "unlockAfterType": "event", "unlockAfterId": "spring"}],
    "dailyQuest": [{"name": "d1", "unlockAfterType": "daily_quest"}, {"name": "d2", "grade": 3}],
    "repeatedQuest": [{"name": "r1"}, {"name": "r2", "paid": "true"}, {"name": "r3", "paid": false},
                      {"name": "r4", "paid": true}, {"name": "r5", "paid": "yes"}],
    "repeatedQuestConfig": {"room": [
        {"room": "pier", "item": "bait", "count": 3, "snetchen": "marta", "collection": "shells"},
        {"room": "dock", "item": "rope", "count": "2", "snetchen": "", "collection": ""},
        {"room": "pier", "item": "net", "count": 5}]}})";

}  // namespace

TEST(SideQuestRecords, SideQuestsTakeTheCharacterQuestsWhoseIdIsNew) {
    const SideQuestsAssetList side(scope(), json(COMMON));
    EXPECT_EQ(side.namesList(), (std::vector<std::optional<std::string>>{"s1", "s2", "c1"}));
    // The side quest s2 stays; the character quest of the same id is dropped.
    EXPECT_EQ(std::dynamic_pointer_cast<CharacterQuestAsset>(side.getSideQuest("s2")), nullptr);
    // The character quest s2 has no unlock data, so this value also shows that the side quest's
    // own record was kept.
    EXPECT_EQ(side.getSideQuest("s2")->unlockAfterId(), "2.3");
    // A merged character quest keeps its own type, so the cast succeeds and its character can
    // still be read from the side quest list.
    const auto inspector = std::dynamic_pointer_cast<CharacterQuestAsset>(side.getSideQuest("c1"));
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(inspector->character(), "inspector");
    EXPECT_EQ(inspector->unlockAfterType(), "event");

    const auto first = side.getSideQuest("s1");
    EXPECT_EQ(first->unlockAfterType(), "side");
    EXPECT_EQ(first->unlockAfterId(), "0");
    EXPECT_EQ(texts(first->location()), (Strings{"side_case", "s1"}));
    // A task's location is its quest's location with the task's name added.
    EXPECT_EQ(texts(first->tasks()->getTask("t1")->location()), (Strings{"side_case", "s1", "t1"}));
    EXPECT_EQ(texts(inspector->location()), (Strings{"side_case", "c1"}));

    // The list is built directly here, so the message carries no file or section name in front.
    EXPECT_EQ(failureOf([] {
                  SideQuestsAssetList(scope(), json(R"({"sideQuest": [{"name": "s"}, {"name": "s"}]})"));
              }),
              "AssetStorage [AssetStorage sideQuest] already contains item s");
    // Two character quests of one id fail in their own list before any merge.
    EXPECT_EQ(failureOf([] {
                  SideQuestsAssetList(scope(), json(R"({"characterQuest": [{"name": "c"}, {"name": "c"}]})"));
              }),
              "AssetStorage [AssetStorage characterQuest] already contains item c");
}

TEST(SideQuestRecords, DailyAndRepeatedQuests) {
    const DailyQuestAssetList daily(scope(), json(COMMON));
    // d1 gives no grade, so it gets the default of 1.
    EXPECT_EQ(daily.getDailyQuest("d1")->grade(), 1);
    EXPECT_EQ(daily.getDailyQuest("d1")->unlockAfterType(), "daily_quest");
    EXPECT_EQ(daily.getDailyQuest("d2")->grade(), 3);
    // Daily quests have a location root of their own, while repeated quests share side_case with
    // the side quests.
    EXPECT_EQ(texts(daily.getDailyQuest("d2")->location()), (Strings{"daily_case", "d2"}));

    const RepeatedQuestAssetList repeated(scope(), json(COMMON));
    // The flag is true for the boolean true and for the text "true". A missing flag, false and the
    // text "yes" all count as not paid.
    const struct {
        const char* id;
        bool paid;
    } cases[] = {{"r1", false}, {"r2", true}, {"r3", false}, {"r4", true}, {"r5", false}};
    for (const auto& c : cases) EXPECT_EQ(repeated.getRepeatedQuest(c.id)->isPaidRoom(), c.paid) << c.id;
    EXPECT_EQ(texts(repeated.getRepeatedQuest("r1")->location()), (Strings{"side_case", "r1"}));
}

TEST(SideQuestRecords, RepeatedQuestRoomSettings) {
    // Takes the repeatedQuestConfig section itself, whereas the quest lists take the whole payload
    // and find their section in it.
    const RepeatedQuestConfigs configs(scope(), json(COMMON).get("repeatedQuestConfig"));
    EXPECT_TRUE(configs.hasRoom("pier"));
    // A later entry for a room replaces the earlier one.
    EXPECT_EQ(configs.getItemByRoom("pier"), "net");
    EXPECT_EQ(configs.getCountByRoom("pier"), 5);
    // The first pier entry named marta, the second names nobody. Getting none shows that entries
    // are replaced whole, not filled up from earlier ones.
    EXPECT_EQ(configs.getSnetchenByRoom("pier"), std::nullopt);
    EXPECT_EQ(configs.getItemByRoom("dock"), "rope");
    // The count is written as the text "2" and is still read as a number.
    EXPECT_EQ(configs.getCountByRoom("dock"), 2);
    // Empty texts give none.
    EXPECT_EQ(configs.getSnetchenByRoom("dock"), std::nullopt);
    EXPECT_EQ(configs.getCollectionByRoom("dock"), std::nullopt);
    // A room without settings.
    EXPECT_FALSE(configs.hasRoom("attic"));
    EXPECT_EQ(configs.getItemByRoom("attic"), std::nullopt);
    // An unknown room gives a count of 0 rather than an empty optional, so hasRoom is the clear
    // way to ask whether a room has settings.
    EXPECT_EQ(configs.getCountByRoom("attic"), 0);
    EXPECT_EQ(configs.getCollectionByRoom("attic"), std::nullopt);

    const RepeatedQuestConfigs first(scope(), json(R"({"room": {"room": "pier", "snetchen": "marta",
                                                                "collection": "shells"}})"));
    EXPECT_EQ(first.getSnetchenByRoom("pier"), "marta");
    EXPECT_EQ(first.getCollectionByRoom("pier"), "shells");
    // No section at all, or an empty one: settings without rooms.
    for (const Value& section : {Value(), json("{}"), json(R"({"room": []})")})
        EXPECT_FALSE(RepeatedQuestConfigs(scope(), section).hasRoom("pier"));
}

namespace {

struct RepeatedQuestStorage : storagetest::DataStorageFixture {
    std::shared_ptr<WebDataStorage> storage;
    ActorInjector actors;

    // The order matters: the base set-up runs before its storage and injector are used, and the
    // storage is mapped under DataStorage before the actor injector is given that injector.
    void SetUp() override {
        DataStorageFixture::SetUp();
        storage = startStorage();
        injector->map<DataStorage>().toValue(std::static_pointer_cast<DataStorage>(storage));
        actors.inject(*injector);
    }

    // Builds a new list on each call, so two calls with one id give separate quest objects. What
    // they have in common can then come only from the storage.
    std::shared_ptr<RepeatedQuestAsset> quest(const std::string& id) {
        const RepeatedQuestAssetList list(scope(), json(COMMON));
        return list.getRepeatedQuest(id);
    }
};

}  // namespace

TEST_F(RepeatedQuestStorage, ARegisteredQuestKeepsItsRunInItsRecord) {
    const auto first = quest("r1");
    EXPECT_NE(failureOf([&] { first->room(); }), "no error");  // not before it is registered

    // Registering creates the quest's record, after which the room and the collection item start
    // as empty texts instead of raising an error.
    actors.registerActor(first);
    ASSERT_TRUE(storage->getRecord(*first)->isExists());
    EXPECT_EQ(first->room(), "");
    EXPECT_EQ(first->collectionItem(), "");
    first->setRoom("pier");
    first->setCollectionItem("shell_3");

    // Another record object of the same quest reads the same row, which registering
    // again does not reset.
    const auto again = quest("r1");
    actors.registerActor(again);
    EXPECT_EQ(again->room(), "pier");
    EXPECT_EQ(again->collectionItem(), "shell_3");
    // Reads the stored row directly, which shows that the room is kept in the storage under
    // room_id and not just in the quest object.
    EXPECT_EQ(storage->getRecord(*again)->getString("room_id"), "pier");

    // A different id has a row of its own, so the room set for r1 does not appear in r2.
    const auto other = quest("r2");
    actors.registerActor(other);
    EXPECT_EQ(other->room(), "");
}
