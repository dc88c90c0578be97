// The first screen of a start headless at 1334 x 750: the waiting splash with its logo, the
// loader clip and its button animation (the content tools' own files), while the loader
// reports its progress. Each frame moves the reported progress on (the bar and its size
// line follow it), turns the loop on the virtual clock (the display list advances by the
// frame) and draws the overlay. Target: under 16.7 ms (with a plain full-screen pass timed
// beside it, ScreenReference.h).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "CairoSurface.h"
#include "ScreenReference.h"
#include "SplashMedia.h"
#include "game/APIDataBase/ErrorReportSender.h"
#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/APIDataBase/ServerLink.h"
#include "game/APIDataBase/ServerReportContext.h"
#include "game/APIDataBase/ServerSettings.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/social/SocialController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfAddClaims.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfAssetsLoadProgress.h"
#include "game/notify/NtfConnectionLost.h"
#include "game/notify/NtfDataStorageRequestedFileSize.h"
#include "game/notify/NtfNeedMoreSpace.h"
#include "game/notify/NtfPreloaderCompleted.h"
#include "game/notify/NtfPurchaseFail.h"
#include "game/notify/NtfReadyPlayOffline.h"
#include "game/notify/NtfResetStorage.h"
#include "game/notify/NtfSelectAccount.h"
#include "game/notify/NtfWriteProgressToStorage.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/preloader/WaitingSplashMediator.h"
#include "game/view/preloader/WaitingSplashView.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Stage.h"
#include "platform/display/StageViewTree.h"
#include "platform/mvc/MediatorMap.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LaunchParameters.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/RuntimeInfo.h"
#include "platform/runtime/UrlOpener.h"
#include "platform/runtime/WebClient.h"
#include "support/ContentDir.h"
#include "support/FakePayments.h"
#include "support/IdleAssets.h"
#include "support/TempDir.h"

namespace {

using namespace game;

// A loader at work.
class WorkingAssets : public testsupport::IdleAssets {
public:
    // The answer never changes, so whoever asks sees a load that is still going on for the whole
    // run.
    bool isWorking() const override { return true; }
    void registerRefer(const std::shared_ptr<IResourceRefer>&) override {}
    void removeRefer(const std::shared_ptr<IResourceRefer>&) override {}
    // Every lookup gives null, so nothing can be drawn from this loader; the splash's files are
    // written to the app folder instead.
    std::shared_ptr<ResourceItem> getResourceItem(const std::shared_ptr<IResourceRefer>&,
                                                  const ResourceParam&) override {
        return nullptr;
    }
};

// Creates the missing parent folders first, since an output stream does not make them. The stream
// is a temporary, so the file is flushed and closed before the function returns and can be read
// straight away.
void write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The splash and its mediator in a display list's native overlay, with the services the pair
// uses, on a virtual clock; no game server answers (a closed loopback port refuses at once).
struct Splash {
    // Members are built in this order and destroyed in reverse. The folder comes first so that it
    // outlasts the stores kept in it, and the clock comes before the loop, whose initialiser uses
    // it.
    testsupport::TempDir folder;
    platform::core::VirtualClock clock;
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(clock);
    std::unique_ptr<platform::runtime::LocalStoreRegistry> stores;
    std::shared_ptr<platform::display::DisplayList> list = std::make_shared<platform::display::DisplayList>(
        platform::render::RenderHost::DESIGN_WIDTH, platform::render::RenderHost::DESIGN_HEIGHT);
    std::unique_ptr<platform::display::StageViewTree> tree;
    platform::mvc::Injector in;
    std::unique_ptr<platform::mvc::MediatorMap> mediators;
    std::shared_ptr<WaitingSplashView> view;
    ServerReportContext reportContext;

