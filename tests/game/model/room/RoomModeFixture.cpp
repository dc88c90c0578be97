/*
 * Builds the surroundings a room mode needs in a test and loads the pier room into them. SetUp
 * installs the juggler and the local store, maps the notifications and recording doubles, and
 * writes the room archive. Only then can openPier load an edited copy of the project's room record
 * and open it. The remaining helpers read item names or stand in for the player and for passing
 * time.
 */
#include "RoomModeFixture.h"

namespace roommode {

RoomModeFixture::RoomModeFixture() = default;
RoomModeFixture::~RoomModeFixture() = default;

void RoomModeFixture::SetUp() {
    LoaderFixture::SetUp();
    // The juggler is installed through a static call, so TearDown has to take it out again before
    // this fixture is destroyed.
    TweenAnimationUtils::useJuggler(&juggler);
    // The fixture owns the registry; install gets a bare pointer, which TearDown resets while the
    // object still exists.
    registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
    platform::runtime::LocalStoreRegistry::install(registry.get());
    // Singletons make ntf() return the same instance that the code under test dispatches on.
    mapNotifications<
        NtfPlayRoomItemVisibleChanged, NtfPlayRoomItemInStackChanged, NtfPlayRoomOpened, NtfPlayRoomClosed,
        NtfPlayRoomFreezeTime, NtfPlayRoomUnFreezeTime, NtfPlayRoomScorePaused, NtfPlayRoomScoreResumed,
        NtfRoomInited, NtfPlayRoomReady, NtfisWindowOpened, NtfInterviewEnd, NtfPlayRoomItemClicked,
        NtfPlayRoomItemInStackUpdated, NtfPlayRoomItemFound, NtfPlayRoomItemRemovedFromStack,
        NtfClearRoomEffects, NtfSaveTutorState, NtfRoomTimeWarning, NtfOverTimeWindow, NtfRoomMissClick,
        NtfOverTimePowerUPActivated, NtfAnimatePowerUp, NtfPlayRoomAnomalyAnimate, NtfPlayRoomSuspended>();
    in.map<OpenedRoom>().asSingleton();
    in.map<RoomWindows>().toValue(std::static_pointer_cast<RoomWindows>(windows));
    in.map<ISearchListPanel>().toValue(std::static_pointer_cast<ISearchListPanel>(searchList));
    in.map<AudioPlayer>().asSingleton();
    opened = in.getInstance<OpenedRoom>();
    // The archive is built from the room's source and has to be in place before openPier points
    // the record at it.
    const auto packs =
        content::RoomBuilder::buildFile(std::filesystem::path(testsupport::contentDir()) / "rooms/pier.json");
    write(dir / "app/rooms/pier.zip", std::string(packs.room.begin(), packs.room.end()));
    listening.push_back(ntf<NtfPlayRoomItemFound>()->add(
        [this](const std::shared_ptr<IPlayRoomItemInfo>& item) { found.push_back(item->shortName()); }));
    listening.push_back(ntf<NtfPlayRoomSuspended>()->add(
        [this](const std::shared_ptr<Suspended>& handle) { suspensions.push_back(handle); }));
}

void RoomModeFixture::TearDown() {
    // The callbacks capture this fixture, so they are disconnected before the rest is taken down.
    listening.clear();
    suspensions.clear();
    TweenAnimationUtils::useJuggler(nullptr);
    platform::runtime::LocalStoreRegistry::install(nullptr);
    LoaderFixture::TearDown();
}

void RoomModeFixture::openPier(const std::string& mode, int easy, int medium, int hard, int time) {
    std::ifstream file(std::filesystem::path(testsupport::contentDir()) / "project/harbour/_project.json");
    nlohmann::json project = nlohmann::json::parse(file);
    // This is a copy of the first room's record, so the edits below stay within this call.
    nlohmann::json pier = project["data"]["room"][0];
    pier["src"] = "app:/rooms/pier.zip";
    auto& level = pier["roomSkillLevel"][0];
    level["easyCount"] = easy;
    level["mediumCount"] = medium;
    level["hardCount"] = hard;
    level["time"] = time;
    // The braces give an array with one object, [{"name": mode}]. With one pair fewer it would
    // hold the array ["name", mode] instead.
    level["gameMode"] = nlohmann::json::array({{{"name", mode}}});
    auto record = std::make_shared<RoomAsset>(std::make_shared<AssetEnvironment>("case_1", nullptr),
                                              platform::core::Value::fromJson(pier.dump()),
                                              RoomAsset::Location{platform::core::Value("case_1")});
    info = std::make_shared<PlayRoomInfo>(std::make_shared<PlayRoomProfile>(record));
    in.injectInto(info);
    bool built = false;
    auto done =
        ntf<NtfResourceReferCompleted>()->add([&](const std::shared_ptr<IResourceRefer>&) { built = true; });
    // The listener is connected before registration starts, so a completion raised during this
    // call is not missed.
    info->register_();
    // An error ends the wait too, so a failed load is reported with its text instead of being
    // waited on. The assertion then returns before the room is opened.
    testsupport::turnUntil(*loop, [&] { return built || !info->error().empty(); });
    ASSERT_TRUE(built) << info->error();
    opened->openRoom(info);
}

auto RoomModeFixture::names(const Items& items) -> Names {
    Names out;
    for (const auto& item : items) out.push_back(item->shortName());
    return out;
}

auto RoomModeFixture::stackNames() const -> Names {
    Names out;
    for (const auto& item : info->availableItems()) out.push_back(item->name());
    return out;
}

auto RoomModeFixture::variants(const PlayRoomItemInfo& item) const -> size_t {
    const auto all = info->allItems();
    // The item itself is counted, so a name with a single variant gives 1, not 0.
    return static_cast<size_t>(std::count_if(
        all.begin(), all.end(), [&](const auto& other) { return other->name() == item.name(); }));
}

void RoomModeFixture::tap(const std::shared_ptr<IPlayRoomItemInfo>& item) {
    ntf<NtfPlayRoomItemClicked>()->dispatch(item);
}

void RoomModeFixture::land(const Item& item) {
    ntf<NtfPlayRoomItemRemovedFromStack>()->dispatch(item);
}

void RoomModeFixture::frame(double seconds) {
    juggler.advanceTime(seconds);
}

}  // namespace roommode
