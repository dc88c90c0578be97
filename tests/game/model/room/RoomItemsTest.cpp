/*
 * Checks how a clip name is split into type, name and id, how an item info builds its
 * room-prefixed names from that split, and how its shown, listed and locked states change. The
 * name tests compare values, partly from a table. The state tests record property signals and
 * notifications in one shared list, so they fix the order of events as well as their content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/room/PlayRoomItemType.h"
#include "game/model/room/item/DisplayItemMatch.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/item/PlayRoomItemInfoClipData.h"
#include "game/notify/NtfPlayRoomItemInStackChanged.h"
#include "game/notify/NtfPlayRoomItemVisibleChanged.h"
#include "game/utils/trigger/Suspended.h"
#include "platform/mvc/Injector.h"

using namespace game;
using Strings = std::vector<std::string>;

TEST(DisplayItemMatch, OnlyWholeItemNamesMatchAndTheNumberFollowsTheLastUnderscore) {
    struct Case {
        const char* name;
        // Null marks a name that must not match at all.
        const PlayRoomItemType* type;
        const char* itemName;
        const char* itemId;
    };
    // In "item:a_12_3" the split is at the last underscore, which leaves "a_12" as the name and
    // "3" as the id. Ids stay text, so "02" keeps its leading zero. A second colon, a hyphen, an
    // empty name or a letter in the id each make the whole match fail.
    const Case cases[] = {
        {"item:old_book_02", &PlayRoomItemType::ITEM, "old_book", "02"},
        {"item:a_12_3", &PlayRoomItemType::ITEM, "a_12", "3"},
        {"special:key_3", &PlayRoomItemType::SPECIAL, "key", "3"},
        {"mask:book_01", &PlayRoomItemType::MASK, "book", "01"},
        {"item:book_1a", nullptr, "", ""},
        {"item:book", nullptr, "", ""},
        {"book_01", nullptr, "", ""},
        {"mask:R:book_01", nullptr, "", ""},
        {"item:old-book_01", nullptr, "", ""},
        {"item:_01", nullptr, "", ""},
        // An unknown type word is scenery, not a broken room.
        {"prop:lamp_01", nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DisplayItemMatch match{std::string(c.name)};
        EXPECT_EQ(match.matched(), c.type != nullptr);
        // A failed match is asked for its clip name alone, which is empty even though the input
        // was not.
        if (!c.type) {
            EXPECT_EQ(match.clipName(), "");
            continue;
        }
        // Types are compared by address, so the match has to hand out the shared constant itself
        // and not a copy of it.
        EXPECT_EQ(&match.itemType(), c.type);
        EXPECT_EQ(match.itemName(), c.itemName);
        EXPECT_EQ(match.itemId(), c.itemId);
        EXPECT_EQ(match.shortName(), std::string(c.itemName) + "_" + c.itemId);
        EXPECT_EQ(match.clipName(), c.name);
    }
    EXPECT_FALSE(PlayRoomItemType::ITEM.notItem());
    EXPECT_FALSE(PlayRoomItemType::SPECIAL.notItem());
    EXPECT_TRUE(PlayRoomItemType::MASK.notItem());
}

TEST(PlayRoomItemInfo, NamesCarryTheRoomAndThePlaceholderIsEmpty) {
    const PlayRoomItemInfo item(PlayRoomItemInfoClipData(DisplayItemMatch(std::string("item:old_book_02"))),
                                "R");
    EXPECT_EQ(item.clipName(), "item:old_book_02");
    EXPECT_EQ(item.dataName(), "old_book");
    EXPECT_EQ(item.name(), "R:old_book");
    EXPECT_EQ(item.toString(), "R:old_book");
    EXPECT_EQ(item.shortName(), "R:old_book_02");
    EXPECT_FALSE(item.visible());
    EXPECT_EQ(item.textTitle(), nullptr);

    const PlayRoomItemInfo placeholder{PlayRoomItemInfoFakeData()};
    EXPECT_EQ(placeholder.name(), "");
    // The short name joins name and id with an underscore even when both are empty, and it leaves
    // out the room prefix.
    EXPECT_EQ(placeholder.shortName(), "_");
    EXPECT_EQ(placeholder.clipName(), "");
    EXPECT_EQ(&placeholder.type(), &PlayRoomItemType::ITEM);
}

TEST(PlayRoomItemInfo, HidingAListedItemTakesItOffTheListFirst) {
    platform::mvc::Injector in;
    in.map<NtfPlayRoomItemVisibleChanged>().asSingleton();
    in.map<NtfPlayRoomItemInStackChanged>().asSingleton();
    auto item = std::make_shared<PlayRoomItemInfo>(
        PlayRoomItemInfoClipData(DisplayItemMatch(std::string("item:book_01"))), "R");
    // Both notifications are mapped as singletons before this, so the instances the item is given
    // are the ones listened to below.
    in.injectInto(item);
    Strings heard;
    // Declared after `heard`, so the connections end first and no callback can write to a list
    // that is already gone.
    std::vector<platform::mvc::ScopedConnection> listening;
    listening.push_back(item->propertyChangedSignal().add(
        [&](INotifyPropertyChanged*, const std::string& name, const platform::core::Value& value) {
            heard.push_back(name + "=" + value.toText());
        }));
    listening.push_back(in.getInstance<NtfPlayRoomItemVisibleChanged>()->add(
        [&](const std::shared_ptr<PlayRoomItemInfo>& i) { heard.push_back("visible " + i->shortName()); }));
    listening.push_back(in.getInstance<NtfPlayRoomItemInStackChanged>()->add(
        [&](const std::shared_ptr<PlayRoomItemInfo>& i) { heard.push_back("inStack " + i->shortName()); }));

    // A hidden item stays off the list, silently.
    item->setInStack(true);
    EXPECT_FALSE(item->inStack());
    EXPECT_TRUE(heard.empty());

    // Setting the same value twice differs by property: showing announces itself again each time,
    // while joining the list is announced once. Four calls therefore give six entries, two pairs
    // for visible and one for inStack.
    item->setVisible(true);
    item->setVisible(true);
    item->setInStack(true);
    item->setInStack(true);
    EXPECT_EQ(heard, (Strings{"visible=true", "visible R:book_01", "visible=true", "visible R:book_01",
                              "inStack=true", "inStack R:book_01"}));
    heard.clear();
    // Hiding alone takes the item off the list, and listeners hear of that while the visible
    // change is still to come.
    item->setVisible(false);
    EXPECT_EQ(heard, (Strings{"inStack=false", "inStack R:book_01", "visible=false", "visible R:book_01"}));
}

TEST(PlayRoomItemInfo, TheItemStaysLockedUntilItsLastHolderLetsGo) {
    PlayRoomItemInfo item(PlayRoomItemInfoClipData(DisplayItemMatch(std::string("item:book_01"))), "R");
    int fired = 0;
    platform::mvc::ScopedConnection counting =
        item.suspendTrigger().triggerSignal().add([&](ITrigger*) { ++fired; });
    // The addresses of these two variables serve as distinct holders; their values are not used.
    int flight = 0, laser = 0;
    const auto first = item.suspend(&flight);
    const auto second = item.suspend(&laser);
    first->release();
    // Releasing a handle again has no effect. If it counted twice, it would use up the second
    // holder's lock and the item would be free too early.
    first->release();
    EXPECT_TRUE(item.isLocked());
    second->release();
    EXPECT_FALSE(item.isLocked());
    // Two suspends and three releases give just two firings, so the trigger does not fire on every
    // call.
    EXPECT_EQ(fired, 2);
}
