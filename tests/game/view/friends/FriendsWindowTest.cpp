// The friends window over its demo pack with the game friends a test names: paging and the
// call buttons of its cards.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FriendMapFixture.h"
#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/LoggedInSocial.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/social/SocialController.h"
#include "game/model/social/struct/userProfile/SNUserProfile.h"
#include "game/view/windows/friends/FriendsCardMediator.h"
#include "game/view/windows/friends/FriendsCardView.h"
#include "game/view/windows/friends/FriendsWindowMediator.h"
#include "game/view/windows/friends/FriendsWindowView.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/render/PixelCheck.h"
#include "support/ContentDir.h"

using namespace game;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// Reuses the map fixture's services and its start for a window in place of a panel. Lookups begin
// at `window`, so a test that opens it twice closes and resets the first one in between.
struct FriendsWindowTest : friendmaptest::FriendMapFixture {
    std::shared_ptr<FriendsWindowView> window;

    void SetUp() override {
        // Must come first: the lines below add to the mappings and mediators that the base sets
        // up.
        FriendMapFixture::SetUp();
        in.map<SocialBuffs>().asSingleton();
        mediators->map<FriendsWindowView>().toMediator<FriendsWindowMediator>();
        mediators->map<FriendsCardView>().toMediator<FriendsCardMediator>();
        mediators->map<FriendsCardInviteView>().toMediator<FriendsCardIviteMediator>();
        std::ifstream file(testsupport::contentDir() + "/ui/common/x1/window_friends.json");
        installPack("common/x1/window_friends.zip", friendmaptest::json::parse(file));
    }
    // Pass false when the player has no game friends; no card would come then, and the wait for
    // one would fail.
    void open(bool withCards = true) {
        window = std::make_shared<FriendsWindowView>();
        windows->addWindow(window);
        ASSERT_TRUE(loaded(*window));
        if (withCards) {
            ASSERT_TRUE(until([&] { return !cards().empty(); }));
        }
    }
    // Reads the holder afresh on each call and is empty until the window and its holder exist, so
    // open and click can poll it.
    std::vector<FriendsCardView*> cards() const {
        std::vector<FriendsCardView*> found;
        auto* holder =
            window ? dynamic_cast<DisplayObjectContainer*>(findByName(*window, "friend_cards")) : nullptr;
        if (!holder) return found;
        for (int i = 0; i < holder->numChildren(); ++i)
            if (auto* card = dynamic_cast<FriendsCardView*>(holder->getChildAt(i).get()))
                found.push_back(card);
        return found;
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> ids;
        for (const FriendsCardView* card : cards()) ids.push_back(card->entry()->id());
        return ids;
    }
    // Null if the name is not found or belongs to something other than a button. `from` matters,
    // as more than one container may hold a button of the same name.
    UIButton* button(DisplayObject& from, const std::string& name) const {
        return dynamic_cast<UIButton*>(findByName(from, name));
    }
    // Needs an open window. A name that is not found counts as not visible, so a false result
    // covers both hidden and absent.
    bool visible(const std::string& name) const {
        const DisplayObject* found = findByName(*window, name);
        return found && found->visible();
    }
    // Dispatches the button's own signal, so no pointer event or position is involved, then waits
    // until there are cards to read.
    void click(UIButton* pressed) {
        ASSERT_NE(pressed, nullptr);
        pressed->onClick().dispatch(pressed);
        ASSERT_TRUE(until([&] { return !cards().empty(); }));
    }
};

}  // namespace

// Three friends fill one page; a fourth brings the next button, whose page holds it alone.
TEST_F(FriendsWindowTest, PagesHoldThreeCardsAndTheNextButtonShowsOnlyWhenMoreFollow) {
    start(3);
    open();
    EXPECT_EQ(shown(), (std::vector<std::string>{"f1", "f2", "f3"}));
    EXPECT_FALSE(visible("btn_next"));
    EXPECT_FALSE(visible("btn_prev"));
    windows->closeAllWindows();
    window.reset();

    // Replaces the three friends by four within the same fixture; at three cards a page, the
    // fourth is left for the second page.
    start(4);
    open();
    EXPECT_TRUE(visible("btn_next"));
    click(button(*window, "btn_next"));
    EXPECT_EQ(shown(), std::vector<std::string>{"f4"});
    EXPECT_FALSE(visible("btn_next"));
    EXPECT_TRUE(visible("btn_prev"));
    click(button(*window, "btn_prev"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"f1", "f2", "f3"}));
}

// Calling a friend dims that card's call button and restores the one called before.
TEST_F(FriendsWindowTest, CallingAFriendDimsItsButtonAndRestoresTheOneBefore) {
    start(3);
    open();
    // Finds the card and its button again on each use. The button sits inside the card's clip,
    // hence the wait for rootClip. The check is an EXPECT because an ASSERT cannot stand in a
    // lambda that returns a value.
    const auto call = [&](int index) {
        FriendsCardView* card = cards().at(static_cast<size_t>(index));
        EXPECT_TRUE(until([&] { return card->rootClip() != nullptr; }));
        return button(*card, "btn_call");
    };
    // Ends the test here if the button is missing, before the pointer is used below.
    ASSERT_NE(call(0), nullptr);
    call(0)->onClick().dispatch(call(0));
    EXPECT_FLOAT_EQ(call(0)->alpha(), FriendsCardMediator::DIMMED);
    EXPECT_FALSE(call(0)->touchable());
    // The second call is what shows the restoring: card 0 must get back both its full alpha and
    // its touch.
    call(1)->onClick().dispatch(call(1));
    EXPECT_FLOAT_EQ(call(1)->alpha(), FriendsCardMediator::DIMMED);
    EXPECT_FLOAT_EQ(call(0)->alpha(), 1.0f);
    EXPECT_TRUE(call(0)->touchable());
    // Index 1 is the card of f2, since the ids count from 1; the controller's selection has to
    // follow the last call.
    EXPECT_EQ(in.getInstance<FriendsController>()->getSelectedFriend()->id(), "f2");
}

