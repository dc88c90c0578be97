// The room's play model in a room of 60 placed items, 10 of them to find, under the
// countdown: one running frame (the score's time, the countdown, its warning level and
// the "displayedTime" announcement), and one find (the tap on a listed item, the stack
// refilled, the flight's end). The tenth find, which completes the room, and the new
// play after it are left out of the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "RoomBuilder.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/command/room/AnimatePowerUpSlotOverTime.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/powerUPs/RoomTimeWarningLevel.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/roomMode/TimeModeRoomController.h"
#include "game/model/room/roomMode/TwisterRoomController.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfDataStorageRecordAdded.h"
#include "game/notify/NtfDataStorageRecordRemoved.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "game/notify/NtfGameModeRequireAdded.h"
#include "game/notify/NtfGameModeRequireRemoved.h"
#include "game/notify/NtfGameModeRequireRequest.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfOverTimePowerUPActivated.h"
#include "game/notify/NtfOverTimeWindow.h"
#include "game/notify/NtfPlaRoomProfileUnlock.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfPlayRoomFreezeTime.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "game/notify/NtfPlayRoomItemFound.h"
#include "game/notify/NtfPlayRoomItemInStackChanged.h"
#include "game/notify/NtfPlayRoomItemInStackUpdated.h"
#include "game/notify/NtfPlayRoomItemRemovedFromStack.h"
#include "game/notify/NtfPlayRoomItemVisibleChanged.h"
#include "game/notify/NtfPlayRoomOpened.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfPlayRoomSuspended.h"
#include "game/notify/NtfPlayRoomUnFreezeTime.h"
#include "game/notify/NtfRoomInited.h"
#include "game/notify/NtfRoomMissClick.h"
#include "game/notify/NtfRoomTimeWarning.h"
#include "game/notify/NtfSaveTutorState.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/notify/NtfisWindowOpened.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/utils/trigger/Suspended.h"
#include "platform/core/Log.h"
#include "platform/display/Juggler.h"
#include "platform/mvc/CommandMap.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/TurnUntil.h"

namespace {

// The item grid, the pool of names, the room record and the cycle of the find benchmark read these
// counts. The grid's ten columns are written out separately, so a change here adds or drops rows.
// TO_FIND must stay above 1, because the find loop takes a remainder by TO_FIND - 1.
constexpr int ITEMS = 60;
constexpr int TO_FIND = 10;

// Sixty items in a grid of 10 by 6 cells, their tap zones apart.
nlohmann::json sixtyItems() {
    nlohmann::json items = nlohmann::json::array();
    // Item 23 falls in column 3 and row 2, so its place is x = 128 + 768 = 896 and y = 128 + 512 =
    // 640. Neighbours stand 256 apart and are 100 wide and high, which leaves a gap of 156. The
    // pair starts with a number, not a string, so nlohmann keeps it as an array and makes no
    // object of it.
    for (int i = 0; i < ITEMS; ++i)
        items.push_back({{"name", "thing" + std::to_string(i)},
                         {"width", 100},
                         {"height", 100},
                         {"color", "#808080"},
                         {"places", {{128 + 256 * (i % 10), 128 + 256 * (i / 10)}}}});
    // Pairs that start with a string become the members of one object. The scenery is spelled as
    // an explicit array because empty braces would not give an empty array.
    return {{"name", "hall"}, {"items", items}, {"scenery", nlohmann::json::array()}};
}

std::string pool() {
    std::string names;
    // The result is one string parted by spaces, "thing0_01 thing1_01" and so on up to
    // "thing59_01". The first name gets no leading space. The "_01" is added here and is not part
    // of the names that sixtyItems() writes.
    for (int i = 0; i < ITEMS; ++i) names += (i ? " thing" : "thing") + std::to_string(i) + "_01";
    return names;
}

// The empty TestBody() lets a plain benchmark function create the test fixture as a local object.
// No test runner drives it, so start() calls SetUp() and stop() calls TearDown(), and each start()
// needs its stop().
struct World : loadertest::LoaderFixture {
    void TestBody() override {}

    platform::display::Juggler juggler;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    std::shared_ptr<game::OpenedRoom> opened;
    std::shared_ptr<game::PlayRoomInfo> info;
    std::shared_ptr<game::TimeModeRoomController> controller;
    // The overtime slot's command runs on every warning, that is every frame.
    std::unique_ptr<platform::mvc::CommandMap> commands;

