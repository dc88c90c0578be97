/*
 * Builds the world the room command tests run in: a temporary store, a harbour project on disk,
 * the mapped notifications, commands and mediators, and recorders for what those commands cause.
 * SetUp lays the files down first, maps the room classes, waits for the common assets and the
 * towns, and begins recording last. A test then dispatches a notification and reads the outcome
 * from the lines in heard, from the statistic store through cases, or from the shared opened room.
 * Loading is asynchronous, so results are awaited with until, and TearDown undoes the setup from
 * the listeners down to the store.
 */
#include "RoomFlowFixture.h"

namespace roomflowtest {

RoomFlowFixture::RoomFlowFixture() = default;
RoomFlowFixture::~RoomFlowFixture() = default;

void RoomFlowFixture::SetUp() {
    WindowFixture::SetUp();
    // The store lives under the test's own directory and clock. It is installed globally here,
    // ahead of the wiring and the assets, and cases later reads the statistics back from this same
    // registry.
    registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
    platform::runtime::LocalStoreRegistry::install(registry.get());
    // The aliasing constructor with an empty owner gives a shared pointer that counts nothing and
    // deletes nothing, because display is a member of the fixture and must not be freed by the
    // injector.
    in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
        std::shared_ptr<platform::display::DisplayList>(), &display));
    wiring.wire(in, clock);
    const fs::path content = testsupport::contentDir();
    for (const auto& file : fs::directory_iterator(content / "project/common"))
        copy(file.path(), dir / "storage/common" / file.path().filename());
    copy(content / "project/harbour/_project.json", dir / "storage/harbour/_project.json");
    copy(content / "project/harbour/_dialogs.json", dir / "storage/harbour/_dialogs.json");
    const auto packs = content::RoomBuilder::buildFile(content / "rooms/pier.json");
    // The string is built from an iterator pair, so zero bytes inside the zip are kept. Tests
    // delete, rename or overwrite this very path to make the pier fail to open.
    write(dir / "storage/rooms/pier.zip", std::string(packs.room.begin(), packs.room.end()));
    for (const char* name : {"window_enter_hog", "window_room_complete", "window_time_over",
                             "window_buy_powerups", "window_location_level_up", "window_locked_hog",
                             "character_assistant_hopeful", "character_assistant_sad"}) {
        std::ifstream file(content / ("ui/common/x1/" + std::string(name) + ".json"));
        installPack(std::string("common/x1/") + name + ".zip", windowtest::json::parse(file));
    }
    installAnimation("movie_purple_haze_animated_vanim");
    installAnimation("window_room_complete_neonWave_animated_vanim");
    installAnimation("window_room_complete_button_animated_vanim");
    installAnimation("enter_button_animated_vanim");
    // The power-up slots' cooldown overlay, preloaded with the common assets.
    installAnimation("powerup_animated_vanim");
    mapRoom();
    in.map<game::CommonAssets>().asSingleton();
    in.map<game::Anomaly>().asSingleton();
    // The power-up animation is preloaded with these assets, so the files above have to be in
    // place before this instance is asked for.
    common = in.getInstance<game::CommonAssets>();
    // An error ends the wait as well as success does, so a failed load is reported at once with
    // its own text by the next assertion rather than as a timeout.
    ASSERT_TRUE(until([&] { return common->ready() || !common->error().empty(); })) << "the common assets";
    ASSERT_TRUE(common->ready()) << common->error();
    const auto screen = in.getInstance<game::CurrentScreen>();
    in.getInstance<game::NtfPreloaderCompleted>()->dispatch();
    ASSERT_TRUE(until([&] { return screen->townAsset() != nullptr; })) << "the towns for the map";
    // Comes after mapRoom has mapped the commands. Tests take an empty heard list as the sign that
    // a command refused the dispatch and stopped it there.
    listen();
}