    Splash() {
        // Both named servers and the fallback get this one address, so whichever the settings
        // choose, a request fails quickly instead of waiting on a network.
        const std::string closed = "http://127.0.0.1:9";
        platform::runtime::RuntimeInfo::instance().setVersionText(
            platform::runtime::RuntimeInfo::ANDROID_VERSION);
        platform::runtime::LaunchParameters::set({});
        // The folders are installed before the stores, the content files and the services, all of
        // which rely on these two paths.
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(folder.path() / "app", folder.path() / "storage"));
        stores = std::make_unique<platform::runtime::LocalStoreRegistry>(folder.path() / "storage", clock);
        // The registry is installed as a bare pointer while `stores` keeps the ownership, so the
        // destructor has to take it out again before the member is freed.
        platform::runtime::LocalStoreRegistry::install(stores.get());
        in.map<IPayments>().toValue(
            std::static_pointer_cast<IPayments>(std::make_shared<testsupport::FakePayments>()));
        // These classes keep state for the whole process; clearing it here and again in the
        // destructor keeps one run from leaking into the next.
        LocalizationController::resetClassState();
        ServerAPI::resetClassState();
        RequestBuilder::resetClassState();
        ServerSettings::install(
            ServerSettings::fromOptions({"fb_production=" + closed, "ru_production=" + closed}, closed));
        // The animations are built from their JSON sources and written with the pictures under the
        // app folder. This must be done before show() puts the view on the stage.
        const auto animations = std::filesystem::path(testsupport::contentDir()) / "animations/preloader";
        write(folder.path() / "app/preloader/loader.zip",
              content::AnimationBuilder::buildFile(animations / "loader.json"));
        write(folder.path() / "app/preloader/loader_button_animated.zip",
              content::AnimationBuilder::buildFile(animations / "loader_button_animated.json"));
        for (const content::OutputFile& file : content::SplashMedia::files(""))
            write(folder.path() / "app" / file.path, file.bytes);
        // The pictures are on disk by now, so the drawing caches are dropped before anything is
        // measured.
        content::releaseDrawingCaches();

        // Tweens run on the display list's own juggler, so they advance with its frames. This too
        // is a bare pointer, which the destructor resets to null.
        TweenAnimationUtils::useJuggler(&list->juggler());
        // The loop counts in milliseconds and the display list in seconds: a step of 20 ms
        // advances the list by 0.02 s. The callback captures `this`, so a Splash must stay where
        // it was built.
        loop->setFrameCallback([this](double ms) { list->advanceTime(ms / 1000); });
        in.map<platform::runtime::EventLoop>().toValue(loop);
        // A fixed seed gives every run the same sequence of random numbers, so the results can be
        // compared.
        in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(7));
        in.map<Platform>().toValue(const_cast<Platform&>(Platform::ANDROID));
        in.map<Environment>().toSingleton<EnvironmentAndroid>();
        // The environment is created and registered here, after the platform it is mapped beside
        // and ahead of the services below.
        in.getInstance<Environment>()->register_();
        in.map<platform::mvc::Injector>().toValue(in);
        in.map<NtfAddInAppItem>().asSingleton();
        in.map<SocialController>().asSingleton();
        const auto web = std::make_shared<platform::runtime::WebClient>(*loop);
        in.map<platform::runtime::WebClient>().toValue(web);
        in.map<ErrorReportSender>().toValue(std::make_shared<ErrorReportSender>(*web, reportContext));
        in.map<NtfSelectAccount>().asSingleton();
        in.map<NtfAddClaims>().asSingleton();
        in.map<NtfResetStorage>().asSingleton();
        in.map<NtfWriteProgressToStorage>().asSingleton();
        in.map<NtfPurchaseFail>().asSingleton();
        in.map<NtfConnectionLost>().asSingleton();
        in.map<ServerAPI>().asSingleton();
        // The cast gives the pointer the type Assets, the one the mapping is made under, so users
        // get the busy loader without knowing its class.
        in.map<Assets>().toValue(std::static_pointer_cast<Assets>(std::make_shared<WorkingAssets>()));
        in.map<AudioPlayer>().toValue(std::make_shared<AudioPlayer>());
        in.map<platform::runtime::UrlOpener>().toValue(std::make_shared<platform::runtime::UrlOpener>(false));
        in.map<LocalizationController>().toValue(std::make_shared<LocalizationController>());
        in.map<NtfDataStorageRequestedFileSize>().asSingleton();
        in.map<NtfAssetsLoadProgress>().asSingleton();
        in.map<NtfNeedMoreSpace>().asSingleton();
        in.map<NtfReadyPlayOffline>().asSingleton();
        in.map<NtfPreloaderCompleted>().asSingleton();
        tree = std::make_unique<platform::display::StageViewTree>(list->stagePtr());
        mediators = std::make_unique<platform::mvc::MediatorMap>(in);
        mediators->map<WaitingSplashView>().toMediator<WaitingSplashMediator>();
        // The map must be watching the tree before the view is added, because it is the adding
        // that gives the view its mediator.
        mediators->watch(*tree);
    }
    // The view's loader and the mediators go first, while the services they use are still in
    // place; only then are the process-wide hooks and states cleared. The view is null if show()
    // was never called.
    ~Splash() {
        if (view) view->destroyLoader();
        mediators->release();
        TweenAnimationUtils::useJuggler(nullptr);
        ServerAPI::resetClassState();
        RequestBuilder::resetClassState();
        ServerSettings::install(ServerSettings());
        LocalizationController::resetClassState();
        platform::runtime::LocalStoreRegistry::install(nullptr);
    }

    // The splash made as the application mediator makes it, run until its clip is shown.
    bool show() {
        // No server answers here, so the verdict on the client's version is put in by hand, before
        // the view and its mediator exist.
        ServerLink::state().requiredClientUpdate = ServerAPI::VERSION_AVAILABLE;
        view = std::make_shared<WaitingSplashView>();
        // The view gets its services before it joins the overlay, since joining brings in the
        // mediator, which works with a view that is ready.
        in.injectInto(view);
        list->stage().nativeOverlay().addChild(view);
        // The count is fixed and does not stop early, so every run starts timing from the same
        // moment of the animation. A clip that is not there after 30 frames counts as a failure.
        for (int i = 0; i < 30; ++i) frame();
        return view->clip() != nullptr;
    }
    void frame() {
        // The turn does the work due at the present time, then the clock moves on one frame, so
        // the next turn finds a later time.
        loop->turn();
        clock.waitFrame(platform::runtime::EventLoop::FRAME_MS);
    }
};