    // The fold over the comma operator makes one singleton mapping per listed type, from left to
    // right. As singletons, the notifications that a benchmark fetches from the injector are the
    // same objects that injected code receives.
    template <class... N>
    void mapNotifications() {
        (in.map<N>().asSingleton(), ...);
    }

    void start() {
        // This comes first because the lines below use the fixture's directory, clock and
        // injector.
        SetUp();
        game::TweenAnimationUtils::useJuggler(&juggler);
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        // The fixed seed keeps the random input of the tables the same from run to run.
        platform::core::Random random(3);
        game::DataTableType::setUp(static_cast<double>(clock.nowMs()), random);
        mapNotifications<
            game::NtfPlayRoomItemVisibleChanged, game::NtfPlayRoomItemInStackChanged, game::NtfPlayRoomOpened,
            game::NtfPlayRoomClosed, game::NtfPlayRoomFreezeTime, game::NtfPlayRoomUnFreezeTime,
            game::NtfPlayRoomScorePaused, game::NtfPlayRoomScoreResumed, game::NtfRoomInited,
            game::NtfPlayRoomReady, game::NtfisWindowOpened, game::NtfInterviewEnd,
            game::NtfPlayRoomItemClicked, game::NtfPlayRoomItemInStackUpdated, game::NtfPlayRoomItemFound,
            game::NtfPlayRoomItemRemovedFromStack, game::NtfClearRoomEffects, game::NtfSaveTutorState,
            game::NtfRoomTimeWarning, game::NtfOverTimeWindow, game::NtfRoomMissClick,
            game::NtfOverTimePowerUPActivated, game::NtfAnimatePowerUp, game::NtfPlayRoomAnomalyAnimate,
            game::NtfDataStorageRecordAdded, game::NtfDataStorageRecordRemoved,
            game::NtfDataStorageRecordUpdate, game::NtfPlaRoomProfileUnlock, game::NtfPlayRoomSkillLevelUp,
            game::NtfGameModeRequireRequest, game::NtfGameModeRequireAdded, game::NtfGameModeRequireRemoved,
            game::NtfPlayRoomProfileRequest, game::NtfSetAnomalyInRoom, game::NtfPlayRoomComplete,
            game::NtfPlayRoomSuspended>();
        in.map<game::RoomTimeWarningLevel>().asSingleton();
        commands = std::make_unique<platform::mvc::CommandMap>(in);
        commands->map<game::NtfRoomTimeWarning, game::AnimatePowerUpSlotOverTime>();
        in.map<game::DataStorage>().toSingleton<game::WebDataStorage>();
        // The static cast relies on the mapping just above: the instance behind DataStorage is a
        // WebDataStorage.
        std::static_pointer_cast<game::WebDataStorage>(in.getInstance<game::DataStorage>())->register_();
        in.map<game::OpenedRoom>().asSingleton();
        opened = in.getInstance<game::OpenedRoom>();
        const auto packs = content::RoomBuilder::build(sixtyItems(), "hall");
        // The string is built from a pair of iterators, so zero bytes inside the zip are kept. The
        // path has to agree with the "src" of the record below.
        write(dir / "app/rooms/hall.zip", std::string(packs.room.begin(), packs.room.end()));
        const nlohmann::json record = {
            {"name", "hall"},
            {"src", "app:/rooms/hall.zip"},
            {"easyItems", pool()},
            {"roomSkillLevel", {{{"name", "1"}, {"easyCount", TO_FIND}, {"time", 300}}}}};
        const auto room =
            std::make_shared<game::RoomAsset>(std::make_shared<game::AssetEnvironment>("case_1", nullptr),
                                              platform::core::Value::fromJson(record.dump()),
                                              game::RoomAsset::Location{platform::core::Value("case_1")});
        const auto profile = std::make_shared<game::PlayRoomProfile>(room);
        in.getInstance<game::ActorInjector>()->registerActor(profile);
        info = std::make_shared<game::PlayRoomInfo>(profile);
        in.injectInto(info);
        info->register_();
        // The room loads through the event loop, so the loop is turned until there is a container.
        // A load error ends the wait as well.
        testsupport::turnUntil(*loop, [&] { return info->container() || !info->error().empty(); });
        opened->openRoom(info);
        play();
    }