// The listeners go first because their lambdas hold this fixture, then the command map, which was
// built on the injector, and then the injector's own content.
void RoomFlowFixture::TearDown() {
    listening.clear();
    commands.reset();
    // The context's end, as the game ends it: a room still loading is let go.
    in.teardown();
    wiring.unwire();
    WindowFixture::TearDown();
    // The global pointer is raw, so it is cleared before the registry is destroyed; in the other
    // order it would dangle between the two lines.
    platform::runtime::LocalStoreRegistry::install(nullptr);
    registry.reset();
}

// Notifications and shared models are mapped before the command map is built on the same injector.
// A command added here must have its notification mapped above.
void RoomFlowFixture::mapRoom() {
    game::RoomConfig::Notifications::mapSingletons(in);
    // A braced list in a range-for needs one element type; each mapOnce instantiation has the same
    // signature, so a further notification is just one more entry.
    for (auto mapped : {&mapOnce<game::NtfRoomOpenedPowerUps>, &mapOnce<game::NtfPlayRoomSkillLevelUp>,
                        &mapOnce<game::NtfSetAnomalyInRoom>, &mapOnce<game::NtfMinigameOpen>,
                        &mapOnce<game::NtfInterviewEnd>, &mapOnce<game::NtfSaveTutorState>,
                        &mapOnce<game::NtfMinigamePairItemMach>, &mapOnce<game::NtfHexagonItemMach>,
                        &mapOnce<game::NtfUpdateMapPins>, &mapOnce<game::NtfShowItemInfo>,
                        &mapOnce<game::NtfInventoryItemAssetAdded>, &mapOnce<game::NtfBuyButtonClicked>,
                        &mapOnce<game::NtfBuyTransactionTestClass>,
                        // What the item finder is built with (the result window asks for it).
                        &mapOnce<game::NtfShowMeHowElementUI>, &mapOnce<game::NtfRequestToDisposeShowMeHow>,
                        &mapOnce<game::NtfScrollToMapViewItemRequested>})
        mapped(in);
    // The enter window's pictures (previews, anomalies, items) come through the atlases.
    if (!in.hasMapping<game::Atlases>()) {
        mapOnce<game::NtfAtlasItemRemoved>(in);
        in.map<game::Atlases>().asSingleton();
        in.getInstance<game::Atlases>()->register_();
    }
    in.map<game::OpenedRoom>().asSingleton();
    // As a singleton this is the same object the commands work on, so tests can read enterCount or
    // preset bombUseCount directly through opened.
    opened = in.getInstance<game::OpenedRoom>();
    in.map<game::SocialBuffs>().asSingleton();
    in.map<game::RoomModeFactories>().asSingleton();
    game::RoomConfig::registerControllers(*in.getInstance<game::RoomModeFactories>());
    in.map<game::RoomWindows>().toValue(std::make_shared<game::RoomWindowViews>(in));
    // NtfMinigameOpen is mapped above but gets no command here; a test that opens a mini-game maps
    // OpenMinigame to it on this command map itself.
    commands = std::make_unique<platform::mvc::CommandMap>(in);
    commands->map<game::NtfPlayRoomStartAnimationComplete, game::StartRoomTutor>();
    commands->map<game::NtfCloseRoom, game::CloseRoom>();
    commands->map<game::NtfMapRoomOpen, game::OpenRoom>();
    commands->map<game::NtfMapRoomSelected, game::StartOpenRoom>();
    commands->map<game::NtfStartRoomCompleteCommand, game::RoomComplete>();
    commands->map<game::NtfPlayRoomSuspended, game::SuspendRoom>();
    commands->map<game::NtfRoomOpenedPowerUps, game::openPowerUpsWindowComand>();
    commands->map<game::NtfPlayRoomSkillLevelUp, game::ShowLocationLevelWindow>();
    mediators->map<game::EnterHogWindowView>().toMediator<game::EnterHogWindowMediator>();
    mediators->map<game::RoomCompleteWindowView>().toMediator<game::RoomCompleteWindowMediator>();
    mediators->map<game::CompleteDropItemView>().toMediator<game::CompleteDropItemMediator>();
    mediators->map<game::TimeOverWindowView>().toMediator<game::TimeOverWindowMediator>();
    mediators->map<game::BuyPowerUpWindowView>().toMediator<game::BuyPowerUpWindowMediator>();
    mediators->map<game::BuyPowerUpSlotView>().toMediator<game::BuyPowerUpSlotMediator>();
    mediators->map<game::AnimatedWindowView>().toMediator<game::AnimatedWindowMediator>();
    mediators->map<game::LocationLevelUpWindowView>().toMediator<game::LocationLevelUpWindowMediator>();
    mediators->map<game::LocationLevelUpItemView>().toMediator<game::LocationLevelUpItemMediator>();
    mediators->map<game::LocationLevelUpModeView>().toMediator<game::LocationLevelUpModeMediator>();
    mediators->map<game::RoomDropItemView>().toMediator<game::RoomDropItemMediator>();
    mediators->map<game::RoomPowerupItemView>().toMediator<game::RoomPowerupItemMediator>();
    mediators->map<game::LockedHogWindowView>().toMediator<game::LockedHogWindowMediator>();
}

