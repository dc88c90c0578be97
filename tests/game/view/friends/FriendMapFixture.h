/*
 * Lets a test log a player in, put a friend's panel on the stage, switch friends and let virtual
 * time pass. The usual order is start, visit, then change or wait, and at last leave. `panel` is
 * the state the strip's lookups hang on: they walk down from it on each call and keep nothing, so
 * a list read after a switch shows the strip as it stands then. The raw pointers they return are
 * not owned by the caller.
 */
#pragma once

// A friend's map's control panel and strip over the demo's pack and the player's profile
// from the profile tests' common data, with the game friends a test names; the record
// tables in memory, so that the visits' allowances are there at once.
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

namespace friendmaptest {

using windowtest::json;

// The injector `in`, `display`, `windows`, `mediators`, `loop` and `clock` are inherited; this
// type adds the friends and the panel.
struct FriendMapFixture : windowtest::WindowFixture {
    FriendMapFixture();
    ~FriendMapFixture() override;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    profiletest::ProfileWiring wiring;
    testsupport::DeliveredItems delivered;
    // Null before visit and after leave, which is what bottom() and leave() test for.
    std::shared_ptr<game::FriendMapControlView> panel;

    void SetUp() override;
    void TearDown() override;

    // The player logged in with `count` friends "f1" … who all play.
    void start(int count);
    // Turns until the first slot is there, so the strip needs somebody to list: after start(1),
    // visit("f1") would fail, because the strip leaves out the visited friend.
    void visit(const std::string& id) {
        panel = std::make_shared<game::FriendMapControlView>(id);
        display.stage().addChild(panel);
        ASSERT_TRUE(until([&] { return bottom() && !slots().empty(); }));
    }
    // `panel` keeps the object alive after it has left the stage, so dispose can still run on it;
    // the reset comes last and makes a second call return at once.
    void leave() {
        if (!panel) return;
        display.stage().removeChild(panel.get());
        panel->dispose();
        panel.reset();
    }
    // Null also while the panel has no such child yet, so it can be polled.
    game::FriendMapBottomView* bottom() const {
        return panel ? dynamic_cast<game::FriendMapBottomView*>(panel->getChildByName("friend_map_bottom"))
                     : nullptr;
    }
    // Gives an empty list, not a failure, while the panel, the strip or its holder is absent;
    // visit relies on this when it polls. Children of another type are skipped.
    std::vector<game::FriendMapSlotView*> slots() const {
        std::vector<game::FriendMapSlotView*> found;
        auto* holder = bottom() ? dynamic_cast<platform::display::DisplayObjectContainer*>(
                                      findByName(*bottom(), "friend_slots"))
                                : nullptr;
        if (!holder) return found;
        for (int i = 0; i < holder->numChildren(); ++i)
            if (auto* slot = dynamic_cast<game::FriendMapSlotView*>(holder->getChildAt(i).get()))
                found.push_back(slot);
        return found;
    }
    // Searches depth first and tests `from` itself before its children, so the first match in
    // child order wins. Where a name occurs twice, start from the container that holds the wanted
    // one.
    static platform::display::DisplayObject* findByName(platform::display::DisplayObject& from,
                                                        const std::string& name) {
        if (from.name() == name) return &from;
        auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(&from);
        if (!container) return nullptr;
        for (int i = 0; i < container->numChildren(); ++i)
            if (platform::display::DisplayObject* found = findByName(*container->getChildAt(i), name))
                return found;
        return nullptr;
    }
    // Keeps the holder's child order, so a comparison checks the order of the friends as well as
    // who is listed.
    std::vector<std::string> stripIds() const {
        std::vector<std::string> ids;
        for (const game::FriendMapSlotView* slot : slots()) ids.push_back(slot->friendAsset()->id());
        return ids;
    }
    // Needs a visited panel, since bottom() is dereferenced. Only the right arrow is looked at,
    // and a missing one counts as not shown.
    bool arrowsShown() const {
        platform::display::DisplayObject* arrow = findByName(*bottom(), "btn_right");
        return arrow && arrow->visible();
    }
    std::shared_ptr<game::VisitRewardWindowView> reward() const {
        return windows->getWindowByClass<game::VisitRewardWindowView>();
    }
    // Switches through the notification, without calling the panel itself.
    void change(const std::string& id) { in.getInstance<game::NtfCurrentFriendChange>()->dispatch(id); }
    // Turns the loop over `ms` of the virtual clock, 10 ms a turn.
    void wait(double ms) {
        // Part of a step counts as a whole one: wait(25) makes three turns and moves the clock 30
        // ms. The loop is turned after each small step, so timers come due one after another and
        // not in a single jump.
        for (double passed = 0; passed < ms; passed += 10) {
            clock.advance(10);
            loop->turn();
        }
    }
};

}  // namespace friendmaptest
