/*
 * Drives a list that shows at most four of a room's stack items and queues the rest. A test flips
 * an item's stack flag, the item's signal carries that to the list, and the list's CHANGE events
 * come back to the fixture as short strings. Each test calls build() first, then compares shown()
 * for the resulting order and, in most cases, takeChanges() for the steps that led there.
 * Animations and holds are handles whose release() lets a delayed removal go ahead.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/model/inventory/PlayRoomInfoCollection.h"
#include "game/model/room/IPlayRoomInfo.h"
#include "game/model/room/IPlayRoomItemInfo.h"
#include "game/model/room/PlayRoomItemType.h"
#include "game/utils/trigger/Suspended.h"
#include "game/utils/trigger/SuspendedTrigger.h"
#include "platform/core/Error.h"
#include "platform/display/Event.h"

using namespace game;
namespace pc = platform::controls;

namespace {

// Answers the text getters from one label but owns a real trigger and signal, so the list learns
// of stack changes and animations from the item itself.
class RoomItem : public IPlayRoomItemInfo {
public:
    explicit RoomItem(std::string itemName) : label(std::move(itemName)) {}

    std::string toString() const override { return label; }
    const std::string& clipName() const override { return label; }
    const PlayRoomItemType& type() const override { return PlayRoomItemType::ITEM; }
    const std::string& dataName() const override { return label; }
    const std::string& name() const override { return label; }
    const std::string& id() const override { return label; }
    const std::string& shortName() const override { return label; }
    bool visible() const override { return true; }
    void setVisible(bool) override {}
    std::shared_ptr<TextItem> textTitle() const override { return nullptr; }
    bool inStack() const override { return _inStack; }
    SuspendedTrigger& suspendTrigger() override { return _trigger; }
    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }

    void setInStack(bool inStack) override {
        // The flag is set before the signal goes out, so a listener that reads inStack() gets the
        // new value. The signal goes out even when the value is unchanged, which lets a test
        // repeat an announcement.
        _inStack = inStack;
        _changed.dispatch(this, "inStack", platform::core::Value(inStack));
    }
    // The renderer's removal animation, as the list's renderer holds the trigger.
    std::shared_ptr<Suspended> animate() { return _trigger.suspend(this); }
    void announce(const std::string& property) {
        _changed.dispatch(this, property, platform::core::Value(true));
    }

    const std::string label;

private:
    bool _inStack = false;
    SuspendedTrigger _trigger;
    PropertyChangedSignal _changed;
};

class Room : public IPlayRoomInfo {
public:
    std::vector<std::shared_ptr<IPlayRoomItemInfo>> allItems() const override {
        return {items.begin(), items.end()};
    }
    std::vector<std::shared_ptr<RoomItem>> items;
};

// A room of the items "a" to "h", those named in `inStack` already in the stack, and its
// list with every announcement noted as "+1" (added at 1) or "-0" (removed at 0).
struct PlayRoomInfoCollectionTest : ::testing::Test {
    std::shared_ptr<Room> room = std::make_shared<Room>();
    std::shared_ptr<PlayRoomInfoCollection> list;
    std::vector<std::string> changes;

    void build(const std::string& inStack) {
        for (char name = 'a'; name <= 'h'; ++name) {
            room->items.push_back(std::make_shared<RoomItem>(std::string(1, name)));
            // The string is a set of names, not an order: "fbdeca" and "abcdef" build the same
            // room. The flags are set before the list exists, so it starts from them without any
            // signal.
            if (inStack.find(name) != std::string::npos) room->items.back()->setInStack(true);
        }
        list = std::make_shared<PlayRoomInfoCollection>(room);
        // Listening starts after construction, so the entries shown at the start are not in the
        // recorded changes.
        list->collection()->addEventListener(
            platform::display::Event::CHANGE, [this](platform::display::Event& e) {
                const auto change = std::any_cast<pc::ListCollection::Change>(e.data());
                const char* sign = change.kind == pc::ListCollection::Change::Kind::Add      ? "+"
                                   : change.kind == pc::ListCollection::Change::Kind::Remove ? "-"
                                                                                             : "?";
                changes.push_back(sign + std::to_string(change.index));
            });
    }
    // Works after build() and for 'a' to 'h' only, as the index is the distance from 'a': 'c'
    // gives 2.
    RoomItem& item(char name) { return *room->items[static_cast<size_t>(name - 'a')]; }
    std::shared_ptr<RoomItem> shared(char name) { return room->items[static_cast<size_t>(name - 'a')]; }
    // The names shown, in display order.
    std::string shown() const {
        std::string names;
        for (const pc::ListItem& entry : list->availableItems())
            names += std::dynamic_pointer_cast<RoomItem>(entry.as<IPlayRoomItemInfo>())->label;
        return names;
    }
    // Empties the record as it returns it, so the next call gives just the changes made since.
    std::vector<std::string> takeChanges() { return std::exchange(changes, {}); }
};

}  // namespace

TEST_F(PlayRoomInfoCollectionTest, ItemsInTheStackAtTheStartShowFourInTheRoomsOrderAndTheRestWait) {
    build("fbdeca");
    EXPECT_EQ(shown(), "abcd");
    EXPECT_EQ(list->items().size(), 8u);
    EXPECT_EQ(list->lastRemovedIndex(), -1);

    // With abcd shown, e and f wait. Taking c out gives a removal at 2 and e's insertion at 2; the
    // slot is filled at once, so lastRemovedIndex() stays -1.
    item('c').setInStack(false);
    EXPECT_EQ(shown(), "abed") << "the oldest waiting takes the found one's place";
    EXPECT_EQ(takeChanges(), (std::vector<std::string>{"-2", "+2"}));
    EXPECT_EQ(list->lastRemovedIndex(), -1);
    item('d').setInStack(false);
    EXPECT_EQ(shown(), "abef");

    item('a').setInStack(false);
    EXPECT_EQ(shown(), "bef");
    EXPECT_EQ(list->lastRemovedIndex(), 0);
    item('g').setInStack(true);
    EXPECT_EQ(shown(), "gbef") << "a newcomer takes the slot the last removal freed";
    EXPECT_EQ(list->lastRemovedIndex(), -1);
    item('h').setInStack(true);
    item('h').setInStack(true);
    item('h').announce("visible");
    EXPECT_EQ(shown(), "gbef");
    item('b').setInStack(false);
    EXPECT_EQ(shown(), "ghef") << "h waited once, whatever was announced meanwhile";
}

TEST_F(PlayRoomInfoCollectionTest, OfTwoGapsTheNewcomerFillsTheLaterOneAndTheOtherClosesUp) {
    build("abcd");
    // Removing a from abcd leaves bcd, where c stands at 1, not 2, and that index replaces the
    // earlier 0. So e goes in at 1, and f, with no slot remembered, goes last at 3.
    item('a').setInStack(false);
    item('c').setInStack(false);
    EXPECT_EQ(shown(), "bd");
    EXPECT_EQ(list->lastRemovedIndex(), 1);
    item('e').setInStack(true);
    EXPECT_EQ(shown(), "bed");
    item('f').setInStack(true);
    EXPECT_EQ(shown(), "bedf");
    EXPECT_EQ(takeChanges(), (std::vector<std::string>{"-0", "-1", "+1", "+3"}));

    list->resetRemoving();
    // Removing b frees slot 0 and the reset after it drops that slot; otherwise g would come
    // first, as "gedf".
    item('b').setInStack(false);
    list->resetRemoving();
    item('g').setInStack(true);
    EXPECT_EQ(shown(), "edfg") << "with the freed slot forgotten a newcomer goes last";
}

TEST_F(PlayRoomInfoCollectionTest, AFoundEntryStaysWhileItAnimatesAndTheNextWaiterTakesItsPlace) {
    build("abcd");
    // The animation has to start before the flag changes, or b would leave at once. While it runs
    // b still fills a slot, so e must queue.
    auto animation = item('b').animate();
    item('b').setInStack(false);
    item('e').setInStack(true);
    EXPECT_EQ(shown(), "abcd");
    EXPECT_TRUE(takeChanges().empty());

    animation->release();
    EXPECT_EQ(shown(), "aecd");
    EXPECT_EQ(takeChanges(), (std::vector<std::string>{"-1", "+1"}));

    // Here f joins the queue and leaves it again, so nobody is left to fill the slot that a frees.
    item('f').setInStack(true);
    item('f').setInStack(false);
    item('a').setInStack(false);
    EXPECT_EQ(shown(), "ecd") << "an item that left while waiting is never shown";
    EXPECT_EQ(takeChanges(), std::vector<std::string>{"-0"});
}

TEST_F(PlayRoomInfoCollectionTest, AnEntryBackInTheStackBeforeItsAnimationEndsStays) {
    build("abcd");
    auto animation = item('c').animate();
    item('c').setInStack(false);
    // What counts is the flag at the time of release; had it stayed false, c would have gone as
    // "-2".
    item('c').setInStack(true);
    animation->release();
    EXPECT_EQ(shown(), "abcd");
    EXPECT_TRUE(takeChanges().empty());
}

TEST_F(PlayRoomInfoCollectionTest, AHeldItemIsHiddenOnlyOnceItsHoldIsReleased) {
    build("abcd");
    const auto hold = list->suspendItem(shared('a'));
    const auto second = list->suspendItem(shared('a'));
    EXPECT_TRUE(list->isItemLock(item('a')));
    EXPECT_FALSE(list->isItemLock(item('b')));
    item('a').setInStack(false);
    EXPECT_EQ(shown(), "abcd");

    hold->release();
    EXPECT_EQ(shown(), "abcd") << "the other hold still keeps it";
    second->release();
    second->release();
    EXPECT_FALSE(list->isItemLock(item('a')));
    EXPECT_EQ(shown(), "bcd");
    EXPECT_EQ(takeChanges(), std::vector<std::string>{"-0"});

    const auto late = list->suspendItem(shared('b'));
    list.reset();
    late->release();
    EXPECT_THROW(PlayRoomInfoCollection(nullptr), platform::core::Error);
}

TEST_F(PlayRoomInfoCollectionTest, RemoveLetsGoOfTheRoomAndAnAnimatingEntryLeavesWhenItEnds) {
    build("abcdef");
    const auto animation = item('b').animate();
    const auto hold = list->suspendItem(shared('c'));
    // Of the four shown, a and d leave at once and e and f do not move up; b stays for its
    // animation and c for its hold.
    list->remove();
    EXPECT_EQ(shown(), "bc");

    item('g').setInStack(true);
    item('c').setInStack(false);
    EXPECT_EQ(shown(), "bc") << "the room's changes no longer reach the list";
    // The flag of b is still true, yet the entry goes: after remove() the end of an animation
    // drops it whatever the flag says.
    animation->release();
    EXPECT_EQ(shown(), "c");
    hold->release();
    EXPECT_EQ(shown(), "");
}