// Each listener turns its notification into one short line, so a test can compare the order of
// events with a list such as "open pier", "opened pier". The connections stay in listening until
// TearDown clears it.
void RoomFlowFixture::listen() {
    listening.push_back(in.getInstance<game::NtfMapRoomOpen>()->add(
        [this](const auto& room) { heard.push_back("open " + room->roomName()); }));
    listening.push_back(in.getInstance<game::NtfPlayRoomOpened>()->add(
        [this](const auto& info) { heard.push_back("opened " + info->roomProfile()->roomName()); }));
    listening.push_back(in.getInstance<game::NtfPlayRoomComplete>()->add(
        [this](const auto& params) { heard.push_back("complete " + params->roomProfile()->roomName()); }));
    listening.push_back(
        in.getInstance<game::NtfClearRoomEffects>()->add([this] { heard.push_back("clear"); }));
    listening.push_back(in.getInstance<game::NtfCloseRoom>()->add([this] { heard.push_back("close room"); }));
    listening.push_back(in.getInstance<game::NtfGenerateDropItem>()->add(
        [this](const std::string& what, uint32_t count, double life) {
            // The life is cut to whole seconds, not rounded: 3 coins with a life of 2.9 would read
            // "pickup coins 3 2" if the item is named coins.
            heard.push_back("pickup " + what + " " + std::to_string(count) + " " + std::to_string(int(life)));
        }));
}

// Hands over the lines and leaves the list empty, so a second call returns just what was heard
// since the first.
auto RoomFlowFixture::takeHeard() -> std::vector<std::string> {
    return std::exchange(heard, {});
}

// Reads the named room from the harbour project through the real loader. The room is not
// registered, which the tests use to get a locked one; pass it to registered for a playable
// profile.
auto RoomFlowFixture::harbourRoom(const std::string& name) -> std::shared_ptr<game::RoomAsset> {
    std::optional<game::ProjectFileLoader::Result> answer;
    const auto loader = std::make_shared<game::ProjectFileLoader>(in.getInstance<game::Assets>());
    loader->load("harbour/_project.json", [&](const game::ProjectFileLoader::Result& r) { answer = r; });
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot stand in a
    // function that returns one. The check below turns a timeout or a failed load into null.
    EXPECT_TRUE(until([&] { return answer.has_value(); }));
    if (!answer || !answer->ok()) return nullptr;
    const auto caseAsset = common->caseAssetList()->getCase("case_1");
    const auto scope = game::ProjectFile::scopeFor("case_1", in.getInstance<game::AssetEnvironmentRoot>(),
                                                   in.getInstance<game::Environment>()->proxy());
    const game::CaseProjectAssets records(scope, *caseAsset, answer->payload, "harbour/_project.json");
    return records.roomAssetStorage()->getRoom(name);
}

auto RoomFlowFixture::registered(const std::shared_ptr<game::RoomAsset>& room)
    -> std::shared_ptr<game::PlayRoomProfile> {
    auto profile = std::make_shared<game::PlayRoomProfile>(room);
    in.getInstance<game::ActorInjector>()->registerActor(profile);
    return profile;
}

