// The gifts window's paged panels at 1334 × 750, headless: a one-row step of the send
// panel (five activator slots removed, five made) and the my-gifts panel built over 300
// waiting gifts, of which only the page in view becomes rows. And a running frame of each of
// the two windows over the demo's data and packs, drawn: the gifts window on its send tab
// with three friends known, one with a wish list (argument 0), and the send-to-friends
// window for a salt (argument 1); target under 16.7 ms, with a plain full-screen pass timed
// beside it (ScreenReference.h).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "WindowFrame.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/command/room/RoomFlowFixture.h"
#include "game/model/gifts/Gift.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/LoggedInSocial.h"
#include "game/model/social/SocialController.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/windows/gifts/GiftPanels.h"
#include "game/view/windows/gifts/GiftRowMediators.h"
#include "game/view/windows/gifts/GiftRowViews.h"
#include "game/view/windows/gifts/GiftsWindowMediator.h"
#include "game/view/windows/gifts/GiftsWindowView.h"
#include "game/view/windows/selectFriends/InviteFriendsSlotMediator.h"
#include "game/view/windows/selectFriends/InviteFriendsSlotView.h"
#include "game/view/windows/selectFriends/InviteFriendsWindowMediator.h"
#include "game/view/windows/selectFriends/InviteFriendsWindowView.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayList.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "platform/mvc/Injector.h"
#include "support/ContentDir.h"

namespace {

using platform::core::Value;

// The send panel's settings over a fixed list of activators.
class ActivatorsPanel final : public game::BaseGiftPanelImpl {
public:
    // The list is taken by value and moved into the panel, so the caller keeps its own copy. The
    // second name in the settings, "friends_panel", is that of a container that Stage puts in its
    // window.
    explicit ActivatorsPanel(Entries entries)
        : BaseGiftPanelImpl({"sends_gift_panel", "friends_panel", 5, 2, 264, 250, 0.9f, 11}),
          _fixed(std::move(entries)) {}

protected:
    // Returns a copy and leaves _fixed whole, so asking again gives the same entries. The injector
    // isn't used: the rows don't depend on any model.
    Entries buildEntries(platform::mvc::Injector&) override { return _fixed; }
    std::shared_ptr<platform::display::DisplayObject> createRow(
        const std::shared_ptr<game::ISearchable>& e) override {
        // The cast gives null for an entry of another type, so the list should hold
        // InventoryItemAsset objects only, as BM_SendPanelOneRowStep fills it.
        return std::make_shared<game::GiftItemActivatorView>(
            std::dynamic_pointer_cast<game::InventoryItemAsset>(e));
    }

private:
    Entries _fixed;
};

// The my-gifts panel's settings over a fixed list of waiting gifts.
class WaitingGiftsPanel final : public game::BaseGiftPanelImpl {
public:
    // Built like ActivatorsPanel, but with "my_gifts_panel" as the container name, the second area
    // that Stage makes.
    explicit WaitingGiftsPanel(Entries entries)
        : BaseGiftPanelImpl({"my_gifts_panel", "my_gifts_panel", 1, 3, 1194, 137.75f, 0.95f, 4}),
          _fixed(std::move(entries)) {}

protected:
    Entries buildEntries(platform::mvc::Injector&) override { return _fixed; }
    std::shared_ptr<platform::display::DisplayObject> createRow(
        const std::shared_ptr<game::ISearchable>& e) override {
        // The result of the cast is dereferenced at once, so every entry must be a GiftPanelEntry.
        return std::make_shared<game::GiftItemMyGiftView>(
            std::dynamic_pointer_cast<game::GiftPanelEntry>(e)->gift);
    }

private:
    Entries _fixed;
};

// The surroundings of the two panel benchmarks: a window with the areas the panels name, an
// injector with nothing mapped here, and a juggler lent to TweenAnimationUtils for as long as this
// object lives.
struct Stage {
    platform::display::DisplayList display{1334, 750};
    platform::display::Juggler juggler;
    platform::mvc::Injector injector;
    platform::display::DisplayObjectContainer window;

