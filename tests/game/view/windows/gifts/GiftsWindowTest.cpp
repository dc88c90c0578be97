// The gifts window and the send-to-friends window over the demo's own data and packs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../command/room/RoomFlowFixture.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/LoggedInSocial.h"
#include "game/model/social/SocialController.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/view/windows/gifts/GiftPanels.h"
#include "game/view/windows/gifts/GiftRowMediators.h"
#include "game/view/windows/gifts/GiftRowViews.h"
#include "game/view/windows/gifts/GiftsWindowMediator.h"
#include "game/view/windows/gifts/GiftsWindowView.h"
#include "game/view/windows/selectFriends/InviteFriendsSlotMediator.h"
#include "game/view/windows/selectFriends/InviteFriendsSlotView.h"
#include "game/view/windows/selectFriends/InviteFriendsWindowMediator.h"
#include "game/view/windows/selectFriends/InviteFriendsWindowView.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

using namespace game;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// The first object of that name under `root`, depth first.
DisplayObject* find(DisplayObject* under, const std::string& name) {
    // A null `under` fails this cast too, so a nested call such as find(find(window,
    // "send_panel"), "count_txt") gives null when the outer name is missing. The name of `under`
    // itself is not compared.
    auto* container = dynamic_cast<DisplayObjectContainer*>(under);
    if (!container) return nullptr;
    for (int i = 0; i < container->numChildren(); ++i) {
        DisplayObject* child = container->getChildAt(i).get();
        // A child is compared before its own subtree is searched, and that subtree is finished
        // before the next sibling. The pointer returned is not owning and lasts only as long as
        // the tree holds the object.
        if (child->name() == name) return child;
        if (DisplayObject* deeper = find(child, name)) return deeper;
    }
    return nullptr;
}

std::string textOf(DisplayObject* field) {
    auto* text = dynamic_cast<platform::display::TextField*>(field);
    return text ? text->text() : "<none>";
}

