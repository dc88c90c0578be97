/*
 * Exercises a table from names to numbers: inserting, finding, refusing a repeated name, clearing
 * and reserving. An unknown name is answered with NONE, and a refused insert returns false.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/asset/common/AssetNameIndex.h"

using game::AssetNameIndex;

namespace {

// Names added one by one, past many growths of the table, and names alike in their
// length, their start or their end are all told apart.
TEST(AssetNameIndex, FindsEveryNameAddedAndRefusesARepeat) {
    AssetNameIndex index;
    // The items take the numbers 0 to 2999, so 3000 and 3001 for the two special names cannot be
    // mistaken for an item's.
    const int count = 3000;
    for (int i = 0; i < count; ++i) ASSERT_TRUE(index.insert("item_" + std::to_string(i), i));
    ASSERT_TRUE(index.insert("", count));
    ASSERT_TRUE(index.insert("item_", count + 1));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(index.find("item_" + std::to_string(i)), static_cast<std::size_t>(i));
        EXPECT_FALSE(index.insert("item_" + std::to_string(i), 99999));
    }
    EXPECT_EQ(index.find(""), static_cast<std::size_t>(count));
    EXPECT_EQ(index.find("item_"), static_cast<std::size_t>(count + 1));
    // Near misses: one past the last name, a name without its first letter, and one with a
    // trailing space.
    EXPECT_EQ(index.find("item_3000"), AssetNameIndex::NONE);
    EXPECT_EQ(index.find("tem_1"), AssetNameIndex::NONE);
    EXPECT_EQ(index.find("item_1 "), AssetNameIndex::NONE);

    index.clear();
    EXPECT_EQ(index.find("item_1"), AssetNameIndex::NONE);
    // After clearing, the name is free again and takes its new number.
    EXPECT_TRUE(index.insert("item_1", 7));
    EXPECT_EQ(index.find("item_1"), 7u);
}

TEST(AssetNameIndex, AReservedIndexAndAnEmptyOneAnswer) {
    AssetNameIndex empty;
    EXPECT_EQ(empty.find("a"), AssetNameIndex::NONE);
    AssetNameIndex reserved;
    // Room for 2 is reserved and 20 names follow, so the table must also grow past its
    // reservation. The names differ only in length, from empty to 19 letters.
    reserved.reserve(2);
    EXPECT_EQ(reserved.find("a"), AssetNameIndex::NONE);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(reserved.insert(std::string(static_cast<std::size_t>(i), 'x'), i));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(reserved.find(std::string(static_cast<std::size_t>(i), 'x')), static_cast<std::size_t>(i));
}

}  // namespace
