/*
 * Checks the way from a room picture to its placed items. A scan turns the picture's children into
 * item data, the placement picks keys from the room's pools by the level's counts, and the
 * container turns keys into placed items that can be shown and listed. The helpers build small
 * pictures and records in memory. Random choices run from fixed seeds, so a failing one can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../asset/common/RecordFixtures.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/model/room/PlayRoomItemType.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/placement/RoomClipContainerData.h"
#include "game/model/room/placement/RoomItemPlacement.h"
#include "game/model/room/placement/RoomItemsContainer.h"
#include "game/model/room/placement/RoomPlacementSourceImpl.h"
#include "game/notify/NtfPlayRoomItemInStackChanged.h"
#include "game/notify/NtfPlayRoomItemVisibleChanged.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Injector.h"

using namespace game;
using Strings = std::vector<std::string>;

namespace {

// A room picture's item container with children of those names.
std::shared_ptr<platform::display::Sprite> origin(const Strings& names) {
    // Children are added in the order of the names, and the expected scan results below rely on
    // that order.
    auto container = std::make_shared<platform::display::Sprite>();
    for (const std::string& name : names) {
        auto child = std::make_shared<platform::display::Sprite>();
        child->setName(name);
        container->addChild(child);
    }
    return container;
}

Strings childNames(const platform::display::DisplayObjectContainer& container) {
    Strings names;
    for (int i = 0; i < container.numChildren(); ++i) names.push_back(container.getChildAt(i)->name());
    return names;
}

Strings keys(const IRoomItemsContainer::Items& items) {
    Strings out;
    for (const auto& item : items) out.push_back(item->shortName());
    return out;
}

// One play's choice over the room's pools and the level's counts.
struct Play {
    std::shared_ptr<RoomClipContainerData> data;
    Strings solution;
};

// Runs the scan and the placement for one seed. `room` and `level` are pieces of JSON without
// outer braces, set in after the record's name. `roomId` goes into the JSON as it is, so it must
// not contain a quote or a backslash.
Play choose(const Strings& clips, const std::string& room, const std::string& level, uint64_t seed,
            const std::string& roomId = "R") {
    const auto env = std::make_shared<AssetEnvironment>("case_1", nullptr);
    const RoomAsset roomAsset(env, recordtest::json(R"({"name": ")" + roomId + "\", " + room + "}"));
    const RoomSkillLevelAsset levelAsset(env, recordtest::json(R"({"name": "1", )" + level + "}"));
    const auto container = origin(clips);
    Play play;
    // The scan takes out the level's disabled clips, so the placement below chooses from data that
    // no longer has them.
    play.data = std::make_shared<RoomClipContainerData>(*container, roomId, levelAsset.disabledItems());
    RoomPlacementSourceImpl source(*play.data);
    // The generator is created anew for each play, so the same seed and input give the same
    // solution.
    platform::core::Random random(seed);
    play.solution = RoomItemPlacement::getSolution(source, roomAsset, levelAsset, random);
    return play;
}

}  // namespace

TEST(RoomClipContainerData, TheScanKeepsItemClipsAndTakesOutDisabledOnes) {
    const auto container =
        origin({"item:book_01", "[bounds]", "mask:R:book_01", "item:book_02", "item:cup_01", "item:cup_01",
                "special:key_1", "mask:book_01", "prop:lamp_01"});
    // Disabled items are named without the room prefix. "cup_07" matches no clip and changes
    // nothing.
    const RoomClipContainerData data(*container, "R", {"book_02", "cup_07"});
    EXPECT_EQ(keys(data.items()), (Strings{"R:book_01", "R:cup_01", "R:cup_01", "R:key_1"}));
    // Both clips of one key are listed; the later one is found.
    EXPECT_EQ(data.getItemByName("R:cup_01"), data.items()[2]);
    // Lookup needs the full key with the room in front.
    EXPECT_EQ(data.getItemByName("book_01"), nullptr);
    // Only the disabled clip left the picture; scenery and masks stay.
    EXPECT_EQ(childNames(*container),
              (Strings{"item:book_01", "[bounds]", "mask:R:book_01", "item:cup_01", "item:cup_01",
                       "special:key_1", "mask:book_01", "prop:lamp_01"}));
}

TEST(RoomItemPlacement, PicksTakeOneVariantPerNameAndDecoysCoverTheOtherNames) {
    struct Case {
        const char* what;
        std::string room, level;
        Strings clips;
        // Each entry is the set of keys one place of the result may hold.
        std::vector<Strings> places;
    };
    // Three names, a and c with two variants each and b with one. Every solution below has three
    // places, one per name, whatever the counts are.
    const Strings clips{"item:a_01", "item:a_02", "item:b_01", "item:c_01", "item:c_02"};
    // In the first row two picks come from a_01, a_02 and b_01. Since a name is used once, one is
    // an a and the other is b, in either order, and the unlisted c follows as a decoy. A count
    // above the pool's size, as with 3 for a_01 alone, gives the one pick and fills up with
    // decoys; a count of 0 gives decoys only.
    const Case cases[] = {
        {"easy a_01 a_02 b_01, count 2",
         R"("easyItems": "a_01 a_02 b_01")",
         R"("easyCount": 2)",
         clips,
         {{"R:a_01", "R:a_02", "R:b_01"}, {"R:a_01", "R:a_02", "R:b_01"}, {"R:c_01", "R:c_02"}}},
        {"counts 0/0/0",
         R"("easyItems": "a_01 b_01")",
         R"("easyCount": 0)",
         clips,
         {{"R:a_01", "R:a_02"}, {"R:b_01"}, {"R:c_01", "R:c_02"}}},
        {"easy a_01, count 3",
         R"("easyItems": "a_01")",
         R"("easyCount": 3)",
         clips,
         {{"R:a_01"}, {"R:b_01"}, {"R:c_01", "R:c_02"}}},
        {"pools in order",
         R"("easyItems": "c_02", "mediumItems": "b_01", "hardItems": "a_02")",
         R"("easyCount": 1, "mediumCount": 1, "hardCount": 1)",
         clips,
         {{"R:c_02"}, {"R:b_01"}, {"R:a_02"}}},
        {"disabled a_01",
         R"("easyItems": "a_01 a_02")",
         R"("easyCount": 1, "disabledItems": "a_01")",
         clips,
         {{"R:a_02"}, {"R:b_01"}, {"R:c_01", "R:c_02"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Many seeds are tried because one play shows just one of the allowed choices.
        for (uint64_t seed = 0; seed < 30; ++seed) {
            const Play play = choose(c.clips, c.room, c.level, seed);
            ASSERT_EQ(play.solution.size(), c.places.size()) << "seed " << seed;
            Strings names;
            for (size_t i = 0; i < c.places.size(); ++i) {
                const Strings& allowed = c.places[i];
                EXPECT_NE(std::find(allowed.begin(), allowed.end(), play.solution[i]), allowed.end())
                    << play.solution[i] << " at " << i << ", seed " << seed;
                // Cuts the id off at the last underscore, so "R:a_01" and "R:a_02" both become
                // "R:a" and count as the same name.
                names.push_back(play.solution[i].substr(0, play.solution[i].rfind('_')));
            }
            // Sorting brings equal names next to each other, which the check for neighbours below
            // depends on.
            std::sort(names.begin(), names.end());
            EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end())
                << "a name twice, seed " << seed;
        }
    }
}

TEST(RoomItemPlacement, EveryVariantOfAPoolCanBePicked) {
    // The shuffle is uniform: over many plays each of three variants comes first.
    std::vector<int> firsts(3);
    for (uint64_t seed = 0; seed < 300; ++seed) {
        const Play play = choose({"item:a_01", "item:b_01", "item:c_01"}, R"("easyItems": "a_01 b_01 c_01")",
                                 R"("easyCount": 1)", seed);
        // Character 2 of a key such as "R:b_01" is the name's letter, so b adds to counter 1.
        // Place 0 is the single pick; the other places are decoys and are not counted.
        ++firsts[static_cast<size_t>(play.solution[0][2] - 'a')];
    }
    // An even spread gives about 100 of the 300 plays to each variant, so 60 leaves room for
    // chance. The seeds are fixed, so the counts do not change from run to run.
    for (int count : firsts) EXPECT_GT(count, 60);
}

TEST(RoomItemsContainer, UnknownKeysAreSkippedAndADuplicateFailsWithTheKeyAsIs) {
    platform::mvc::Injector in;
    in.map<NtfPlayRoomItemVisibleChanged>().asSingleton();
    in.map<NtfPlayRoomItemInStackChanged>().asSingleton();
    // The room id contains a percent sign and a letter, which would show if a key were ever used
    // as a format string. The error message below must repeat it unchanged.
    const Play play =
        choose({"item:a_01", "special:k_1"}, R"("easyItems": "a_01 k_1")", R"("easyCount": 2)", 1, "50%s");
    RoomItemsContainer container(play.data);
    container.inject(in);
    for (const std::string& key : play.solution) container.addItem(key);
    // A key without a clip is skipped.
    container.addItem("50%s:ghost_01");
    EXPECT_EQ(container.items().size(), 2u);
    // The special item is placed as well but has another type, so the filter leaves it out.
    EXPECT_EQ(keys(container.getItems(PlayRoomItemType::ITEM)), Strings{"50%s:a_01"});
    // Placed items start hidden and off the list, so both views are empty although two items are
    // there.
    EXPECT_TRUE(container.availableItems().empty());
    EXPECT_TRUE(container.visibleItems().empty());
    try {
        container.addItem("50%s:a_01");
        // Reached only if nothing was thrown, and then it fails the test.
        FAIL() << "placed twice";
    } catch (const platform::core::Error& e) {
        EXPECT_EQ(e.message(), "duplicate room item 50%s:a_01");
    }
    // Adding the item object again is ignored without an error, unlike adding its key.
    container.addItemInfo(container.items()[0]);
    EXPECT_EQ(container.items().size(), 2u);
}

TEST(RoomItemsContainer, ChangingTheShownVariantReplacesTheSiblingsNumbered01To04) {
    const auto data = std::make_shared<RoomClipContainerData>(
        *origin({"item:book_01", "item:book_03", "item:book_05", "item:cup_01"}), "R", Strings{});
    RoomItemsContainer container(data);
    for (const char* key : {"R:book_01", "R:book_05", "R:cup_01"}) container.addItem(key);
    // The shown book_03 pushes out book_01, whose number lies within 01 to 04. book_05 lies
    // outside that range and stays, though it has the same name. The new item goes to the end.
    container.changeItemInfo(data->getItemByName("R:book_03"));
    EXPECT_EQ(keys(container.items()), (Strings{"R:book_05", "R:cup_01", "R:book_03"}));
    // The full set comes from the scan and keeps its order, so it still has book_01, which is no
    // longer placed.
    EXPECT_EQ(keys(container.allItems()), (Strings{"R:book_01", "R:book_03", "R:book_05", "R:cup_01"}));

    container.items()[0]->setVisible(true);
    // Shown before it is listed, because a hidden item does not go on the list.
    container.items()[1]->setVisible(true);
    container.items()[1]->setInStack(true);
    EXPECT_EQ(keys(container.visibleItems()), (Strings{"R:book_05", "R:cup_01"}));
    // book_05 is shown but was never put on the list, so only the cup can be searched for.
    EXPECT_EQ(keys(container.availableItems()), Strings{"R:cup_01"});
}