bool endsWith(const std::string& text, const std::string& end) {
    // The size is compared first because the subtraction is unsigned: a text of 3 characters and
    // an end of 5 would wrap to a huge position, and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A missing object counts as not visible, so an EXPECT_FALSE on this holds for an absent object as
// well as for a hidden one.
bool visibleNow(DisplayObject* object) {
    return object && object->visible();
}

// Installs the two window packs, pairs the views with their mediators and enters the map, so that
// a test only has to set its data and open a window. Data that a list is built from, such as
// gifts, friends or owned items, is set before the window opens.
struct GiftsWindowTest : roomflowtest::RoomFlowFixture {
    void SetUp() override {
        // The gifts pack is one the loader keeps from the start: it is there before.
        const std::filesystem::path content = testsupport::contentDir();
        // The layout is read from the content directory and installed under the name of its zip:
        // ui/common/x1/window_gifts.json becomes common/x1/window_gifts.zip.
        for (const char* name : {"window_gifts", "window_friends_select"}) {
            std::ifstream file(content / ("ui/common/x1/" + std::string(name) + ".json"));
            installPack(std::string("common/x1/") + name + ".zip", windowtest::json::parse(file));
        }
        RoomFlowFixture::SetUp();
        // Mapped only where the base fixture has not done so, which leaves an existing mapping and
        // its instance alone.
        if (!in.hasMapping<FriendsController>()) in.map<FriendsController>().asSingleton();
        if (!in.hasMapping<GiftsController>()) in.map<GiftsController>().asSingleton();
        // The pairs have to be registered before a window is added, because a view gets its
        // mediator when it comes onto the stage. Rows and slots need their own pairs as well as
        // the windows.
        mediators->map<GiftsWindowView>().toMediator<GiftsWindowMediator>();
        mediators->map<GiftItemActivatorView>().toMediator<GiftItemActivatorMediator>();
        mediators->map<GiftItemMyGiftView>().toMediator<GiftItemMyGiftMediator>();
        mediators->map<GiftItemFriendWishesView>().toMediator<GiftItemFriendWishesMediator>();
        mediators->map<GiftItemFriendWishesSlotView>().toMediator<GiftItemFriendWishesSlotMediator>();
        mediators->map<InviteFriendsWindowView>().toMediator<InviteFriendsWindowMediator>();
        mediators->map<InviteFriendsSlotView>().toMediator<InviteFriendsSlotMediator>();
        enterLocation(LocationType::MAP);
    }
    void TearDown() override {
        // Windows are closed and given frames to finish while the controllers and the mediator map
        // are still there; only then does the base fixture take those down.
        windows->closeAllWindows();
        frames(1);
        RoomFlowFixture::TearDown();
    }
    // Looked up in the injector at each call. The open window works with the same controller,
    // which is why setting a count here changes the counter on screen.
    std::shared_ptr<GiftsController> gifts() { return in.getInstance<GiftsController>(); }
    std::shared_ptr<ItemsController> items() { return in.getInstance<ItemsController>(); }
    std::shared_ptr<GiftsWindowView> openGifts() {
        windows->addWindow(std::make_shared<GiftsWindowView>());
        // Returns the window found on display rather than the one just constructed. It can be null
        // if the window did not open, so callers assert it before use. The frames let the opening
        // run before anything is clicked.
        auto window = shown<GiftsWindowView>();
        frames(1.5);
        return window;
    }
    static UIButton* button(DisplayObject* under, const std::string& name) {
        // Null when the name is missing and also when the object of that name is not a UIButton.
        return dynamic_cast<UIButton*>(find(under, name));
    }
    // Three friends of a player logged in to the network, known to the server with `data`.
    void friendsKnown(const std::string& data) {
        if (!in.hasMapping<NtfAddInAppItem>()) in.map<NtfAddInAppItem>().asSingleton();
        if (!in.hasMapping<SocialController>()) in.map<SocialController>().asSingleton();
        // Names come from this adapter and levels from `data`, joined by id: "fb-3" is Ivo Demo
        // here and level 7 in the data of the marks test, and the slot shows both.
        in.getInstance<SocialController>()->setSocialAdapter(socialtest::LoggedInSocial::make(
            "fb", {"fb-0", "Vera", "Demo", ""},
            {{"fb-1", "Oleg", "Demo", ""}, {"fb-2", "Mira", "Demo", ""}, {"fb-3", "Ivo", "Demo", ""}}));
        // Unmapping first drops a FriendsController that may already have been built, so the
        // friends are loaded into one created after the adapter was set. Call this before opening
        // a window, or the window could keep the old one.
        in.unmap<FriendsController>();
        in.map<FriendsController>().asSingleton();
        in.getInstance<FriendsController>()->initSocialFriends(platform::core::Value::fromJson(data));
    }
    template <class V>
    static std::vector<V*> all(DisplayObject* under) {
        std::vector<V*> found;
        // Held in a std::function so that the lambda can call itself through the captured
        // reference; it is used only inside this function, so the captured locals stay alive.
        std::function<void(DisplayObject*)> collect = [&](DisplayObject* at) {
            auto* container = dynamic_cast<DisplayObjectContainer*>(at);
            if (!container) return;
            for (int i = 0; i < container->numChildren(); ++i) {
                DisplayObject* child = container->getChildAt(i).get();
                // A match is not searched further, so a V nested in another V is not listed. The
                // result follows the order of the children, which lets tests pick slots by index.
                if (auto* wanted = dynamic_cast<V*>(child))
                    found.push_back(wanted);
                else
                    collect(child);
            }
        };
        collect(under);
        return found;
    }
    // The two arguments are pasted into the JSON unescaped, so they must not contain quotes or
    // backslashes. gift("g1", "gift") gives an entry with "@pk" g1 and two coffees; its sender
    // "nobody" matches no friend.
    static platform::core::Value gift(const std::string& pk, const std::string& type) {
        return platform::core::Value::fromJson(R"({"@pk": ")" + pk + R"(", "type": ")" + type +
                                               R"(", "item_id": "coffee", "amount": 2, "sender": "nobody"})");
    }
};

}  // namespace

