// A friend's map. The strip's build: the control panel over its kept pack, up to the strip
// holding a slot for each of 250 friends, whose photos start six at a time: target under
// 30 ms. The running frame of the map headless at 1334 x 750 — the demo's town with the
// friend's pins, the panel and a strip of twelve — moves the town's animation layer and
// draws the screen: target under 16.7 ms (with a plain full-screen pass timed beside it,
// ScreenReference.h).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "ScreenReference.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/model/room/buffs/RoomBuffsController.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/LoggedInSocial.h"
#include "game/model/social/SocialController.h"
#include "game/notify/NtfCurrentFriendChange.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/view/friends/FriendMapBottomMediator.h"
#include "game/view/friends/FriendMapBottomView.h"
#include "game/view/friends/FriendMapControlMediator.h"
#include "game/view/friends/FriendMapControlView.h"
#include "game/view/friends/FriendMapFixture.h"
#include "game/view/friends/FriendMapSlotMediator.h"
#include "game/view/friends/FriendMapSlotView.h"
#include "game/view/map/FriendMapContentMediator.h"
#include "game/view/map/FriendMapContentView.h"
#include "game/view/map/FriendPinPlacementMediator.h"
#include "game/view/map/FriendPinPlacementView.h"
#include "game/view/map/LocationPinMediator.h"
#include "game/view/map/LocationPinView.h"
#include "game/view/map/MapFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/HeadlessSurface.h"
#include "support/ContentDir.h"

namespace {

using maptest::json;
namespace fs = std::filesystem;

// The fixture's TestBody has to be overridden before the type can be constructed. With no test
// runner here, the benchmark calls SetUp and TearDown itself.
struct StripWorld : friendmaptest::FriendMapFixture {
    void TestBody() override {}
};

// Each iteration takes the standing strip down and builds it again for the same friend, so leave,
// visit and the walk over the slots all fall inside the clock.
void BM_FriendMapStrip(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    StripWorld world;
    world.SetUp();
    world.start(251);
    // The pack's first read is outside the timing.
    world.visit("f1");
    // Checked before the loop, because a shorter strip would still give a time, but for less work.
    // The early return tears the world down itself, as nothing else here does.
    if (world.slots().size() != 250) {
        state.SkipWithError("the strip did not fill");
        world.TearDown();
        return;
    }
    // Set back to zero in each iteration, so the counter reports the photos started by the last
    // visit and not a sum over all of them.
    size_t started = 0;
    for (auto _ : state) {
        world.leave();
        world.visit("f1");
        started = 0;
        for (const auto* slot : world.slots()) started += slot->photoAllowed() ? 1 : 0;
    }
    // Read while the last visit's strip is still standing, before TearDown.
    state.counters["slots"] = static_cast<double>(world.slots().size());
    state.counters["photos_started"] = static_cast<double>(started);
    world.TearDown();
}
BENCHMARK(BM_FriendMapStrip)->Unit(benchmark::kMillisecond);

struct MapWorld : maptest::MapFixture {
    void TestBody() override {}
};

// Members are destroyed in reverse order, so the surface, declared first, outlives the world and
// the views drawn on it. The constructor builds the whole scene and the destructor takes it down,
// which also covers a benchmark that returns early.
struct FrameRun {
    platform::render::HeadlessSurface surface{1334, 750};
    MapWorld world;
    std::shared_ptr<game::FriendMapContentView> town;
    std::shared_ptr<game::FriendMapControlView> panel;
    // Stays false when the wait in the constructor gives up; the benchmark reads it before timing
    // anything.
    bool ready = false;