    Stage() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        game::TweenAnimationUtils::useJuggler(&juggler);
        // These names must match the ones in the two panels' settings. A panel added here under a
        // new area name needs that name in this list too.
        for (const char* name : {"friends_panel", "my_gifts_panel"}) {
            auto area = std::make_shared<platform::display::DisplayObjectContainer>();
            area->setName(name);
            window.addChild(area);
        }
    }
    // Takes the juggler back before the member itself is destroyed, so TweenAnimationUtils isn't
    // left with a pointer to a dead object.
    ~Stage() { game::TweenAnimationUtils::useJuggler(nullptr); }
};

void BM_SendPanelOneRowStep(benchmark::State& state) {
    Stage stage;
    const auto env = std::make_shared<game::AssetEnvironment>("", nullptr);
    game::BaseGiftPanelImpl::Entries activators;
    // Twenty activators, activ_0 to activ_19, make four rows of five, so there is a further row to
    // step to. Each one's JSON is joined from two raw strings around its number.
    for (int i = 0; i < 20; ++i)
        activators.push_back(std::make_shared<game::InventoryItemAsset>(
            env, Value::fromJson(R"({"name": "activ_)" + std::to_string(i) +
                                 R"(", "image": "items/salt.png", "price": 50, "currency": "soft"})")));
    ActivatorsPanel panel(activators);
    panel.create(stage.window, stage.injector, nullptr);
    int page = 0;
    for (auto _ : state) {
        // Down one row, then back up: each draw removes one row of five and makes one.
        const int next = page == 0 ? 1 : 0;
        panel.drawFrom(next);
        page = next;
        state.PauseTiming();
        panel.drawFrom(page);
        state.ResumeTiming();
        benchmark::DoNotOptimize(panel.drawnRows().size());
    }
}
BENCHMARK(BM_SendPanelOneRowStep)->Name("step")->Unit(benchmark::kMillisecond);

