/*
 * Checks the player's wish list against the "wish" table, the change notification and the log of
 * pending cases. The fixture records each announcement as a signed id and creates the list only
 * when a test first asks for it, so rows can be placed in the table beforehand. The tests cover
 * adding and removing, the limit of five, reading stored rows back, and the order of announcing
 * and logging.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../profile/ProfileFixture.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/WishesTableRecord.h"
#include "game/model/social/UserWishes.h"
#include "game/notify/NtfUserWishesChanged.h"

using namespace game;

namespace {

// The row of one wish, as the server writes it back.
struct WishRow final : DataSource {
    explicit WishRow(std::string id) : itemId(std::move(id)) {}
    const DataTableType& dataStorageTable() const override { return DataTableType::WISH; }
    // The table and this one-element path address the row: the id "lamp" leads to the object under
    // "lamp" in "wish".
    std::vector<platform::core::Value> dataStorageLocation() const override { return {itemId}; }
    std::string itemId;
};

struct UserWishesTest : profiletest::ProfileFixture {
    std::vector<std::string> changes;

    void SetUp() override {
        ProfileFixture::SetUp();
        // The listener is in place before any list exists, because a new list announces its stored
        // wishes as it is read.
        in.map<NtfUserWishesChanged>().asSingleton();
        // An added "lamp" is kept as "+lamp", a removed one as "-lamp".
        listening.push_back(in.getInstance<NtfUserWishesChanged>()->add(
            [this](const std::string& id, bool removed) { changes.push_back((removed ? "-" : "+") + id); }));
        start();
        // Drops what the start itself logged, so the tests see only their own cases.
        clearCases();
    }
    std::shared_ptr<UserWishes> wishes() {
        // Mapped on first use. After a test unmaps the list, the next call maps it afresh and gets
        // a new object over the same store.
        if (!in.hasMapping<UserWishes>()) in.map<UserWishes>().asSingleton();
        return in.getInstance<UserWishes>();
    }
    std::vector<std::string> ids() {
        std::vector<std::string> out;
        for (const UserWish& wish : wishes()->wishes()) out.push_back(wish.itemID);
        return out;
    }
};

}  // namespace

TEST_F(UserWishesTest, WishesAreStoredInTheirOwnCasesAndAnnounced) {
    EXPECT_TRUE(wishes()->addToWishes("lamp"));
    EXPECT_TRUE(wishes()->addToWishes("salt"));
    EXPECT_TRUE(wishes()->isItemInWishes("salt"));
    // Each row is keyed by its wish's id and repeats that id inside as item_id.
    EXPECT_EQ(store()->get("wish").toJson(), R"({"lamp":{"item_id":"lamp"},"salt":{"item_id":"salt"}})");
    EXPECT_TRUE(wishes()->removeFromWishes("lamp"));
    EXPECT_FALSE(wishes()->isItemInWishes("lamp"));
    EXPECT_EQ(store()->get("wish").toJson(), R"({"salt":{"item_id":"salt"}})");
    EXPECT_EQ(changes, (std::vector<std::string>{"+lamp", "+salt", "-lamp"}));
    // A case reads as its name, then the table, the row and the change. Adding and then removing
    // "lamp" leaves both cases pending; neither cancels the other.
    EXPECT_EQ(pendingCases(), (std::vector<std::string>{"wish_added: wish lamp item_id=lamp",
                                                        "wish_added: wish salt item_id=salt",
                                                        "wish_removed: wish lamp deleted"}));
}

TEST_F(UserWishesTest, ASixthWishARepeatedOneAndAnUnknownRemovalChangeNothing) {
    // Five wishes fill the list, so "rare" below would be the sixth.
    for (const char* id : {"lamp", "salt", "tea", "bolt", "watch"}) ASSERT_TRUE(wishes()->addToWishes(id));
    changes.clear();
    clearCases();
    EXPECT_FALSE(wishes()->addToWishes("rare"));
    EXPECT_FALSE(wishes()->addToWishes(""));
    // Makes room: with four wishes left, the refusal of "lamp" below can only come from its being
    // there already, not from the limit.
    ASSERT_TRUE(wishes()->removeFromWishes("tea"));
    changes.clear();
    clearCases();
    EXPECT_FALSE(wishes()->addToWishes("lamp")) << "already wished";
    EXPECT_FALSE(wishes()->removeFromWishes("tea"));
    // Taking "tea" out of the middle keeps the order of the others.
    EXPECT_EQ(ids(), (std::vector<std::string>{"lamp", "salt", "bolt", "watch"}));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(pendingCases().empty());
    EXPECT_EQ(store()->get("wish").asObject().size(), 4u);
}

TEST_F(UserWishesTest, TheStoredListIsReadBackInOrderAndEachWishAnnounced) {
    for (const char* id : {"tea", "lamp", "salt"}) ASSERT_TRUE(wishes()->addToWishes(id));
    changes.clear();
    // Forgets the list object but not the rows, so the call of ids below has to build a new list
    // from the store. The expected order is that of adding, not of the alphabet.
    in.unmap<UserWishes>();
    EXPECT_EQ(ids(), (std::vector<std::string>{"tea", "lamp", "salt"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"+tea", "+lamp", "+salt"}));
}

// Seven stored wishes (the server may write back more than the game keeps): the first five
// in the table's order are the wishes, each announced; the rest stay in the table. A wish
// whose record is there already is taken as it stands, with nothing logged.
TEST_F(UserWishesTest, AtMostFiveStoredWishesAreReadAndAStoredRecordLogsNothing) {
    for (const char* id : {"lamp", "salt", "tea", "bolt", "watch", "rare", "sealed"}) {
        // The rows are created directly in the table, since addToWishes would refuse the sixth and
        // seventh.
        const auto record = std::static_pointer_cast<WishesTableRecord>(
            in.getInstance<DataStorage>()->getRecord(WishRow(id)));
        record->createRecord();
        record->setItemID(id);
    }
    clearCases();
    // This is the first use of the list in this test, so it is here that the rows are read and
    // announced.
    EXPECT_EQ(ids(), (std::vector<std::string>{"lamp", "salt", "tea", "bolt", "watch"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"+lamp", "+salt", "+tea", "+bolt", "+watch"}));
    EXPECT_EQ(store()->get("wish").asObject().size(), 7u);
    EXPECT_FALSE(wishes()->addToWishes("magnifier")) << "a sixth";

    // Leaves four wishes, while the row of "rare" has been in the table since the setup above.
    // Adding "rare" therefore takes over that row and logs no case, and the wish goes to the end
    // of the list.
    ASSERT_TRUE(wishes()->removeFromWishes("bolt"));
    clearCases();
    EXPECT_TRUE(wishes()->addToWishes("rare"));
    EXPECT_EQ(ids().back(), "rare");
    EXPECT_TRUE(pendingCases().empty());
}

TEST_F(UserWishesTest, ARemovalIsAnnouncedBeforeItsDeleteIsLogged) {
    ASSERT_TRUE(wishes()->addToWishes("lamp"));
    // Without this the case of the addition would still be pending and would show up in the
    // listener's snapshot.
    clearCases();
    std::vector<std::string> loggedWhenHeard;
    // The snapshot is taken inside the announcement, so it shows the log as it stood at that
    // moment. The lambda refers to a local variable, so no removal may be announced after the
    // test's body ends.
    listening.push_back(in.getInstance<NtfUserWishesChanged>()->add([&](const std::string&, bool removed) {
        if (removed) loggedWhenHeard = pendingCases();
    }));
    ASSERT_TRUE(wishes()->removeFromWishes("lamp"));
    EXPECT_TRUE(loggedWhenHeard.empty());
    EXPECT_EQ(pendingCases(), std::vector<std::string>{"wish_removed: wish lamp deleted"});
}