// The cast is unchecked and relies on the storage keeping a RoomTableRecord for a room profile.
// room calls this after registered, once the profile has been given to the injector.
auto RoomFlowFixture::record(const game::PlayRoomProfile& profile) -> std::shared_ptr<game::RoomTableRecord> {
    return std::static_pointer_cast<game::RoomTableRecord>(
        in.getInstance<game::DataStorage>()->getRecord(profile));
}

// Makes a room from a JSON entry instead of the harbour files, for example a "dock" at level 2
// whose second skill level rewards 10 energy. Level and points are written to the record, so the
// profile has to be registered first.
auto RoomFlowFixture::room(const std::string& entry, int level, int points)
    -> std::shared_ptr<game::PlayRoomProfile> {
    auto asset = std::make_shared<game::RoomAsset>(
        std::make_shared<game::AssetEnvironment>("case_1", nullptr), platform::core::Value::fromJson(entry),
        game::RoomAsset::Location{platform::core::Value("case_1")});
    auto profile = registered(asset);
    record(*profile)->setSkill_level(level);
    record(*profile)->setSkill_points(points);
    return profile;
}

// Gives the logged statistic cases as text, oldest first, so a failed opening reads as "room_open"
// and then "room_open_failed". It reads the store afresh on each call; clearing the tasks starts a
// new count.
auto RoomFlowFixture::cases() -> std::vector<std::string> {
    std::vector<std::string> lines;
    const auto actions = registry->open("rur3")->get("statistic").get("actions");
    // Without a list of actions in the store the result is simply empty, which tests use to show
    // that nothing was logged.
    if (actions.isList())
        for (const platform::core::Value& entry : actions.asList()) {
            std::string line = storagetest::describeCase(entry);
            // rfind at position 0 is a starts-with test. The profile's own start-up cases are
            // dropped so that tests can count the room's cases alone.
            if (line.rfind("profile_init:", 0) != 0) lines.push_back(std::move(line));
        }
    return lines;
}

// Plays the part of the view in a location change: it catches the announced item, lifts its
// suspension and reports the screen ready.
void RoomFlowFixture::enterLocation(const game::LocationType& type) {
    const auto screen = in.getInstance<game::CurrentScreen>();
    game::ScreenQueue::Item announced;
    // Connected before changeLocation because the item is checked right after that call, with no
    // loop turn between. The scoped connection ends with the function, so the captured local is
    // not used later.
    platform::mvc::ScopedConnection adding =
        screen->addScreen().add([&](const game::ScreenQueue::Item& item, const game::ScreenData&,
                                    const game::ScreenQueue::Callback&) { announced = item; });
    screen->changeLocation(type);
    ASSERT_TRUE(announced && announced->isSuspended());
    announced->suspender()->release();
    screen->dispatchScreenReady();
}

// Fires the button's signal directly, without a pointer event. A null button fails the test and
// returns before it is dereferenced.
void RoomFlowFixture::click(game::UIButton* button) {
    ASSERT_NE(button, nullptr);
    button->onClick().dispatch(button);
}

// Moves the clock (milliseconds), the animations (seconds) and the loop together in tenths of a
// second, so delays, tweens and queued work stay in step. A part of a tenth counts as a whole
// step: 0.25 runs three, or 300 ms. Zero runs none.
void RoomFlowFixture::frames(double seconds) {
    for (double done = 0; done < seconds; done += 0.1) {
        clock.advance(100);
        advance(0.1);
        loop->turn();
    }
}

// Creates missing parent folders and replaces an existing target. These overloads throw on
// failure, so a missing content file stops the setup here.
void RoomFlowFixture::copy(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

void RoomFlowFixture::installAnimation(const std::string& name) {
    const auto bytes = content::AnimationBuilder::buildFile(fs::path(testsupport::contentDir()) /
                                                            ("animations/common/x1/" + name + ".json"));
    // Animations go under app while the project files and the room pack go under storage, the same
    // two folders the tests install as the application's own.
    write(dir / ("app/common/x1/" + name + ".zip"), std::string(bytes.begin(), bytes.end()));
}

}  // namespace roomflowtest
