#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "game/model/location/GameLocation.h"
#include "game/model/social/FriendsController.h"
#include "game/notify/NtfCurrentFriendChange.h"
#include "game/view/map/FriendMapContentMediator.h"
#include "game/view/map/FriendMapContentView.h"
#include "game/view/map/FriendPinPlacementView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Value.h"

using namespace game;
using maptest::json;
using platform::core::Value;

namespace {

const json TWO_ROOMS = json::array({{{"name", "t1"}, {"type", "room"}, {"roomID", "pier"}},
                                    {{"name", "t2"}, {"type", "room"}, {"roomID", "warehouse"}}});

// Two friends: one who plays the pier and a location the town has no marker for, one who
// plays the warehouse and a location of another case's harbour; and one without locations.
const char* FRIENDS = R"([
    {"auth_key": "fb-1", "location": [{"@pk": "case_1:pier", "active": false}, {"@pk": "case_1:nowhere"}]},
    {"auth_key": "fb-2", "location": [{"@pk": "case_2:warehouse"}, {"@pk": "case_2:lighthouse"}]},
    {"auth_key": "fb-3", "profile": {"level": 4}}
])";

struct FriendMapContentTest : maptest::MapFixture {
    std::shared_ptr<FriendMapContentView> town;

    void SetUp() override {
        MapFixture::SetUp();
        mediators->map<FriendMapContentView>().toMediator<FriendMapContentMediator>();
        mapOnce<NtfCurrentFriendChange>();
        if (!in.hasMapping<FriendsController>()) in.map<FriendsController>().asSingleton();
    }
    void TearDown() override {
        if (town) {
            display.stage().removeChild(town.get());
            town->dispose();
            town.reset();
        }
        MapFixture::TearDown();
    }
    // The friends' town for `friendId` on the stage, turned until it is built.
    void visit(const std::string& friendId) {
        startMap(TWO_ROOMS);
        in.getInstance<FriendsController>()->initSocialFriends(Value::fromJson(FRIENDS));
        town = std::make_shared<FriendMapContentView>(friendId);
        display.stage().addChild(town);
        ASSERT_TRUE(until([&] { return town->background() != nullptr; }));
    }
    std::vector<std::string> pins() const {
        std::vector<std::string> names;
        for (const auto& child : town->content()->children())
            if (const auto* pin = dynamic_cast<FriendPinPlacementView*>(child.get())) {
                EXPECT_EQ(pin->friendId(), town->friendId());
                names.push_back(pin->name());
            }
        return names;
    }
};

}  // namespace

TEST(FriendMapRules, ALocationKeyNamesTheLocationAfterItsFirstColon) {
    EXPECT_EQ(FriendMapContentMediator::friendLocationNames(Value::fromJson(
                  R"({"location": [{"@pk": "case_1:pier"}, {"@pk": "warehouse"}, {"@pk": "case_1:a:b"}]})")),
              (std::vector<std::string>{"pier", "warehouse", "a:b"}));
    for (const char* none : {"{}", R"({"location": {}})", "null"})
        EXPECT_TRUE(FriendMapContentMediator::friendLocationNames(Value::fromJson(none)).empty()) << none;
}

// The friend's listed locations of the current case that have a marker get a pin at its
// natural size, whatever their state; one without a marker gets none.
TEST_F(FriendMapContentTest, PinsStandOnTheFriendsLocationsThatTheTownHasMarkersFor) {
    visit("fb-1");
    EXPECT_EQ(pins(), std::vector<std::string>{"pier"});
    const auto* pin = dynamic_cast<FriendPinPlacementView*>(town->content()->getChildByName("pier"));
    ASSERT_NE(pin, nullptr);
    EXPECT_FLOAT_EQ(pin->scaleX(), 1.0f);
    EXPECT_EQ(pin->placeClip().get(), town->getLocationPlace(*pin->location()).get());
    // No exchange points on a friend's town.
    EXPECT_EQ(town->content()->getChildByName("snetchen"), nullptr);
}

TEST_F(FriendMapContentTest, AFriendWithoutLocationsOrDataSeesAnEmptyTown) {
    visit("fb-3");
    EXPECT_TRUE(pins().empty());
    EXPECT_NE(town->background(), nullptr);
    in.getInstance<NtfCurrentFriendChange>()->dispatch("fb-unknown");
    EXPECT_TRUE(pins().empty());
}

// Another friend replaces the pins and keeps the town; back to the first, its pins again.
TEST_F(FriendMapContentTest, AnotherFriendReplacesThePinsAndKeepsTheTown) {
    visit("fb-1");
    const auto* drawing = town->townClip().get();
    const auto change = in.getInstance<NtfCurrentFriendChange>();
    change->dispatch("fb-2");
    EXPECT_EQ(town->friendId(), "fb-2");
    EXPECT_EQ(pins(), std::vector<std::string>{"warehouse"});
    change->dispatch("fb-1");
    EXPECT_EQ(pins(), std::vector<std::string>{"pier"});
    EXPECT_EQ(town->townClip().get(), drawing);
}

TEST_F(FriendMapContentTest, WindowsRestTheTownsAnimation) {
    visit("fb-1");
    town->startAnimation();
    ASSERT_TRUE(town->townAnimation()->isPlaying());
    const auto first = openWindow();
    EXPECT_FALSE(town->townAnimation()->isPlaying());
    windows->removeWindow(first);
    EXPECT_TRUE(until([&] { return town->townAnimation()->isPlaying(); }));
}