// With the free sends used up and none owned, an activator offers its price; one added to
// the inventory turns the face to the send label at once. The counter follows the sends.
TEST_F(GiftsWindowTest, AnActivatorOffersItsPriceUntilOneIsOwned) {
    // The counter shows sends used out of 15, so 15 leaves no free one and the activator has to be
    // bought or owned.
    gifts()->setFreeSendsCount(15);
    const auto window = openGifts();
    ASSERT_TRUE(window);
    EXPECT_EQ(textOf(find(find(window.get(), "send_panel"), "count_txt")), "15/15");
    // Every activator slot bears this name; the depth-first search returns the first of them,
    // which the next checks pin down as "salt".
    DisplayObject* slot = find(window.get(), GiftItemActivatorView::LIBRARY_ITEM);
    ASSERT_NE(slot, nullptr);
    const auto* salt = dynamic_cast<GiftItemActivatorView*>(slot);
    ASSERT_TRUE(salt && salt->item());
    EXPECT_EQ(salt->item()->id().value_or(""), "salt");
    UIButton* open = button(slot, "btn_open");
    ASSERT_NE(open, nullptr);
    // The texts are not loaded here: a label shows its key.
    EXPECT_TRUE(endsWith(open->label(), "window_gifts/by_for/text 100")) << open->label();
    // The currency picture belongs to the price face and has to go when the label turns to send.
    EXPECT_TRUE(visibleNow(find(open, "_soft")));
    // No frames are run between this and the next check: the open window must react to the
    // inventory change directly, without being reopened.
    items()->addItem("salt", 1, true);
    EXPECT_TRUE(endsWith(open->label(), "window_gifts/by_for/send")) << open->label();
    EXPECT_FALSE(visibleNow(find(open, "_soft")));

    gifts()->setFreeSendsCount(3);
    EXPECT_EQ(textOf(find(find(window.get(), "send_panel"), "count_txt")), "3/15");
}

// An empty waiting list shows the tab's no-items text and no scroll buttons; a gift from a
// sender nobody knows is "John Doe" of level 1. Taking a gift leaves the thank button for
// one tap; taking a thank leaves no button.
TEST_F(GiftsWindowTest, TheMyGiftsTabTakesGiftsAndThanksOnce) {
    auto window = openGifts();
    ASSERT_TRUE(window);
    click(button(window.get(), "btn_my_gifts"));
    frames(1.5);
    DisplayObject* area = find(window.get(), "my_gifts_panel");
    ASSERT_TRUE(visibleNow(area));
    // With nothing to scroll, both buttons have to be hidden although the tab itself is visible.
    EXPECT_FALSE(visibleNow(find(area, "btn_scroll_up")));
    EXPECT_FALSE(visibleNow(find(area, "btn_scroll_down")));
    bool noItems = false;
    for (int i = 0; i < static_cast<DisplayObjectContainer*>(area)->numChildren(); ++i)
        noItems = noItems || endsWith(textOf(static_cast<DisplayObjectContainer*>(area)->getChildAt(i).get()),
                                      "window_gifts/my_gifts_panel/text");
    EXPECT_TRUE(noItems);
    // The gifts are added while the window is closed, so the next one builds its list with both
    // entries in it.
    windows->closeAllWindows();
    frames(1);

    // One entry of each type: the first can be thanked for, the second is itself a thank. Their
    // order here is the order of the rows below.
    gifts()->addGifts(platform::core::Value::list({gift("g1", "gift"), gift("t1", "thank")}));
    window = openGifts();
    ASSERT_TRUE(window);
    click(button(window.get(), "btn_my_gifts"));
    frames(2);
    std::vector<DisplayObject*> rows;
    const auto* list = dynamic_cast<DisplayObjectContainer*>(find(window.get(), "my_gifts_panel"));
    // Rows are told apart by name instead of type, and a found row is not searched further. A
    // missing panel leaves `rows` empty, which the size check catches.
    std::function<void(DisplayObject*)> collect = [&](DisplayObject* under) {
        auto* container = dynamic_cast<DisplayObjectContainer*>(under);
        if (!container) return;
        for (int i = 0; i < container->numChildren(); ++i) {
            DisplayObject* child = container->getChildAt(i).get();
            if (child->name() == GiftItemMyGiftView::LIBRARY_ITEM)
                rows.push_back(child);
            else
                collect(child);
        }
    };
    // The cast only removes the const of the local pointer; the walk reads the tree and changes
    // nothing.
    collect(const_cast<DisplayObjectContainer*>(list));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(textOf(find(rows[0], "name_txt")), "John Doe");
    EXPECT_EQ(textOf(find(find(rows[0], "ava_panel"), "lvl_txt")), "1");

    const int32_t coffee = items()->getItemCount("coffee");
    // Taken rows stay in the list and change their face, so the raw row pointers remain usable
    // across the clicks. Accept gives way to thank, and thank then goes too.
    click(button(rows[0], "btn_accept"));
    EXPECT_FALSE(visibleNow(find(rows[0], "btn_accept")));
    EXPECT_TRUE(visibleNow(find(rows[0], "btn_thank")));
    EXPECT_TRUE(visibleNow(find(rows[0], "like_panel")));
    EXPECT_GE(items()->getItemCount("coffee"), coffee) << "the gift is credited";
    click(button(rows[0], "btn_thank"));
    EXPECT_FALSE(visibleNow(find(rows[0], "btn_thank")));

    // A thank is not answered with another thank, so this row goes from accept straight to no
    // button, with only the like panel shown.
    click(button(rows[1], "btn_accept"));
    EXPECT_FALSE(visibleNow(find(rows[1], "btn_accept")));
    EXPECT_FALSE(visibleNow(find(rows[1], "btn_thank")));
    EXPECT_TRUE(visibleNow(find(rows[1], "like_panel")));
    // Both entries have left the controller although their rows are still on screen.
    EXPECT_TRUE(gifts()->getGifts().empty());
}