// Times the whole building of a panel, from its constructor to its drawn rows. The 300 gifts are
// made before the loop, so only copying the list of them into the panel counts, not parsing the
// records.
void BM_MyGiftsPanelBuild(benchmark::State& state) {
    Stage stage;
    game::BaseGiftPanelImpl::Entries gifts;
    for (int i = 0; i < 300; ++i) {
        Value record = Value::object();
        record.set("@pk", std::to_string(i));
        record.set("type", "gift");
        record.set("item_id", "coffee");
        record.set("amount", 1);
        // Eight sender names shared by the 300 gifts, "friend 0" to "friend 7".
        record.set("sender", "friend " + std::to_string(i % 8));
        gifts.push_back(std::make_shared<game::GiftPanelEntry>(game::Gift::fromRecord(record), "Friend"));
    }
    size_t rows = 0;
    for (auto _ : state) {
        WaitingGiftsPanel panel(gifts);
        panel.create(stage.window, stage.injector, nullptr);
        // Reset in each pass, so the counter reports the rows of one build, the last, and not a
        // sum that grows with the number of passes.
        rows = 0;
        for (const auto& row : panel.drawnRows()) rows += row.entries.size();
        // Clearing is untimed and comes before the next pass builds a new panel in the same
        // window. The panel object itself is destroyed at the end of the pass, after the timer has
        // resumed, so its destructor is part of the figure.
        state.PauseTiming();
        panel.clear();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_MyGiftsPanelBuild)->Name("build")->Unit(benchmark::kMillisecond);

// The two windows over the map, with three friends of a logged-in player known to the server.
struct WindowsWorld : roomflowtest::RoomFlowFixture {
    // GoogleTest declares the body as pure virtual, so an empty one is needed before the fixture
    // can be created as a plain object.
    void TestBody() override {}
    // The order is packs, SetUp, mappings, the player's data, and last the map. The models and
    // mediators are thus in place before the location is entered and before any window is added.
    void start() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        const std::filesystem::path content = testsupport::contentDir();
        // Each pack is built from its JSON description in the content directory and installed
        // under the matching .zip name. A window added to this benchmark needs its pack named
        // here.
        for (const char* name : {"window_gifts", "window_friends_select"}) {
            std::ifstream file(content / ("ui/common/x1/" + std::string(name) + ".json"));
            installPack(std::string("common/x1/") + name + ".zip", windowtest::json::parse(file));
        }
        SetUp();
        drawGamePictures(dir / "app", dir / "storage");
        mapOnce<game::NtfAddInAppItem>(in);
        mapOnce<game::SocialController>(in);
        mapOnce<game::GiftsController>(in);
        // Both windows and their rows are mapped, since each view is paired with its mediator by
        // its own type. A new kind of row needs a line here as well.
        mediators->map<game::GiftsWindowView>().toMediator<game::GiftsWindowMediator>();
        mediators->map<game::GiftItemActivatorView>().toMediator<game::GiftItemActivatorMediator>();
        mediators->map<game::GiftItemMyGiftView>().toMediator<game::GiftItemMyGiftMediator>();
        mediators->map<game::GiftItemFriendWishesView>().toMediator<game::GiftItemFriendWishesMediator>();
        mediators->map<game::GiftItemFriendWishesSlotView>()
            .toMediator<game::GiftItemFriendWishesSlotMediator>();
        mediators->map<game::InviteFriendsWindowView>().toMediator<game::InviteFriendsWindowMediator>();
        mediators->map<game::InviteFriendsSlotView>().toMediator<game::InviteFriendsSlotMediator>();
        // The ids tie the two sources together: fb-1 to fb-3 here are the same as the auth_key
        // values given to FriendsController below, so both describe the same three friends.
        in.getInstance<game::SocialController>()->setSocialAdapter(socialtest::LoggedInSocial::make(
            "fb", {"fb-0", "Vera", "Demo", ""},
            {{"fb-1", "Oleg", "Demo", ""}, {"fb-2", "Mira", "Demo", ""}, {"fb-3", "Ivo", "Demo", ""}}));
        // An earlier mapping is dropped first and replaced by a singleton, so the friends set on
        // the instance below are on the same object that later look-ups get.
        if (in.hasMapping<game::FriendsController>()) in.unmap<game::FriendsController>();
        in.map<game::FriendsController>().asSingleton();
        // Only fb-1 has a wish list, of three items with salt among them. The other two have just
        // a level.
        in.getInstance<game::FriendsController>()->initSocialFriends(Value::fromJson(
            R"([{"auth_key": "fb-1", "profile": {"level": 4}, "wish": [{"item_id": "salt"}, {"item_id": "fan"},
                  {"item_id": "mirror"}]},
                {"auth_key": "fb-2", "profile": {"level": 2}}, {"auth_key": "fb-3", "profile": {"level": 7}}])"));
        in.getInstance<game::ItemsController>()->addItem("salt", 2, true);
        enterLocation(game::LocationType::MAP);
    }
};

// Argument 0 opens the gifts window and any other value the friends window for salt. A failed
// opening doesn't return early, so the closing steps at the end run in both cases.
void BM_GiftsWindowsFrame(benchmark::State& state) {
    WindowsWorld world;
    world.start();
    bool shown = false;
    if (state.range(0) == 0) {
        world.windows->addWindow(std::make_shared<game::GiftsWindowView>());
        // Asked right after the window is added, before any frame runs, so a window that closes
        // during the following 1.5 seconds would still count as shown.
        shown = world.shown<game::GiftsWindowView>() != nullptr;
    } else {
        world.windows->addWindow(std::make_shared<game::InviteFriendsWindowView>("salt"));
        shown = world.shown<game::InviteFriendsWindowView>() != nullptr;
    }
    // The rows' pictures and the slides.
    world.frames(1.5);
    if (!shown) {
        state.SkipWithError("the window did not open");
    } else {
        // The argument becomes part of the name, "gifts-0" or "gifts-1", which keeps the two
        // windows' runs apart.
        timeRunningFrames(state, world, "gifts-" + std::to_string(state.range(0)));
    }
    // Closing is followed by a second of frames, so what it sets going has time to run before the
    // fixture is torn down.
    world.windows->closeAllWindows();
    world.frames(1);
    world.TearDown();
}
// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_GiftsWindowsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