void BM_SplashLoadingFrame(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    Splash splash;
    // Leaving early needs no clean-up of its own, as the destructor of Splash does it all.
    if (!splash.show()) {
        state.SkipWithError("the splash did not show its clip");
        return;
    }
    // This is 6 × 1024 × 1024, or 6 MiB. It is announced once, before any progress is reported, so
    // the size line has its total from the first timed frame.
    const double bytes = 6291456;
    splash.in.getInstance<NtfDataStorageRequestedFileSize>()->dispatch(bytes);
    const auto progress = splash.in.getInstance<NtfAssetsLoadProgress>();
    platform::render::HeadlessSurface surface(platform::render::RenderHost::DESIGN_WIDTH,
                                              platform::render::RenderHost::DESIGN_HEIGHT);
    double reported = 0;
    const auto frame = [&] {
        // The whole bar over 600 frames, then again.
        reported = reported >= 399 ? 1 : reported + 400.0 / 600;
        // The report goes out before the loop turns, so the moved bar is part of the frame drawn
        // right after it.
        progress->dispatch(1.0, reported);
        splash.frame();
        splash.list->render(surface.painter());
        surface.present();
    };
    // Two frames run untimed, so first-use costs such as texture uploads stay out of the samples.
    for (int i = 0; i < 2; ++i) frame();
    ScreenReference reference(surface);
    for (auto _ : state) reference.time(state, frame);
    state.counters["draw calls"] = reference.frameDrawCalls();
    reference.report(state);
    // With the variable set, one more frame is drawn and saved as splash.png in that folder, to
    // check by eye what was timed. It comes after the report, so it does not affect the figures.
    if (const char* folder = std::getenv("KESTROVA_BENCH_FRAMES")) {
        frame();
        surface.writeScreenshot((std::filesystem::path(folder) / "splash.png").string());
    }
}
// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_SplashLoadingFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
