// The control panel of a friend's map and its strip, over the demo's pack and the player's
// profile from the profile tests' common data, with the game friends a test names: the
// strip's arrows and friends, and the visit reward window the panel opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/APIDataBase/ServerAPI.h"
#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/asset/uiElements/SkinFixture.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/profile/ProfileFixture.h"
#include "game/model/room/buffs/RoomBuffsController.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/LoggedInSocial.h"
#include "game/model/social/SocialController.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/notify/NtfCurrentFriendChange.h"
#include "game/view/friends/FriendMapBottomMediator.h"
#include "game/view/friends/FriendMapBottomView.h"
#include "game/view/friends/FriendMapControlMediator.h"
#include "game/view/friends/FriendMapControlView.h"
#include "game/view/friends/FriendMapSlotMediator.h"
#include "game/view/friends/FriendMapSlotView.h"
#include "game/view/windows/WindowFixture.h"
#include "game/view/windows/friends/VisitRewardWindowView.h"
#include "platform/core/Random.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/ContentDir.h"
#include "support/DeliveredItems.h"

using namespace game;
using namespace windowtest;
using platform::core::Value;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

struct FriendMapPanelTest : WindowFixture {
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    profiletest::ProfileWiring wiring;
    testsupport::DeliveredItems delivered;
    std::shared_ptr<FriendMapControlView> panel;

    void SetUp() override {
        WindowFixture::SetUp();
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
            std::shared_ptr<platform::display::DisplayList>(), &display));
        in.map<NtfAtlasItemRemoved>().asSingleton();
        in.map<Atlases>().asSingleton();
        in.map<NtfAddInAppItem>().asSingleton();
        in.map<NtfCurrentFriendChange>().asSingleton();
        in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(3));
        // No help is sent here: the panel and the strip only read the allowances.
        in.map<ServerAPI>().toValue(std::shared_ptr<ServerAPI>());
        in.map<SocialController>().asSingleton();
        wiring.wire(in, clock);
        // The record tables in memory, ready at once.
        in.unmap<DataStorage>();
        in.map<DataStorage>().toValue(std::make_shared<skintest::RowsStorage>());
        mediators->map<FriendMapControlView>().toMediator<FriendMapControlMediator>();
        mediators->map<FriendMapBottomView>().toMediator<FriendMapBottomMediator>();
        mediators->map<FriendMapSlotView>().toMediator<FriendMapSlotMediator>();
        std::ifstream file(testsupport::contentDir() + "/ui/common/x1/window_visit_friend.json");
        installPack("common/x1/window_visit_friend.zip", json::parse(file));
    }
    void TearDown() override {
        leave();
        windows->closeAllWindows();
        wiring.unwire();
        WindowFixture::TearDown();
        registry.reset();
    }

    // The player logged in with `count` friends "f1" … who all play.
    void start(int count) {
        std::vector<socialtest::LoggedInSocial::Person> people;
        Value entries = Value::list();
        for (int i = 1; i <= count; ++i) {
            const std::string id = "f" + std::to_string(i);
            people.push_back({id, "Friend", std::to_string(i), ""});
            Value entry = Value::object();
            entry.set("auth_key", id);
            entry.set("profile", Value::fromJson(R"({"level": 2, "experience": 30})"));
            entries.asList().push_back(entry);
        }
        in.getInstance<SocialController>()->setSocialAdapter(
            socialtest::LoggedInSocial::make("fb", {"me", "Vera", "Demo", ""}, people));
        if (!in.hasMapping<CommonAssets>()) in.map<CommonAssets>().asSingleton();
        const auto common = in.getInstance<CommonAssets>();
        common->remove();
        common->resourcesComplete(
            {{CommonAssets::PROJECT_ALIAS,
              delivered.make<RequestJsonResourceItem>("app-storage:/common/_project.json",
                                                      ResourceType::REQUEST_JSON, profiletest::PROJECT)}});
        ASSERT_TRUE(common->ready()) << common->error();
        in.getInstance<FriendsController>()->initSocialFriends(entries);
        if (in.hasMapping<RoomBuffsController>()) in.unmap<RoomBuffsController>();
        in.map<RoomBuffsController>().asSingleton();
        in.getInstance<RoomBuffsController>();
    }
    void visit(const std::string& id) {
        panel = std::make_shared<FriendMapControlView>(id);
        display.stage().addChild(panel);
        ASSERT_TRUE(until([&] { return bottom() && !slots().empty(); }));
    }
    void leave() {
        if (!panel) return;
        display.stage().removeChild(panel.get());
        panel->dispose();
        panel.reset();
    }
    FriendMapBottomView* bottom() const {
        return panel ? dynamic_cast<FriendMapBottomView*>(panel->getChildByName("friend_map_bottom"))
                     : nullptr;
    }
    std::vector<FriendMapSlotView*> slots() const {
        std::vector<FriendMapSlotView*> found;
        auto* holder =
            bottom() ? dynamic_cast<DisplayObjectContainer*>(findByName(*bottom(), "friend_slots")) : nullptr;
        if (!holder) return found;
        for (int i = 0; i < holder->numChildren(); ++i)
            if (auto* slot = dynamic_cast<FriendMapSlotView*>(holder->getChildAt(i).get()))
                found.push_back(slot);
        return found;
    }
    static DisplayObject* findByName(DisplayObject& from, const std::string& name) {
        if (from.name() == name) return &from;
        auto* container = dynamic_cast<DisplayObjectContainer*>(&from);
        if (!container) return nullptr;
        for (int i = 0; i < container->numChildren(); ++i)
            if (DisplayObject* found = findByName(*container->getChildAt(i), name)) return found;
        return nullptr;
    }
    std::vector<std::string> stripIds() const {
        std::vector<std::string> ids;
        for (const FriendMapSlotView* slot : slots()) ids.push_back(slot->friendAsset()->id());
        return ids;
    }
    bool arrowsShown() const {
        DisplayObject* arrow = findByName(*bottom(), "btn_right");
        return arrow && arrow->visible();
    }
    std::shared_ptr<VisitRewardWindowView> reward() const {
        return windows->getWindowByClass<VisitRewardWindowView>();
    }
    void change(const std::string& id) { in.getInstance<NtfCurrentFriendChange>()->dispatch(id); }
    // Turns the loop over `ms` of the virtual clock, 10 ms a turn.
    void wait(double ms) {
        for (double passed = 0; passed < ms; passed += 10) {
            clock.advance(10);
            loop->turn();
        }
    }
};

}  // namespace