    FrameRun() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        world.SetUp();
        const fs::path content = testsupport::contentDir();
        // The packs' descriptions are read from the content directory. A file that can't be opened
        // makes json::parse throw, so the run stops here instead of going on with an empty pack.
        for (const char* name : {"loca_pins", "window_visit_friend"}) {
            std::ifstream file(content / ("ui/common/x1/" + std::string(name) + ".json"));
            world.installPack(std::string("common/x1/") + name + ".zip", json::parse(file));
        }
        // Each pack is written under app/common/map/, the place the app:/common/map/ addresses in
        // townRecord below point to. The two names must stay the same in both.
        for (const char* pack : {"no_alpha_map_town", "map_town_animation"})
            world.write(std::string("app/common/map/") + pack + ".zip",
                        content::AnimationBuilder::buildFile(content / "animations/common/map" /
                                                             (std::string(pack) + ".json")));
        world.townRecord = json::array({{{"name", "kestrova"},
                                         {"src", "app:/common/map/no_alpha_map_town.zip"},
                                         {"animation_src", "app:/common/map/map_town_animation.zip"}}});
        auto& in = world.in;
        world.mapOnce<game::NtfCurrentFriendChange>();
        world.mapOnce<game::NtfUpdateMapPins>();
        // The hasMapping checks here and below keep whatever the fixture has already mapped. The
        // fixed seed makes the random draws repeat from run to run.
        if (!in.hasMapping<platform::core::Random>())
            in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(3));
        // Mapped to a null pointer: the type has a mapping, but no server object stands behind it.
        if (!in.hasMapping<game::ServerAPI>())
            in.map<game::ServerAPI>().toValue(std::shared_ptr<game::ServerAPI>());
        if (!in.hasMapping<game::SocialController>()) in.map<game::SocialController>().asSingleton();
        // These pairs are registered before town and panel go on the stage below, so that arriving
        // views find their mediators known.
        world.mediators->map<game::FriendMapContentView>().toMediator<game::FriendMapContentMediator>();
        world.mediators->map<game::FriendPinPlacementView>().toMediator<game::FriendPinPlacementMediator>();
        world.mediators->map<game::LocationPinView>().toMediator<game::LocationPinMediator>();
        world.mediators->map<game::FriendMapControlView>().toMediator<game::FriendMapControlMediator>();
        world.mediators->map<game::FriendMapBottomView>().toMediator<game::FriendMapBottomMediator>();
        world.mediators->map<game::FriendMapSlotView>().toMediator<game::FriendMapSlotMediator>();
        // The room ids come back twice: in the friends' location keys, such as case_1:pier, and in
        // the wait for the pier child.
        world.startMap(json::array({{{"name", "t1"}, {"type", "room"}, {"roomID", "pier"}},
                                    {{"name", "t2"}, {"type", "room"}, {"roomID", "warehouse"}}}));
        std::vector<socialtest::LoggedInSocial::Person> people;
        json entries = json::array();
        // Thirteen people, f1 to f13. The map visited is f1's, which leaves the twelve others for
        // the strip. The same id goes into the person and into auth_key, which ties the two lists
        // together.
        for (int i = 1; i <= 13; ++i) {
            const std::string id = "f" + std::to_string(i);
            people.push_back({id, "Friend", std::to_string(i), ""});
            entries.push_back(
                {{"auth_key", id},
                 {"profile", {{"level", 3}, {"experience", 90}}},
                 {"location", json::array({{{"@pk", "case_1:pier"}}, {{"@pk", "case_1:warehouse"}}})}});
        }
        in.getInstance<game::SocialController>()->setSocialAdapter(
            socialtest::LoggedInSocial::make("fb", {"me", "Vera", "Demo", ""}, people));
        if (!in.hasMapping<game::FriendsController>()) in.map<game::FriendsController>().asSingleton();
        // The entries go through text because the controller takes the platform's own Value, not
        // the json type they were built with.
        in.getInstance<game::FriendsController>()->initSocialFriends(
            platform::core::Value::fromJson(entries.dump()));
        if (!in.hasMapping<game::RoomBuffsController>()) in.map<game::RoomBuffsController>().asSingleton();
        town = std::make_shared<game::FriendMapContentView>("f1");
        world.display.stage().addChild(town);
        panel = std::make_shared<game::FriendMapControlView>("f1");
        world.display.stage().addChild(panel);
        // The background is tested first, so the content is searched for its pin only once the
        // town has one. The panel's bottom strip must be there too.
        ready = world.until([&] {
            return town->background() && town->content()->getChildByName("pier") &&
                   panel->getChildByName("friend_map_bottom");
        });
        world.advance(2.6);
    }
    ~FrameRun() {
        // The views go while the world is still up, panel before town, the reverse of how they
        // were added. The shared pointers keep each view alive between removeChild and dispose.
        for (const std::shared_ptr<platform::display::DisplayObject>& view :
             {std::static_pointer_cast<platform::display::DisplayObject>(panel),
              std::static_pointer_cast<platform::display::DisplayObject>(town)}) {
            world.display.stage().removeChild(view.get());
            view->dispose();
        }
        world.TearDown();
    }

    // The world's juggler and the display are advanced separately, both by a fixed sixtieth of a
    // second, so the animation moves equally far per frame however long drawing takes.
    void frame() {
        world.juggler.advanceTime(1.0 / 60);
        world.display.advanceTime(1.0 / 60);
        world.display.render(surface.painter());
        surface.present();
    }
};

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
void BM_FriendMapRunningFrame(benchmark::State& state) {
    FrameRun run;
    if (!run.ready) {
        state.SkipWithError("the friend's map with its pins and strip did not open");
        return;
    }
    // One frame outside the timing, so that work done only on the first draw isn't counted.
    run.frame();
    ScreenReference reference(run.surface);
    for (auto _ : state) reference.time(state, [&] { run.frame(); });
    state.counters["draw_calls"] = static_cast<double>(reference.frameDrawCalls());
    reference.report(state);
}
BENCHMARK(BM_FriendMapRunningFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
