/*
 * Builds what a GameRoot needs beneath it: clock, event loop, stage, SDKs, metrics controllers and
 * a restarter that only counts. The constructor installs the process-wide state the game reads,
 * such as the runtime version, folders, stores and server settings, and the destructor resets the
 * version, the server settings and the static request state. A test hands runtime() to the
 * application and later looks for SDK events with journalHas(). Many members take earlier ones as
 * constructor arguments, so their declaration order must be kept.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/APIDataBase/ServerSettings.h"
#include "game/GameRoot.h"
#include "game/application/NativeRuntime.h"
#include "game/model/metrics/FBStatController.h"
#include "game/model/metrics/OfferWallController.h"
#include "game/model/metrics/TrelvoController.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/display/NativeStage.h"
#include "platform/native/AppEventsSdk.h"
#include "platform/native/AttributionSdk.h"
#include "platform/native/BillingSdk.h"
#include "platform/native/EventJournal.h"
#include "platform/native/FacebookSdk.h"
#include "platform/native/GamesServicesSdk.h"
#include "platform/native/LocalNotificationsSdk.h"
#include "platform/native/OfferWallSdk.h"
#include "platform/native/ProcessRestarter.h"
#include "platform/native/VkSdk.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LaunchParameters.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/TempDir.h"

namespace game::test {

// A process restart that records the request instead of running the binary again.
class RecordingRestarter : public platform::native::ProcessRestarter {
public:
    // `can` tells the base class whether a process restart is available, and with it which way
    // applicationHardRestart() goes.
    explicit RecordingRestarter(bool can) : ProcessRestarter("", {}, can) {}
    void restart() override { ++restarts; }
    int restarts = 0;
};

// The native side of a headless device run, with the runtime reporting `version`.
struct StartupFixture {
    explicit StartupFixture(const char* version = platform::runtime::RuntimeInfo::ANDROID_VERSION,
                            bool processRestart = false)
        : restarter(processRestart) {
        platform::runtime::RuntimeInfo::instance().setVersionText(version);
        platform::runtime::LaunchParameters::set({});
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(folder.path() / "app", folder.path() / "storage"));
        // The handler keeps the fixture's address, so the fixture has to stay where it was built.
        stage.setExitHandler([this](int status) { exitStatus = status; });
        // install() below receives a bare pointer; `stores` owns the registry and keeps it alive
        // for the test.
        stores = std::make_unique<platform::runtime::LocalStoreRegistry>(folder.path() / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(stores.get());
        // No server answers here: a closed loopback port refuses at once, so the start
        // goes on offline.
        ServerSettings::install(ServerSettings::fromOptions(
            {"fb_production=" + CLOSED_PORT, "ru_production=" + CLOSED_PORT}, CLOSED_PORT));
        // Static state left by an earlier test is dropped, so each start begins with no player
        // ready.
        RequestBuilder::resetClassState();
        ServerAPI::resetClassState();
    }
    ~StartupFixture() {
        // A destructor's body runs before its members are destroyed, so these resets happen while
        // the loop and SDKs still exist.
        ServerAPI::resetClassState();
        RequestBuilder::resetClassState();
        ServerSettings::install(ServerSettings());
        // Back to the default version, whichever one this test asked for.
        platform::runtime::RuntimeInfo::instance().setVersionText(
            platform::runtime::RuntimeInfo::ANDROID_VERSION);
    }

    // The result refers to the fixture's own members, so it must not be used after the fixture has
    // ended. The two null entries leave those services out.
    NativeRuntime runtime() {
        return NativeRuntime{stage,     loop,          restarter, trelvo,  fbStat,   offerWall, audio,
                             urlOpener, notifications, nullptr,   nullptr, &billing, &facebook, &vk};
    }

    // Whether the journal has a line of this SDK and event.
    bool journalHas(const std::string& sdk, const std::string& event) const {
        // The text must match a journal line character for character: for "app-events" and "init"
        // it is "sdk":"app-events","event":"init". If the journal's key order or spacing changed,
        // checks that an event is absent would pass without proving anything.
        const std::string mark = "\"sdk\":\"" + sdk + "\",\"event\":\"" + event + "\"";
        return std::any_of(journal.lines().begin(), journal.lines().end(),
                           [&](const std::string& line) { return line.find(mark) != std::string::npos; });
    }

    static inline const std::string CLOSED_PORT = "http://127.0.0.1:9";

    // Declared first because `billing` and the constructor take paths from it; it is therefore
    // also destroyed last.
    testsupport::TempDir folder;
    // Time here does not follow the real clock, so results do not depend on the machine's speed.
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::display::NativeStage stage{1334, 750, false};
    platform::native::EventJournal journal{clock, ""};
    platform::native::GamesServicesSdk gamesServices{loop, journal};
    platform::native::AppEventsSdk appEvents{journal};
    platform::native::OfferWallSdk offerWallSdk{journal};
    RecordingRestarter restarter;
    platform::native::AttributionSdk attribution{journal};
    TrelvoController trelvo{gamesServices, attribution, stage};
    FBStatController fbStat{appEvents};
    OfferWallController offerWall{offerWallSdk, "sandbox-key"};
    platform::audio::NullAudioDevice audio;
    platform::runtime::UrlOpener urlOpener{false};
    platform::native::LocalNotificationsSdk notifications{journal, clock};
    platform::native::BillingSdk billing{loop, journal, folder.path() / "storage", {}};
    platform::native::FacebookSdk facebook{loop, journal, {}};
    platform::native::VkSdk vk{loop, journal, {}};
    std::unique_ptr<platform::runtime::LocalStoreRegistry> stores;
    // Empty means that no exit was requested, which differs from an exit with status 0.
    std::optional<int> exitStatus;
};

}  // namespace game::test