// The strip lists every friend but the visited one; its arrows show from seven on.
TEST_F(FriendMapPanelTest, TheArrowsShowFromSevenFriendsInTheStrip) {
    for (const auto& [friends, arrows] : {std::pair{7, false}, std::pair{8, true}}) {
        SCOPED_TRACE(friends);
        start(friends);
        visit("f1");
        EXPECT_EQ(slots().size(), static_cast<size_t>(friends - 1));
        EXPECT_EQ(arrowsShown(), arrows);
        leave();
        windows->closeAllWindows();
    }
}

// After each switch the strip holds every friend but the one on show, each once, and the
// friend's panel follows.
TEST_F(FriendMapPanelTest, AfterTwoSwitchesTheStripHoldsEveryFriendButTheOneOnShow) {
    start(4);
    visit("f1");
    EXPECT_EQ(stripIds(), (std::vector<std::string>{"f2", "f3", "f4"}));
    change("f3");
    EXPECT_EQ(stripIds(), (std::vector<std::string>{"f2", "f1", "f4"}));
    change("f1");
    EXPECT_EQ(stripIds(), (std::vector<std::string>{"f2", "f3", "f4"}));
    EXPECT_EQ(panel->friendId(), "f1");
    EXPECT_EQ(panel->previousFriendId(), "f3");
    EXPECT_EQ(bottom()->friendId(), "f1");
}

// The first visit opens the reward at once; a switch to a friend not yet rewarded opens it
// a quarter of a second later, a switch back to a rewarded one opens nothing, and a panel
// that goes within the quarter second opens nothing either.
TEST_F(FriendMapPanelTest, ASwitchOpensTheRewardAQuarterSecondLaterUnlessThePanelWent) {
    start(4);
    visit("f1");
    ASSERT_TRUE(reward());
    EXPECT_EQ(reward()->friendId(), "f1");
    in.getInstance<RoomBuffsController>()->visitFriend("f1");
    windows->closeAllWindows();

    change("f2");
    EXPECT_FALSE(reward()) << "not at once";
    wait(300);
    ASSERT_TRUE(reward());
    EXPECT_EQ(reward()->friendId(), "f2");
    in.getInstance<RoomBuffsController>()->visitFriend("f2");
    windows->closeAllWindows();

    change("f1");
    wait(300);
    EXPECT_FALSE(reward()) << "f1 had its reward";

    change("f3");
    wait(100);
    leave();
    wait(400);
    EXPECT_FALSE(reward()) << "the map had gone";
}

// A long strip lets its photos load a few at a time, until every slot may show its photo.
TEST_F(FriendMapPanelTest, ALongStripLoadsItsPhotosAFewAtATime) {
    start(21);
    visit("f1");
    const auto allowed = [&] {
        const std::vector<FriendMapSlotView*> shown = slots();
        return std::count_if(shown.begin(), shown.end(),
                             [](const FriendMapSlotView* slot) { return slot->photoAllowed(); });
    };
    ASSERT_EQ(slots().size(), 20u);
    EXPECT_EQ(allowed(), static_cast<long>(FriendMapBottomMediator::PHOTOS_PER_STEP));
    wait(FriendMapBottomMediator::PHOTO_STEP_MS);
    EXPECT_EQ(allowed(), static_cast<long>(2 * FriendMapBottomMediator::PHOTOS_PER_STEP));
    wait(4 * FriendMapBottomMediator::PHOTO_STEP_MS);
    EXPECT_EQ(allowed(), 20);
}