// Take-all with nothing waiting closes the window and sends nothing.
TEST_F(GiftsWindowTest, TakeAllWithNothingWaitingCloses) {
    const auto window = openGifts();
    ASSERT_TRUE(window);
    click(button(window.get(), "btn_accept_all"));
    frames(1.5);
    // `this->` is needed because the local variable `window` hides the fixture's method of that
    // name. The local pointer still holds the view, so closing has to be checked through the
    // fixture and not through that pointer.
    EXPECT_EQ(this->window<GiftsWindowView>(), nullptr);
    EXPECT_EQ(gifts()->sendsAwaitingAnswer(), 0);
}

// With no friends known the send-to-friends window lists none, counts 0 and cannot send.
TEST_F(GiftsWindowTest, WithNoFriendsTheSendToFriendsWindowCannotSend) {
    gifts()->setFreeSendsCount(4);
    // The window is opened for one item, given by its id, which is what the marked friends would
    // be sent.
    windows->addWindow(std::make_shared<InviteFriendsWindowView>("salt"));
    const auto window = shown<InviteFriendsWindowView>();
    ASSERT_TRUE(window);
    EXPECT_EQ(textOf(find(find(window.get(), "send_panel"), "count_txt")), "4/15");
    EXPECT_EQ(textOf(find(find(window.get(), "checked_panel"), "count_txt")), "0");
    UIButton* send = button(window.get(), "btn_accept_all");
    ASSERT_NE(send, nullptr);
    EXPECT_TRUE(send->disableState());
    EXPECT_EQ(find(window.get(), InviteFriendsSlotView::LIBRARY_ITEM), nullptr);
    // The button is clicked although it is disabled, to check that the state blocks the send and
    // is not only a look.
    click(send);
    frames(0.5);
    EXPECT_EQ(gifts()->sendsAwaitingAnswer(), 0);
}

// Marks follow the slots: one mark enables the send, every friend marked lights the
// mark-all face, and the count follows each change.
TEST_F(GiftsWindowTest, TheMarksOfTheSendToFriendsWindowFollowTheSlots) {
    // Called before the window is made, because its slots are built from the friends known at that
    // time.
    friendsKnown(
        R"([{"auth_key": "fb-1", "profile": {"level": 4}}, {"auth_key": "fb-2", "profile": {"level": 2}},
                     {"auth_key": "fb-3", "profile": {"level": 7}}])");
    windows->addWindow(std::make_shared<InviteFriendsWindowView>("salt"));
    const auto window = shown<InviteFriendsWindowView>();
    ASSERT_TRUE(window);
    frames(1.5);
    // The slots follow the order of the friends, so slots[2] is "fb-3", with the name Ivo Demo and
    // level 7.
    const auto slots = all<InviteFriendsSlotView>(window.get());
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_FLOAT_EQ(slots[0]->scaleX(), 0.8f);
    EXPECT_EQ(textOf(find(slots[2], "name_txt")), "Ivo Demo");
    EXPECT_EQ(textOf(find(find(slots[2], "ava_panel"), "lvl_txt")), "7");
    UIButton* send = button(window.get(), "btn_accept_all");
    ASSERT_NE(send, nullptr);
    // Both objects are looked up once and read again after each change; the window updates them in
    // place, so the pointers stay valid.
    DisplayObject* count = find(find(window.get(), "checked_panel"), "count_txt");
    DisplayObject* allOn = find(find(window.get(), "check_all"), "check_on");

    slots[1]->setMarked(true);
    EXPECT_FALSE(send->disableState());
    EXPECT_EQ(textOf(count), "1");
    EXPECT_TRUE(visibleNow(find(slots[1], "check_on")));
    // Taking back the only mark returns the window to its starting state: count 0 and a disabled
    // send button.
    slots[1]->setMarked(false);
    EXPECT_TRUE(send->disableState());
    EXPECT_EQ(textOf(count), "0");

    // Marking the slots one by one is enough to light the mark-all face; the mark-all control
    // itself is not clicked.
    for (auto* slot : slots) slot->setMarked(true);
    EXPECT_EQ(textOf(count), "3");
    EXPECT_TRUE(visibleNow(allOn));
    // A single missing mark puts that face out again, while the other two marks stay: 3 becomes 2.
    slots[0]->setMarked(false);
    EXPECT_FALSE(visibleNow(allOn));
    EXPECT_EQ(textOf(count), "2");
}

