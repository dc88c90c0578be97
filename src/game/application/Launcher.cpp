/*
 * Runs the whole application once, in a window or headless, and turns the outcome into an exit
 * status. It builds the clock, run scope, loop, stage and native services in order of dependence,
 * then the game on top of them, and hands control to the loop. In each frame the stage advances,
 * draws and presents; input, the script and the game's own exit request can end the loop. Since
 * locals are destroyed in reverse order, the order of the declarations matters: each object may
 * hold references to those above it.
 */
#include "game/application/Launcher.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <variant>

#include "game/KestrovaMobile.h"
#include "game/application/ExchangeScriptVerb.h"
#include "game/application/LocationScriptVerb.h"
#include "game/application/PhoneScriptVerb.h"
#include "game/application/PuzzleScriptVerb.h"
#include "game/application/RoomScriptVerb.h"
#include "game/application/RunScope.h"
#include "game/application/StageControlsInput.h"
#include "game/model/metrics/FBStatController.h"
#include "game/model/metrics/OfferWallController.h"
#include "game/model/metrics/TrelvoController.h"
#include "platform/audio/AudioDevice.h"
#include "platform/controls/TextInputHost.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/NativeStage.h"
#include "platform/display/ScriptPlayer.h"
#include "platform/native/AppEventsSdk.h"
#include "platform/native/AttributionSdk.h"
#include "platform/native/BillingSdk.h"
#include "platform/native/EventJournal.h"
#include "platform/native/FacebookSdk.h"
#include "platform/native/GamesServicesSdk.h"
#include "platform/native/LocalNotificationsSdk.h"
#include "platform/native/OfferWallSdk.h"
#include "platform/native/ProcessRestarter.h"
#include "platform/native/PushSdk.h"
#include "platform/native/VkSdk.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/render/SdlWindow.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/UrlOpener.h"

