#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AnimationBuilder.h"
#include "RoomBuilder.h"
#include "game/application/ApplicationConfig.h"
#include "game/application/RoomConfig.h"
#include "game/command/room/ApplyMissClickTimeEffect.h"
#include "game/command/room/GameModeCheck.h"
#include "game/command/room/ResetCombo.h"
#include "game/command/room/RoomFlowFixture.h"
#include "game/model/ScreenSize.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfPlayRoomStartAnimationComplete.h"
#include "game/notify/NtfRoomBottomMenuReady.h"
#include "game/notify/NtfRoomTopMenuReady.h"
#include "game/view/room/RoomItemMediator.h"
#include "game/view/room/RoomItemPairSelection.h"
#include "game/view/room/RoomItemView.h"
#include "game/view/room/RoomMediator.h"
#include "game/view/room/RoomView.h"
#include "game/view/room/effects/ClickEffectMediator.h"
#include "game/view/room/effects/ClickEffectView.h"
#include "game/view/room/effects/MissClickTimeEffectView.h"
#include "game/view/room/effects/MissClickTimeEffectViewMediator.h"
#include "game/view/room/effects/RoomItemRemoveEffectMediator.h"
#include "game/view/room/effects/RoomItemRemoveEffectView.h"
#include "game/view/room/panels/RoomBottomMenuMediator.h"
#include "game/view/room/panels/RoomBottomMenuView.h"
#include "game/view/room/panels/RoomSideMenuView.h"
#include "game/view/room/panels/RoomTopMenuMediator.h"
#include "game/view/room/panels/RoomTopMenuView.h"
#include "game/view/room/pause/PauseScreenMediator.h"
#include "game/view/room/pause/PauseScreenView.h"
#include "game/view/room/screen/RoomScreenMediator.h"
#include "game/view/room/screen/RoomScreenView.h"
#include "game/view/utils/ViewPortRoot.h"

namespace roomscreentest {

namespace fs = std::filesystem;

// Room play on its screen, over the demo's data: the room flow's real commands and windows
// with the room's view port, its two panels, the pause screen and the effects mapped to their
// mediators as the room configuration maps them, in a started application of 1334 × 750.
// The screen of the play room is put on the stage as the application view puts it when the
// screen queue asks for it.
struct RoomScreenFixture : roomflowtest::RoomFlowFixture {
    game::test::ViewPortRoot root{1334, 750};
    std::shared_ptr<game::RoomScreenView> screen;
    std::shared_ptr<game::PlayRoomProfile> pier;
    bool started = false;
    bool roomReady = false;
    // What the panels reported, (top, bottom) each, in order.
    std::vector<std::pair<double, double>> reports;
    std::vector<platform::mvc::ScopedConnection> screenNotes;
    platform::mvc::ScopedConnection screens;
    platform::mvc::ScopedConnection startAnimation;

    void SetUp() override {
        RoomFlowFixture::SetUp();
        if (HasFatalFailure()) return;
        const fs::path content = testsupport::contentDir();
        const auto packs = content::RoomBuilder::buildFile(content / "rooms/pier.json");
        write(dir / "storage/rooms/pier_shadows.zip",
              std::string(packs.shadows.begin(), packs.shadows.end()));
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
        screens =
            current->addScreen().add([this](const game::ScreenQueue::Item& item, const game::ScreenData&,
                                            const game::ScreenQueue::Callback&) {
                if (item->type().name() != "play_room" || screen) return;
                screen = std::make_shared<game::RoomScreenView>(item);
                display.stage().addChildAt(screen, 0);
            });
        startAnimation =
            in.getInstance<game::NtfPlayRoomStartAnimationComplete>()->add([this] { started = true; });
        const auto report = [this](double top, double bottom) { reports.emplace_back(top, bottom); };
        screenNotes.push_back(in.getInstance<game::NtfRoomTopMenuReady>()->add(report));
        screenNotes.push_back(in.getInstance<game::NtfRoomBottomMenuReady>()->add(report));
        screenNotes.push_back(
            in.getInstance<game::NtfPlayRoomReady>()->add([this](const auto&) { roomReady = true; }));
        pier = registered(harbourRoom("pier"));
    }
    void TearDown() override {
        screens.reset();
        startAnimation.reset();
        screenNotes.clear();
        if (screen && screen->parent()) screen->removeFromParent();
        screen.reset();
        RoomFlowFixture::TearDown();
    }

    template <class... N>
    void mapMissing(game::TypeList<N...>) {
        ((in.hasMapping<N>() ? void() : in.map<N>().asSingleton()), ...);
    }

    // The pier opened from the map, played until its screen has lifted its curtain.
    void openPier() {
        enterLocation(game::LocationType::MAP);
        in.getInstance<game::NtfMapRoomOpen>()->dispatch(pier);
        ASSERT_TRUE(until([&] {
            play(0.1);
            return started;
        })) << "the pier's screen is not up: "
            << (screen ? "a screen" : "no screen") << ", " << reports.size()
            << " panels reported, the room is " << (roomReady ? "ready" : "not ready") << ", the location is "
            << (in.getInstance<game::CurrentScreen>()->queue().active()
                    ? in.getInstance<game::CurrentScreen>()->queue().active()->type().name()
                    : std::string("none"));
    }
    // Time goes by in frames of 1/30 s: the clock and its timers, the tweens and the display.
    void play(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += 1.0 / 30) {
            clock.advance(1000.0 / 30);
            loop->turn();
            advance(1.0 / 30);
            display.advanceTime(1.0 / 30);
        }
    }
    std::shared_ptr<game::PlayRoomInfo> info() const { return opened->info(); }
};

}  // namespace roomscreentest