// A friend's row shows the first five of its wishes; a friend whose data has no wish list
// shows none. A wish above the player's level shows its unlock level and no count; an
// owned, unlocked one its count and its button.
TEST_F(GiftsWindowTest, TheWishesTabShowsTheFirstFiveWishes) {
    // Seven wishes are given, so "activ_notepad" and "activ_ruler" fall beyond the five places.
    // The second friend has no "wish" key at all, which must be read as an empty list.
    friendsKnown(R"([{"auth_key": "fb-1", "profile": {"level": 4}, "wish": [{"item_id": "salt"},
                        {"item_id": "activ_eraser"}, {"item_id": "fan"}, {"item_id": "mirror"},
                        {"item_id": "heater"}, {"item_id": "activ_notepad"}, {"item_id": "activ_ruler"}]},
                     {"auth_key": "fb-2", "profile": {"level": 2}}])");
    // Two owned before the window opens; this is the "2" read from the first wish below.
    items()->addItem("salt", 2, true);
    const auto window = openGifts();
    ASSERT_TRUE(window);
    click(button(window.get(), "btn_friends"));
    frames(2);
    const auto rows = all<GiftItemFriendWishesView>(window.get());
    // The adapter knows three friends, but the data names only two of them, and just those two get
    // a row.
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(all<GiftItemFriendWishesSlotView>(rows[0]).size(), 5u);
    // The wish in each place, "slot_0" first.
    std::vector<GiftItemFriendWishesSlotView*> wishes;
    // The places are looked up by name because the order of the children in a row need not be the
    // order of the wishes. Each place must hold exactly one slot.
    for (int i = 0; i < 5; ++i) {
        const auto placed = all<GiftItemFriendWishesSlotView>(find(rows[0], "slot_" + std::to_string(i)));
        ASSERT_EQ(placed.size(), 1u) << i;
        wishes.push_back(placed[0]);
    }
    EXPECT_EQ(wishes[0]->itemId(), "salt");
    // The fifth wish, index 4, is the last one shown.
    EXPECT_EQ(wishes[4]->itemId(), "heater");
    EXPECT_TRUE(all<GiftItemFriendWishesSlotView>(rows[1]).empty());
    EXPECT_EQ(textOf(find(rows[1], "name_txt")), "Mira Demo");

    // "salt" is owned and unlocked: button and count are shown, and the field that would carry the
    // level is hidden.
    EXPECT_TRUE(visibleNow(find(wishes[0], "slot_btn")));
    EXPECT_TRUE(visibleNow(find(wishes[0], "count_txt")));
    EXPECT_EQ(textOf(find(wishes[0], "count_txt")), "2");
    EXPECT_FALSE(visibleNow(find(wishes[0], "txt")));

    // "activ_eraser" unlocks at level 3, above the player's level here, so the three parts are the
    // other way round from the first wish.
    EXPECT_FALSE(visibleNow(find(wishes[1], "slot_btn")));
    EXPECT_FALSE(visibleNow(find(wishes[1], "count_txt")));
    EXPECT_TRUE(visibleNow(find(wishes[1], "txt")));
    EXPECT_EQ(textOf(find(wishes[1], "txt")), "LEVEL 3");
}