    // A new play of the room: its items hidden again, a new controller running.
    template <class C = game::TimeModeRoomController>
    void play() {
        // The old controller is removed before its pointer is replaced, so that two controllers do
        // not run the same room. On the first call, from start(), there is none yet.
        if (controller) controller->remove();
        for (const auto& item : info->items()) item->setVisible(false);
        // The pointer's type is the time mode controller, so C has to be that class or one derived
        // from it.
        controller = std::make_shared<C>(info->roomProfile());
        in.getInstance<game::ActorInjector>()->registerActor(controller);
        controller->initItems();
        in.getInstance<game::NtfPlayRoomReady>()->dispatch(info);
    }

    // Gives the first item, in the order of items(), that is in the stack, or null when none is.
    // The scan is part of the timed find.
    std::shared_ptr<game::PlayRoomItemInfo> listed() const {
        for (const auto& item : info->items())
            if (item->inStack()) return item;
        return nullptr;
    }

    void stop() {
        // The controller and the commands go while the injector they were set up with still
        // stands. The juggler and the registry are members of this object but are reached through
        // global pointers, so both pointers are cleared before the object dies. The library may
        // call a benchmark function several times, and each call builds a new World.
        if (controller) controller->remove();
        controller.reset();
        commands.reset();
        game::TweenAnimationUtils::useJuggler(nullptr);
        platform::runtime::LocalStoreRegistry::install(nullptr);
        TearDown();
    }
};

void BM_RoomRunningFrame(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.start();
    // Time enough for any run, within the clock's milliseconds.
    world.controller->setTimeLess(1e6);
    int warnings = 0;
    platform::mvc::ScopedConnection counted =
        world.in.getInstance<game::NtfRoomTimeWarning>()->add([&](int) { ++warnings; });
    for (auto _ : state) world.juggler.advanceTime(1.0 / 60);
    // A warning is expected on each frame, so 1,000 iterations need at least 1,000 of them. The
    // check stands after the loop, outside the timing, and does not return early, so the cleanup
    // below still runs.
    if (world.controller->score()->paused() || warnings < state.iterations())
        state.SkipWithError("the countdown did not run");
    counted.reset();
    world.stop();
}
BENCHMARK(BM_RoomRunningFrame)->Unit(benchmark::kMicrosecond);

void BM_FindAmongSixtyItems(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.start();
    // An error reported before the loop makes the loop run no iterations, and the function still
    // goes on to stop().
    if (world.info->items().size() != static_cast<size_t>(ITEMS))
        state.SkipWithError("not every item is placed");
    // Both notifications are fetched before the loop, so the injector's lookup is not timed.
    const auto clicked = world.in.getInstance<game::NtfPlayRoomItemClicked>();
    const auto landed = world.in.getInstance<game::NtfPlayRoomItemRemovedFromStack>();
    int found = 0;
    for (auto _ : state) {
        // The item is held across both dispatches, since the tap and the landing must concern the
        // same one.
        const auto item = world.listed();
        clicked->dispatch(item);
        landed->dispatch(item);
        // With TO_FIND at 10 the remainder is taken by 9. Iterations 1 to 8 go straight on; the
        // ninth stops the clock, finds the tenth item and starts a new play, so iteration 10 meets
        // a full list again. The counter is not reset, and the next such stop comes at 18.
        if (++found % (TO_FIND - 1) != 0) continue;
        state.PauseTiming();
        const auto last = world.listed();
        clicked->dispatch(last);
        landed->dispatch(last);
        world.play();
        state.ResumeTiming();
    }
    world.stop();
}
BENCHMARK(BM_FindAmongSixtyItems)->Unit(benchmark::kMicrosecond);

// A twister room's frames: the countdown, the overtime slot's command and the twist step,
// with a twist (the swap of every listed item) each seven seconds, its darkening released
// at once.
void BM_TwisterRunningFrame(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.start();
    // This replaces the time mode controller that start() left running. The time is set afterwards
    // because it belongs to the controller in place at that moment.
    world.play<game::TwisterRoomController>();
    world.controller->setTimeLess(1e6);
    int twists = 0;
    platform::mvc::ScopedConnection released = world.in.getInstance<game::NtfPlayRoomSuspended>()->add(
        [&](const std::shared_ptr<game::Suspended>& handle) {
            ++twists;
            handle->release();
        });
    for (auto _ : state) world.juggler.advanceTime(1.0 / 60);
    // 480 frames make eight seconds, one more than the twist's period, so a longer run must have
    // seen a twist. Shorter runs, such as the library's first trial calls, are not judged.
    if (state.iterations() > 60 * 8 && twists == 0) state.SkipWithError("the twister never twisted");
    released.reset();
    world.stop();
}
BENCHMARK(BM_TwisterRunningFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