// A connected player without game friends is offered the invite tab, which lists the
// network's friends; a guest is offered the accounts window and no invite tab.
TEST_F(FriendsWindowTest, WithoutGameFriendsTheWindowOffersTheInvitesOrTheConnection) {
    start(0);
    // Takes the place of the empty adapter from start(0). The network now knows n1, while
    // FriendsController still has no game friends.
    auto adapter =
        socialtest::LoggedInSocial::make("fb", {"me", "Vera", "Demo", ""}, {{"n1", "New", "One", ""}});
    // A Facebook friend may always be invited.
    std::static_pointer_cast<SNUserProfile>(adapter->friendsInfo().front())->setCanInvite(true);
    // Handed over only after the invite flag is set, so the window opens with n1 already
    // invitable.
    in.getInstance<SocialController>()->setSocialAdapter(adapter);
    open(false);
    EXPECT_TRUE(visible("no_friend_panel"));
    EXPECT_FALSE(visible("no_connect_panel"));
    EXPECT_TRUE(visible("btn_invite"));
    auto* noFriend = dynamic_cast<DisplayObjectContainer*>(findByName(*window, "no_friend_panel"));
    ASSERT_NE(noFriend, nullptr);
    // Looked up inside the panel, because the tab panel has a button of the same name.
    UIButton* invite = button(*noFriend, "btn_invite");
    ASSERT_NE(invite, nullptr);
    invite->onClick().dispatch(invite);
    // Counts the holder's children whatever their type, since cards() takes only FriendsCardView;
    // the single child expected is the one for n1.
    ASSERT_TRUE(until([&] {
        return findByName(*window, "friend_cards") &&
               dynamic_cast<DisplayObjectContainer*>(findByName(*window, "friend_cards"))->numChildren() == 1;
    }));
    EXPECT_FALSE(visible("no_friend_panel"));
    windows->closeAllWindows();
    window.reset();

    // Without an adapter the player is a guest; the empty friends' list from start(0) still
    // stands.
    in.getInstance<SocialController>()->setSocialAdapter(nullptr);
    open(false);
    EXPECT_TRUE(visible("no_connect_panel"));
    EXPECT_FALSE(visible("no_friend_panel"));
    auto* tabs = dynamic_cast<DisplayObjectContainer*>(findByName(*window, "tab_panel"));
    ASSERT_NE(tabs, nullptr);
    // The search starts at the tabs, so the button of the same name in the no-friend panel cannot
    // be taken for this one.
    EXPECT_FALSE(button(*tabs, "btn_invite")->visible());
}

// The tab on show is drawn in its selected picture, the others at rest; a switch moves the
// look with it. The pixels read lie in each tab's upper left, clear of its caption.
TEST_F(FriendsWindowTest, TheSelectedTabIsDrawnSelected) {
    // The two colours lie 59, 58 and 42 apart in red, green and blue, so the tolerance of 8 used
    // below cannot take one for the other.
    constexpr rendertest::Pixel AT_REST{0x8e, 0x6e, 0x4e, 255}, SELECTED{0xc9, 0xa8, 0x78, 255};
    start(3);
    open();
    advance(1);
    auto* tabs = dynamic_cast<DisplayObjectContainer*>(findByName(*window, "tab_panel"));
    ASSERT_NE(tabs, nullptr);
    // As large as the stage's view port, so that stage coordinates can be used directly as pixel
    // coordinates.
    platform::render::HeadlessSurface surface(1334, 750);
    // Renders again on each call, so a reading after a switch shows the new state. The point {20,
    // 8} is in the tab's own space and is turned into stage coordinates first.
    const auto drawn = [&](const char* tab) {
        const auto at = button(*tabs, tab)->localToGlobal({20, 8});
        display.render(surface.painter());
        return rendertest::pixelAt(surface.painter(), static_cast<int>(at.x), static_cast<int>(at.y));
    };
    EXPECT_TRUE(rendertest::near(drawn("btn_friend"), SELECTED, 8));
    EXPECT_TRUE(rendertest::near(drawn("btn_guest"), AT_REST, 8));

    UIButton* guests = button(*tabs, "btn_guest");
    // Dispatched directly because click() would wait for cards, which this tab need not have. No
    // time passes before the next reading, so the look has to change at once.
    guests->onClick().dispatch(guests);
    EXPECT_TRUE(rendertest::near(drawn("btn_guest"), SELECTED, 8));
    EXPECT_TRUE(rendertest::near(drawn("btn_friend"), AT_REST, 8));
}
