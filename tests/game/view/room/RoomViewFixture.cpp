/*
 * Builds a room to play in and records what it announces. SetUp maps the notifications and
 * mediators, writes the pier's packs where its record looks for them and hangs up listeners that
 * add a line to `heard`. shown() opens the pier through openPier(), puts the view on the stage and
 * waits for its clip. From there advance() moves the clock and turns the loop, frame() moves the
 * display, and finger() sends one touch followed by one frame.
 */
#include "RoomViewFixture.h"

namespace roomviewtest {

RoomViewFixture::RoomViewFixture() = default;
RoomViewFixture::~RoomViewFixture() = default;

void RoomViewFixture::SetUp() {
    ControlFixture::SetUp();
    TweenAnimationUtils::useJuggler(&display.juggler());
    RoomConfig::Notifications::mapSingletons(in);
    in.map<NtfRequestFirstTimePlay>().asSingleton();
    in.map<OpenedRoom>().asSingleton();
    in.map<RoomItemPairSelection>().asSingleton();
    in.map<RoomModeFactories>().asSingleton();
    mediators->map<RoomView>().toMediator<RoomMediator>();
    mediators->map<RoomItemView>().toMediator<RoomItemMediator>();
    opened = in.getInstance<OpenedRoom>();

    // The packs are built from the content folder for each test and land under dir/app, which the
    // app:/ paths in pierRecord() stand for.
    const auto packs = content::RoomBuilder::buildFile(contentFolder() / "rooms/pier.json");
    write(dir / "app/rooms/pier.zip", std::string(packs.room.begin(), packs.room.end()));
    write(dir / "app/rooms/pier_shadows.zip", std::string(packs.shadows.begin(), packs.shadows.end()));
    const auto back =
        content::AnimationBuilder::buildFile(contentFolder() / "animations/storage/rooms/pier_back.json");
    write(dir / "app/rooms/pier_back.zip", std::string(back.begin(), back.end()));

    const auto record = [this](const std::string& what) {
        // `what` is copied into the listener because the argument is gone by the time a
        // notification comes; the generic parameters let one recorder serve notifications with
        // different arguments.
        return [this, what](const auto&...) { heard.push_back(what); };
    };
    listening.push_back(in.getInstance<NtfPlayRoomOpened>()->add(record("opened")));
    listening.push_back(in.getInstance<NtfPlayRoomReady>()->add(record("ready")));
    listening.push_back(in.getInstance<NtfRequestFirstTimePlay>()->add(record("first play")));
    listening.push_back(in.getInstance<NtfPlayRoomClosed>()->add(record("closed")));
    listening.push_back(
        in.getInstance<NtfPlayRoomItemClicked>()->add([this](const std::shared_ptr<IPlayRoomItemInfo>& item) {
            heard.push_back("clicked " + item->clipName());
        }));
    listening.push_back(in.getInstance<NtfAnimatePowerUp>()->add([this](const std::string& kind, bool on) {
        heard.push_back("power-up " + kind + (on ? " on" : " off"));
    }));
    listening.push_back(in.getInstance<NtfAddClickEffect>()->add(
        [this](pd::Point, const std::string& kind) { heard.push_back("effect " + kind); }));
}

void RoomViewFixture::TearDown() {
    // The view leaves the stage and the listeners go before the base class takes down its part.
    // The registry is uninstalled before it is destroyed, so the installed pointer does not
    // outlive it.
    if (view && view->stage()) display.stage().removeChild(view.get());
    listening.clear();
    TweenAnimationUtils::useJuggler(nullptr);
    ControlFixture::TearDown();
    if (registry) platform::runtime::LocalStoreRegistry::install(nullptr);
    registry.reset();
}

auto RoomViewFixture::openPier(const std::string& backSrc, const RoomGameModeType* mode)
    -> std::shared_ptr<PlayRoomInfo> {
    auto profile = std::make_shared<PlayRoomProfile>(pierRecord(backSrc));
    if (mode) {
        // A mode is kept in the room's record, so the profile is registered on a store.
        useStore();
        // Order matters: useStore() has mapped the storage before the profile is injected and
        // registered, and the mode is set last, so that it lands in a stored record.
        in.injectInto(profile);
        profile->register_();
        profile->setGameMode(*mode);
    }
    auto made = std::make_shared<PlayRoomInfo>(profile);
    in.injectInto(made);
    bool placed = false;
    listening.push_back(in.getInstance<NtfResourceReferCompleted>()->add(
        [&placed, made](const std::shared_ptr<IResourceRefer>& refer) { placed = placed || refer == made; }));
    made->register_();
    EXPECT_TRUE(until([&] { return placed; })) << made->error();
    opened->openRoom(made);
    return made;
}

void RoomViewFixture::useStore() {
    // The registry doubles as the mark that the store is set up, so a second call changes nothing.
    if (registry) return;
    registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
    platform::runtime::LocalStoreRegistry::install(registry.get());
    DataTableType::setUp(static_cast<double>(clock.nowMs()), random);
    shareAll<NtfDataStorageRecordAdded, NtfDataStorageRecordRemoved, NtfDataStorageRecordUpdate,
             NtfPlaRoomProfileUnlock, NtfPlayRoomSkillLevelUp, NtfGameModeRequireRequest,
             NtfGameModeRequireAdded, NtfGameModeRequireRemoved, NtfPlayRoomProfileRequest,
             NtfSetAnomalyInRoom, NtfPlayRoomComplete>();
    in.map<DataStorage>().toSingleton<WebDataStorage>();
    std::static_pointer_cast<WebDataStorage>(in.getInstance<DataStorage>())->register_();
}

auto RoomViewFixture::shown(float width, float height, const RoomGameModeType* mode) -> RoomView& {
    info = openPier("app:/rooms/pier_back.zip", mode);
    view = std::make_shared<RoomView>(info);
    view->setWidth(width);
    view->setHeight(height);
    display.stage().addChild(view);
    EXPECT_TRUE(until([&] { return view->roomClip() != nullptr; }));
    return *view;
}

// Milliseconds here, seconds in frame(); neither calls the other, so a test that needs both clocks
// moved must call both.
void RoomViewFixture::advance(double ms) {
    clock.advance(ms);
    loop->turn();
}

void RoomViewFixture::frame(double seconds) {
    display.advanceTime(seconds);
}

// A frame follows each event, so two phases of a touch are not handled in the same frame.
void RoomViewFixture::finger(Pointer::Phase phase, pd::Point at, int id) {
    display.handleInput(Pointer{phase, id, at.x, at.y});
    frame();
}

auto RoomViewFixture::listed(size_t index) -> std::shared_ptr<PlayRoomItemInfo> {
    return listed(info->items().at(index));
}

auto RoomViewFixture::listed(const std::shared_ptr<PlayRoomItemInfo>& item)
    -> std::shared_ptr<PlayRoomItemInfo> {
    item->setVisible(true);
    item->setInStack(true);
    return item;
}

auto RoomViewFixture::itemOfClip(const std::string& clipName) const -> std::shared_ptr<PlayRoomItemInfo> {
    for (const auto& item : info->container()->allItems())
        if (item->clipName() == clipName) return item;
    return nullptr;
}

auto RoomViewFixture::viewOf(const PlayRoomItemInfo& item) -> RoomItemView& {
    auto found = std::dynamic_pointer_cast<RoomItemView>(view->getRoomItemClip(item));
    EXPECT_NE(found, nullptr) << item.clipName();
    return *found;
}

// Measured in stage coordinates, the ones finger() and drag() take.
auto RoomViewFixture::centreOf(pd::DisplayObject& object) -> pd::Point {
    const pd::Rect r = object.getBounds(&display.stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void RoomViewFixture::drag(pd::Point at, int moves, float drift) {
    finger(Pointer::Phase::Down, at);
    // The drift is split evenly: 4 moves and a drift of 20 touch +5, +10, +15 and +20. With no
    // moves the loop is skipped, division included, and Down is followed by Up. The one-second
    // frame at the end leaves time for what the touch set going.
    for (int i = 1; i <= moves; ++i)
        finger(Pointer::Phase::Move,
               {at.x + drift * static_cast<float>(i) / static_cast<float>(moves), at.y});
    finger(Pointer::Phase::Up, {at.x + drift, at.y});
    frame(1);
}

auto RoomViewFixture::clicks() const -> Strings {
    Strings out;
    // rfind(prefix, 0) == 0 is a starts-with test; lines such as "opened" and "ready" are dropped
    // and the order is kept.
    for (const auto& line : heard)
        if (line.rfind("clicked", 0) == 0 || line.rfind("effect", 0) == 0 || line.rfind("power-up", 0) == 0)
            out.push_back(line);
    return out;
}

}  // namespace roomviewtest