namespace game {

namespace {

// Headless, the surface has the fixed design size, so screenshots do not depend on a screen.
std::unique_ptr<platform::render::RenderHost> createHost(bool headless) {
    using platform::render::RenderHost;
    if (headless)
        return std::make_unique<platform::render::HeadlessSurface>(RenderHost::DESIGN_WIDTH,
                                                                   RenderHost::DESIGN_HEIGHT);
    return std::make_unique<platform::render::SdlWindow>("kestrova");
}

}  // namespace

int Launcher::run() {
    using namespace platform;
    std::unique_ptr<core::Clock> clock;
    // The start time counts only in a headless run; a window follows the system clock even when
    // one is given.
    if (_options.headless && _options.clockStartMs)
        clock = std::make_unique<core::VirtualClock>(*_options.clockStartMs);
    else if (_options.headless)
        clock = std::make_unique<core::VirtualClock>();
    else
        clock = std::make_unique<core::SystemClock>();
    // Everything below may use the process-wide state; it is put back when the run ends.
    RunScope scope(
        RunScope::Settings{_options.appDir.value_or(runtime::ApplicationFolders::defaultApplication()),
                           _options.storageDir.value_or(runtime::ApplicationFolders::defaultStorage()),
                           _options.parameters, _options.servers, _options.language},
        *clock);
    const runtime::ApplicationFolders& folders = runtime::ApplicationFolders::current();
    runtime::LocalStoreRegistry& stores = scope.stores();
    runtime::EventLoop loop(*clock);

    const std::unique_ptr<render::RenderHost> host = createHost(_options.headless);
    display::NativeStage stage(host->width(), host->height(), !_options.headless);
    stage.setEmulateSecondFinger(!_options.headless);
    stage.setPresenter([&] {
        stage.render(host->painter());
        host->present();
    });
    // A window switches full screen itself; headless, the stage keeps the state.
    auto* const window = dynamic_cast<render::SdlWindow*>(host.get());
    // The window is null in a headless run, so no handler is set then.
    if (window) stage.setFullScreenHandler([window](bool value) { return window->setFullScreen(value); });
    // A window's text entry is SDL's; headless, typed text comes from the script.
    StageControlsInput controlsInput(stage, _options.headless
                                                ? std::make_shared<controls::TextInputHost>()
                                                : std::make_shared<controls::SdlTextInputHost>());
    int exitStatus = 0;
    // Only notes the status and asks the loop to stop, so that the run still passes through the
    // teardown and the script checks below. If it is called more than once, the last status
    // stands.
    stage.setExitHandler([&](int status) {
        exitStatus = status;
        loop.quit();
    });

    native::EventJournal journal(*clock, (folders.storage() / "native-events.jsonl").string());
    native::GamesServicesSdk gamesServices(loop, journal);
    native::AppEventsSdk appEvents(journal);
    native::OfferWallSdk offerWall(journal, native::OfferWallSdk::Settings::fromLaunchParameters());
    native::ProcessRestarter restarter("/proc/self/exe", _options.arguments, !_options.headless);
    // Whatever the stores still hold in memory has to be written before the restarted process
    // reads them.
    restarter.addBeforeRestart([&stores] { stores.flushAll(); });
    // Null when the variable is not set; this key and the two read below are turned into empty
    // strings before they are passed on.
    const char* offerWallKey = std::getenv(OFFER_WALL_KEY_VARIABLE);
    native::AttributionSdk attribution(journal);
    native::LocalNotificationsSdk notifications(journal, *clock, (folders.storage() / ALARM_FILE).string());
    if (const auto launch = _options.parameters.find(LAUNCH_NOTIFICATION);
        launch != _options.parameters.end()) {
        char* end = nullptr;
        const long id = std::strtol(launch->second.c_str(), &end, 10);
        // The whole text must be a number that fits 32 bits: "12" gives 12, "12x" stops at the x,
        // and "3000000000" is above 2147483647, so both of those are refused. Empty text needs its
        // own test, because strtol then leaves end on the terminator as if all had been read.
        if (launch->second.empty() || *end != '\0' || id < INT32_MIN || id > INT32_MAX)
            core::Log::error(std::string(LAUNCH_NOTIFICATION) + " is no notification id and is left out");
        else
            notifications.setLaunchNotification(static_cast<int32_t>(id));
    }
    native::PushSdk push(journal);
    const char* attributionKey = std::getenv(ATTRIBUTION_KEY_VARIABLE);
    const char* appStoreId = std::getenv(APP_STORE_ID_VARIABLE);
    TrelvoController trelvo(gamesServices, attribution, stage,
                            {attributionKey ? attributionKey : "", appStoreId ? appStoreId : ""});
    native::BillingSdk billing(loop, journal, folders.storage(),
                               native::BillingSdk::Settings::fromLaunchParameters());
    native::FacebookSdk facebook(loop, journal, native::FacebookSdk::Settings::fromLaunchParameters());
    native::VkSdk vk(loop, journal, native::VkSdk::Settings::fromLaunchParameters());
    FBStatController fbStat(appEvents);
    OfferWallController offerWallController(offerWall, offerWallKey ? offerWallKey : "");
    // A window plays sound and opens web pages; headless both are logged.
    const std::unique_ptr<audio::AudioDevice> sound = audio::createAudioDevice(!_options.headless, loop);
    runtime::UrlOpener urlOpener(!_options.headless);

    // Kept outside the callback so that its storage is reused from one poll to the next.
    std::vector<runtime::InputEvent> events;
    loop.addInputSource([&] {
        events.clear();
        host->pollEvents(events);
        bool resized = false;
        for (const auto& event : events) {
            // A quit goes to the loop and not to the stage; the remaining events of the same batch
            // are still handled.
            if (std::holds_alternative<runtime::QuitEvent>(event))
                loop.quit();
            else
                stage.handleInput(event);
            // Only noted here, so that several resizes in one batch lead to one full screen
            // report, made after the stage has handled them all.
            resized = resized || std::holds_alternative<runtime::ResizeEvent>(event);
        }
        // A switch of full screen, the window manager's too, comes with a resize.
        if (window && resized) stage.reportFullScreen(window->fullScreen());
    });

    std::unique_ptr<display::ScriptPlayer> script;
    if (_options.script) {
        // Draws the stage anew before writing, so that the picture shows what the script has just
        // changed and not the last presented frame.
        script = std::make_unique<display::ScriptPlayer>(loop, stage, [&](const std::string& file) {
            stage.render(host->painter());
            host->writeScreenshot(file);
        });
        // The verbs are added before the script is loaded and started, so that its commands find
        // them.
        addLocationScriptVerb(*script);
        addRoomScriptVerb(*script);
        addPhoneScriptVerb(*script);
        addPuzzleScriptVerb(*script);
        addExchangeScriptVerb(*script);
        script->load(*_options.script);
        // Without this a script run with no frame limit would go on after its last command.
        script->setOnFinished([&loop] { loop.quit(); });
        script->start();
    }

    loop.setFrameCallback([&](double passedMs) {
        // The loop counts in milliseconds and the stage in seconds: 16 ms become 0.016.
        stage.advanceTime(passedMs / 1000.0);
        stage.render(host->painter());
        // Worked out after the stage has advanced, so a quit asked for during this very frame
        // counts. With a limit of 3 frames it holds when frameCount() is 2, as the current frame
        // is not counted yet; a limit of 0 means none.
        const bool last =
            loop.quitRequested() || (_options.frames != 0 && loop.frameCount() + 1 == _options.frames);
        // Before present(): a window's back buffer is undefined after the swap.
        if (_options.screenshot && last) host->writeScreenshot(*_options.screenshot);
        host->present();
    });

    {
        // The inner block destroys the game as soon as the loop stops, while the stage, loop and
        // services it was given still exist. The script lives outside the block, so its result can
        // be read afterwards.
        KestrovaMobile application(game::NativeRuntime{stage, loop, restarter, trelvo, fbStat,
                                                       offerWallController, *sound, urlOpener, notifications,
                                                       &host->painter(), &push, &billing, &facebook, &vk});
        loop.run(_options.frames);
    }
    core::Log::info("kestrova: stopped after " + std::to_string(loop.frameCount()) + " frames");

    // A failed script outranks the game's own status: the run returns 1 even if the game asked to
    // exit with 3.
    if (script && script->failure()) {
        std::fprintf(stderr, "kestrova: %s\n", script->failure()->c_str());
        return 1;
    }
    // Catches a run that stopped too early, such as one whose frame limit was reached while the
    // script was still waiting. A nonzero status from the game already tells of a failure and is
    // returned unchanged below.
    if (script && !script->finished() && exitStatus == 0) {
        std::fprintf(stderr, "kestrova: the run ended after %llu frames, before the script did\n",
                     static_cast<unsigned long long>(loop.frameCount()));
        return 1;
    }
    return exitStatus;
}

}  // namespace game
