/*
 * Builds the pier's packs into the test's storage, maps the room's views to their mediators and
 * listens for the signals that mark a room's start. Set-up leaves the pier registered but
 * unopened; openPier() then requests it and plays frames until the start animation reports its
 * end. The handlers write to the fixture's own fields, which the tests read afterwards, so
 * tear-down drops them before the screen and the base fixture go.
 */
#include "RoomScreenFixture.h"

namespace roomscreentest {

RoomScreenFixture::RoomScreenFixture() = default;
RoomScreenFixture::~RoomScreenFixture() = default;

void RoomScreenFixture::SetUp() {
    RoomFlowFixture::SetUp();
    // A fatal assertion in the base set-up returns from that function alone, so without this check
    // the code below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    const fs::path content = testsupport::contentDir();
    const auto packs = content::RoomBuilder::buildFile(content / "rooms/pier.json");
    // The iterator pair gives the string its length, so zero bytes inside the archive survive.
    write(dir / "storage/rooms/pier_shadows.zip", std::string(packs.shadows.begin(), packs.shadows.end()));
    const auto back =
        content::AnimationBuilder::buildFile(content / "animations/storage/rooms/pier_back.json");
    write(dir / "storage/rooms/pier_back.zip", std::string(back.begin(), back.end()));
    std::ifstream ui(content / "ui/common/x1/control_room_ui.json");
    installPack("common/x1/control_room_ui.zip", windowtest::json::parse(ui));

    // The application's own notifications the screen and its panels take (the tutorials').
    mapMissing(game::ApplicationConfig::Notifications{});
    commands->map<game::NtfPlayRoomClickMissed, game::ResetCombo>();
    commands->map<game::NtfRoomMissClick, game::ApplyMissClickTimeEffect>();
    commands->map<game::NtfWordItemsListBoxCreated, game::GameModeCheck>();
    in.map<game::RoomItemPairSelection>().asSingleton();
    // The interface scale, as the started application's screen size has it.
    const auto size = in.getInstance<game::ScreenSize>();
    in.injectInto(size);
    size->resize(1334, 750);
    auto& factories = *in.getInstance<game::RoomModeFactories>();
    game::RoomConfig::registerViewPorts(factories);
    game::RoomConfig::registerRenderers(factories);
    mediators->map<game::RoomView>().toMediator<game::RoomMediator>();
    mediators->map<game::RoomItemView>().toMediator<game::RoomItemMediator>();
    mediators->map<game::RoomScreenView>().toMediator<game::RoomScreenMediator>();
    mediators->map<game::RoomTopMenuView>().toMediator<game::RoomTopMenuMediator>();
    mediators->map<game::RoomBottomMenuView>().toMediator<game::RoomBottomMenuMediator>();
    mediators->map<game::RoomLeftMenuView>().toMediator<game::RoomLeftMenuMediator>();
    mediators->map<game::RoomRightMenuView>().toMediator<game::RoomRightMenuMediator>();
    mediators->map<game::PauseScreenView>().toMediator<game::PauseScreenMediator>();
    mediators->map<game::RoomItemRemoveEffectView>().toMediator<game::RoomItemRemoveEffectMediator>();
    mediators->map<game::ClickEffectView>().toMediator<game::ClickEffectMediator>();
    mediators->map<game::MissClickTimeEffectView>().toMediator<game::MissClickTimeEffectViewMediator>();

    const auto current = in.getInstance<game::CurrentScreen>();
    screens = current->addScreen().add([this](const game::ScreenQueue::Item& item, const game::ScreenData&,
                                              const game::ScreenQueue::Callback&) {
        // While a screen is held, a further request for a play room is ignored, so `screen` keeps
        // pointing at the first one.
        if (item->type().name() != "play_room" || screen) return;
        screen = std::make_shared<game::RoomScreenView>(item);
        // Index 0 puts the room behind whatever the stage already holds.
        display.stage().addChildAt(screen, 0);
    });
    startAnimation =
        in.getInstance<game::NtfPlayRoomStartAnimationComplete>()->add([this] { started = true; });
    // Both panels share this handler, so `reports` keeps the order of arrival and not which panel
    // sent each pair; a test tells them apart by which value is zero.
    const auto report = [this](double top, double bottom) { reports.emplace_back(top, bottom); };
    screenNotes.push_back(in.getInstance<game::NtfRoomTopMenuReady>()->add(report));
    screenNotes.push_back(in.getInstance<game::NtfRoomBottomMenuReady>()->add(report));
    screenNotes.push_back(
        in.getInstance<game::NtfPlayRoomReady>()->add([this](const auto&) { roomReady = true; }));
    // Registered here but not opened, so a test can still change the profile, such as its game
    // mode, before openPier().
    pier = registered(harbourRoom("pier"));
}

void RoomScreenFixture::TearDown() {
    screens.reset();
    startAnimation.reset();
    screenNotes.clear();
    // A test may already have taken the screen off the stage, hence the check for a parent.
    if (screen && screen->parent()) screen->removeFromParent();
    screen.reset();
    RoomFlowFixture::TearDown();
}

void RoomScreenFixture::openPier() {
    enterLocation(game::LocationType::MAP);
    in.getInstance<game::NtfMapRoomOpen>()->dispatch(pier);
    // A failure here ends this function but not the calling test, so callers check
    // HasFatalFailure() next. `started` is not cleared between calls.
    ASSERT_TRUE(until([&] {
        play(0.1);
        return started;
    })) << "the pier's screen is not up: "
        << (screen ? "a screen" : "no screen") << ", " << reports.size() << " panels reported, the room is "
        << (roomReady ? "ready" : "not ready") << ", the location is "
        << (in.getInstance<game::CurrentScreen>()->queue().active()
                ? in.getInstance<game::CurrentScreen>()->queue().active()->type().name()
                : std::string("none"));
}

void RoomScreenFixture::play(double seconds) {
    // Time is rounded up to whole frames: 0.05 s plays two, about 0.067 s. The small tolerance
    // absorbs floating-point error in the sum, so 0.1 s gives three frames and not a fourth; zero
    // or less plays none.
    for (double done = 0; done < seconds - 1e-9; done += 1.0 / 30) {
        clock.advance(1000.0 / 30);
        loop->turn();
        advance(1.0 / 30);
        display.advanceTime(1.0 / 30);
    }
}

auto RoomScreenFixture::info() const -> std::shared_ptr<game::PlayRoomInfo> {
    // Reads through `opened`, so a room must have been opened first.
    return opened->info();
}

}  // namespace roomscreentest
