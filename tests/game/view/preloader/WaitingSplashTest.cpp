/*
 * Drives the waiting splash and its mediator through the notifications the rest of the game would
 * send, and checks the bar, texts, button and sounds that result. The fixture lays out real
 * animation files in a temporary folder, fills an injector with services and sets the mediator map
 * watching the stage before a view is added. Tests then send notifications through the injector
 * and turn the event loop on a virtual clock, so delays and tweens take exact, repeatable time.
 * Several services keep process-wide state, which set-up and tear-down reset around each test.
 * Language, version answer and stored data have to be set before the splash is shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "CairoSurface.h"
#include "SplashMedia.h"
#include "game/APIDataBase/ErrorReportSender.h"
#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/APIDataBase/ServerLink.h"
#include "game/APIDataBase/ServerReportContext.h"
#include "game/APIDataBase/ServerSettings.h"
#include "game/GlobalConst.h"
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
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Stage.h"
#include "platform/display/StageViewTree.h"
#include "platform/display/TextField.h"
#include "platform/mvc/MediatorMap.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LaunchParameters.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/RuntimeInfo.h"
#include "platform/runtime/UrlOpener.h"
#include "platform/runtime/WebClient.h"
#include "support/ContentDir.h"
#include "support/FakePayments.h"
#include "support/IdleAssets.h"
#include "support/TempDir.h"
#include "support/TurnUntil.h"

using namespace game;
using platform::runtime::RuntimeInfo;

namespace {

// A loader that is working (or idle) as the test says.
class SwitchedAssets : public testsupport::IdleAssets {
public:
    // Read at the moment of the call, so a test can switch the loader to idle after the splash is
    // already up.
    bool isWorking() const override { return working; }
    void registerRefer(const std::shared_ptr<IResourceRefer>&) override {}
    void removeRefer(const std::shared_ptr<IResourceRefer>&) override {}
    // No resource is ever handed out, so what these tests show cannot come from this loader.
    std::shared_ptr<ResourceItem> getResourceItem(const std::shared_ptr<IResourceRefer>&,
                                                  const ResourceParam&) override {
        return nullptr;
    }
    bool working = true;
};

// The splash's files, made once: the clip, the button animation, the logo and the chime.
struct SplashFiles {
    // The clip and the button are archive bytes that SetUp writes out as zip files; each media
    // entry carries its own path relative to the app folder.
    std::vector<uint8_t> clip;
    std::vector<uint8_t> button;
    std::vector<content::OutputFile> media;

    static const SplashFiles& get() {
        // A static local, so the first test that needs the files pays for building them and later
        // tests in the same process reuse the bytes. They are handed out const because the tests
        // share them.
        static const SplashFiles files = [] {
            const auto animations = std::filesystem::path(testsupport::contentDir()) / "animations/preloader";
            SplashFiles made;
            made.clip = content::AnimationBuilder::buildFile(animations / "loader.json");
            made.button = content::AnimationBuilder::buildFile(animations / "loader_button_animated.json");
            made.media = content::SplashMedia::files("");
            // Comes after the last build: the finished bytes are already held in the vectors, so
            // the drawing caches have no further use here.
            content::releaseDrawingCaches();
            return made;
        }();
        return files;
    }
};

// Creates the parent folders first, since an output stream does not make missing directories. The
// stream is a temporary, so the file is flushed and closed when the statement ends and can be read
// straight afterwards.
void write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The splash and its mediator in a display list's native overlay, with the services the
// pair uses, on a virtual clock.
struct WaitingSplash : ::testing::Test {
    // Members are destroyed in reverse order of declaration, so the folder and the clock outlive
    // the loop, the stores and the mediators declared below them. Keep that order when adding a
    // member that uses either.
    testsupport::TempDir folder;
    platform::core::VirtualClock clock;
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(clock);
    std::unique_ptr<platform::runtime::LocalStoreRegistry> stores;
    std::shared_ptr<platform::display::DisplayList> list =
        std::make_shared<platform::display::DisplayList>(1334, 750);
    std::unique_ptr<platform::display::StageViewTree> tree;
    platform::mvc::Injector in;
    std::unique_ptr<platform::mvc::MediatorMap> mediators;
    std::shared_ptr<SwitchedAssets> assets = std::make_shared<SwitchedAssets>();
    std::shared_ptr<AudioPlayer> audio = std::make_shared<AudioPlayer>();
    // Keeps a list of the addresses it was asked to open, which the update test reads back after
    // tapping the button.
    std::shared_ptr<platform::runtime::UrlOpener> opener =
        std::make_shared<platform::runtime::UrlOpener>(false);
    // Stays null until a test makes a splash; the test that only parses texts never does, which is
    // why TearDown checks it.
    std::shared_ptr<WaitingSplashView> view;
    ServerReportContext reportContext;

    // No game server answers: a closed loopback port refuses at once.
    static inline const std::string CLOSED_PORT = "http://127.0.0.1:9";

    // Goes from global state to files to injector mappings, and turns to the stage last. The
    // mediator map has to be watching before a view joins the overlay, because nothing here
    // creates a mediator by hand.
    void SetUp() override {
        RuntimeInfo::instance().setVersionText(RuntimeInfo::ANDROID_VERSION);
        platform::runtime::LaunchParameters::set({});
        // The app folder receives the splash files written below, and the storage folder is the
        // one the store registry is opened on, so each test starts with its own files and an empty
        // store.
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(folder.path() / "app", folder.path() / "storage"));
        stores = std::make_unique<platform::runtime::LocalStoreRegistry>(folder.path() / "storage", clock);
        // Installed as a raw pointer while the fixture keeps ownership, so TearDown has to
        // uninstall it before the registry is destroyed.
        platform::runtime::LocalStoreRegistry::install(stores.get());
        in.map<IPayments>().toValue(
            std::static_pointer_cast<IPayments>(std::make_shared<testsupport::FakePayments>()));
        // These classes hold static state that would otherwise carry a language, a login or a
        // request over from the previous test in the process.
        LocalizationController::resetClassState();
        ServerAPI::resetClassState();
        RequestBuilder::resetClassState();
        // Both named servers and the fallback point at the closed port, so whichever one is
        // chosen, a request fails quickly instead of leaving the machine.
        ServerSettings::install(ServerSettings::fromOptions(
            {"fb_production=" + CLOSED_PORT, "ru_production=" + CLOSED_PORT}, CLOSED_PORT));
        const SplashFiles& files = SplashFiles::get();
        write(folder.path() / "app/preloader/loader.zip", files.clip);
        write(folder.path() / "app/preloader/loader_button_animated.zip", files.button);
        for (const content::OutputFile& file : files.media)
            write(folder.path() / "app" / file.path, file.bytes);

        // The tween helper is global but the juggler belongs to this display list, so TearDown
        // takes it back before the list goes away.
        TweenAnimationUtils::useJuggler(&list->juggler());
        // The loop reports frame time in milliseconds while the display list advances in seconds,
        // hence the division: a 20 ms frame advances it by 0.02. This callback is what moves
        // tweens and timers when run() turns the loop.
        loop->setFrameCallback([this](double ms) { list->advanceTime(ms / 1000); });
        in.map<platform::runtime::EventLoop>().toValue(loop);
        // The seed is part of the tests: the status line test builds a second source with 7 and
        // expects the same sequence of draws.
        in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(7));
        in.map<Platform>().toValue(const_cast<Platform&>(Platform::ANDROID));
        in.map<Environment>().toSingleton<EnvironmentAndroid>();
        in.getInstance<Environment>()->register_();
        // The injector maps itself so that objects it creates can ask for it and look up further
        // services.
        in.map<platform::mvc::Injector>().toValue(in);
        in.map<NtfAddInAppItem>().asSingleton();
        in.map<SocialController>().asSingleton();
        const auto web = std::make_shared<platform::runtime::WebClient>(*loop);
        in.map<platform::runtime::WebClient>().toValue(web);
        in.map<ErrorReportSender>().toValue(std::make_shared<ErrorReportSender>(*web, reportContext));
        // The notifications are singletons because send() fetches them from the injector again:
        // dispatching has to happen on the same instance the mediator listens to, or nobody would
        // hear it.
        in.map<NtfSelectAccount>().asSingleton();
        in.map<NtfAddClaims>().asSingleton();
        in.map<NtfResetStorage>().asSingleton();
        in.map<NtfWriteProgressToStorage>().asSingleton();
        in.map<NtfPurchaseFail>().asSingleton();
        in.map<NtfConnectionLost>().asSingleton();
        in.map<ServerAPI>().asSingleton();
        // Mapped as an existing object, which lets a test keep its own pointer and flip the
        // working flag while the mediator uses it.
        in.map<Assets>().toValue(assets);
        in.map<AudioPlayer>().toValue(audio);
        in.map<platform::runtime::UrlOpener>().toValue(opener);
        in.map<LocalizationController>().toValue(std::make_shared<LocalizationController>());
        in.map<NtfDataStorageRequestedFileSize>().asSingleton();
        in.map<NtfAssetsLoadProgress>().asSingleton();
        in.map<NtfNeedMoreSpace>().asSingleton();
        in.map<NtfReadyPlayOffline>().asSingleton();
        in.map<NtfPreloaderCompleted>().asSingleton();
        tree = std::make_unique<platform::display::StageViewTree>(list->stagePtr());
        mediators = std::make_unique<platform::mvc::MediatorMap>(in);
        mediators->map<WaitingSplashView>().toMediator<WaitingSplashMediator>();
        // Has to follow the view-to-mediator mapping and precede the first addChild, since a view
        // joining the watched tree is what brings its mediator.
        mediators->watch(*tree);
    }

    // The view and the mediators let go first, while the juggler, settings and stores they may use
    // are still installed. Only then are the global pointers cleared and the static state reset
    // for the next test.
    void TearDown() override {
        if (view) view->destroyLoader();
        mediators->release();
        TweenAnimationUtils::useJuggler(nullptr);
        ServerAPI::resetClassState();
        RequestBuilder::resetClassState();
        ServerSettings::install(ServerSettings());
        LocalizationController::resetClassState();
        platform::runtime::LocalStoreRegistry::install(nullptr);
    }

    // The version answer the game server gives, known before the splash asks.
    static void versionAnswer(bool playable) {
        // Written straight into the link's shared state, as if the answer had already arrived,
        // because no server here will ever give one.
        ServerLink::state().requiredClientUpdate =
            playable ? ServerAPI::VERSION_AVAILABLE : ServerAPI::REQUIRED_UPDATE;
    }

    // A splash made as the application mediator makes it, run until its clip is shown.
    void showSplash(bool playable = true) {
        versionAnswer(playable);
        view = std::make_shared<WaitingSplashView>();
        // Injection comes before addChild, so the view already has its services when joining the
        // stage brings the mediator.
        in.injectInto(view);
        list->stage().nativeOverlay().addChild(view);
        // Half a second is enough for the clip to load, yet short of the one second after which
        // the first status text appears. The start test relies on that gap to see the status still
        // empty.
        run(0.5);
        ASSERT_TRUE(view->clip()) << "the clip is in";
        ASSERT_EQ(view->clip()->parent(), view.get());
    }

    // Advances virtual time only, turning the loop once before each frame's wait. Whole frames are
    // counted, so it may overshoot by up to one frame; expectations therefore sit about 0.1 s to
    // either side of a deadline instead of on it.
    void run(double seconds) {
        const double until = clock.monotonicMs() + seconds * 1000;
        while (clock.monotonicMs() < until) {
            loop->turn();
            clock.waitFrame(platform::runtime::EventLoop::FRAME_MS);
        }
    }

    // A finger down on the object's centre and up again, each handled by a frame.
    void tap(platform::display::DisplayObject& object) {
        // Taken again on each tap, so an object that has moved or been scaled is still hit in its
        // middle: x 100 and width 50 give 125.
        const platform::display::Rect bounds = object.getBounds(nullptr);
        const float x = bounds.x + bounds.width / 2;
        const float y = bounds.y + bounds.height / 2;
        using Phase = platform::runtime::PointerEvent::Phase;
        list->handleInput(platform::runtime::PointerEvent{Phase::Down, 0, x, y});
        run(0.02);
        list->handleInput(platform::runtime::PointerEvent{Phase::Up, 0, x, y});
        run(0.02);
    }

    // Dereferences without a check, so the clip must be loaded and the name must exist in it. Call
    // it only after the splash has been shown.
    platform::display::DisplayObject& part(const std::string& name) {
        return *view->clip()->getChildByName(name);
    }
    std::string info() { return view->infoTxt()->text(); }
    // The bar is the clip's own timeline: its frame number is the percentage shown, starting at 1
    // because a timeline has no frame 0.
    int barFrame() { return view->clip()->currentFrame(); }
    template <class N, class... A>
    void send(const A&... args) {
        // Dispatches synchronously on the shared instance, so the bar and text can be checked
        // right away without run(); only tweens and timers need time.
        in.getInstance<N>()->dispatch(args...);
    }
    // Opens the store by the game's own name, so values set here before the splash is shown are
    // the ones it finds.
    std::shared_ptr<platform::runtime::LocalStore> store() { return stores->open(GlobalConst::STORE_NAME); }
};

// 6 × 1024 × 1024 bytes, which the splash prints as 6 MB.
constexpr double SIX_MEGABYTES = 6291456;

// Builds the raw markup the info field holds: the status, three spaces, then the size in white.
// Tests compare this source text, so a change in spacing or colour has to be made here too.
std::string sizeLine(const std::string& status, const std::string& size) {
    return status + "   <font color=\"#ffffff\">" + size + "</font>";
}

}  // namespace

// Progress is divided by 4 and rounded down to a percentage, and the size follows that whole
// percentage: 88.9 gives 22.2, so frame 22 and 0.22 × 6 = 1.32 MB; 311.1 gives 77.7, so frame 77
// and 4.62 MB. A progress of 1 is below one percent and changes nothing. At 400 the line turns to
// the check text while the bar stays at 77. No time runs between reports, so the counter cannot
// alter the line.
TEST_F(WaitingSplash, ProgressOnTheScaleOf400MovesTheBarAndTheSizeLine) {
    showSplash();
    send<NtfDataStorageRequestedFileSize>(SIX_MEGABYTES);
    const std::string before = info();
    const struct {
        double progress;
        int frame;
        std::string line;  // empty: unchanged
    } reports[] = {
        {1, 1, ""},
        {88.9, 22, "1.32 MB / 6 MB"},
        {133.3, 33, "1.98 MB / 6 MB"},
        {311.1, 77, "4.62 MB / 6 MB"},
        {400, 77, "check"},
    };
    for (const auto& r : reports) {
        SCOPED_TRACE(r.progress);
        send<NtfAssetsLoadProgress>(1.0, r.progress);
        EXPECT_EQ(barFrame(), r.frame);
        // An empty line stands for no change, and the word check is a marker for the view's own
        // check text, not the text expected on screen.
        if (r.line.empty())
            EXPECT_EQ(info(), before);
        else if (r.line == "check")
            EXPECT_EQ(info(), view->checkStateTxt());
        else
            EXPECT_EQ(info(), sizeLine(view->loadStateTxt(), r.line));
    }
    EXPECT_EQ(view->checkStateTxt(), "Resource check");
    EXPECT_FALSE(part("secondLoader").visible()) << "only the completion fills the bar";
}

struct CounterCase {
    const char* version;
    // Seconds from the size notification to the counter's first step; firstLine is the size text
    // right after that step.
    double firstTick;
    std::string firstLine;
};

struct WaitingSplashCounter : WaitingSplash, ::testing::WithParamInterface<CounterCase> {};

// Android adds 0.5 MB every 1.5 s, the other platforms 0.2 MB every 2 s.
TEST_P(WaitingSplashCounter, KeepsTheFigureMovingBetweenReports) {
    // Replaces the Android version SetUp chose, and does so before the splash exists, so the
    // counter starts with the step and interval of the platform under test.
    RuntimeInfo::instance().setVersionText(GetParam().version);
    showSplash();
    const std::string before = info();
    send<NtfDataStorageRequestedFileSize>(SIX_MEGABYTES);
    // The step is bracketed: for Android the line is unchanged at 1.4 s and reads 0.5 MB at 1.6 s,
    // which pins the interval without depending on the exact frame.
    run(GetParam().firstTick - 0.1);
    EXPECT_EQ(info(), before);
    run(0.2);
    EXPECT_EQ(info(), sizeLine(view->loadStateTxt(), GetParam().firstLine));
    // Only the first size counts.
    send<NtfDataStorageRequestedFileSize>(100.0 * 1024 * 1024);
    // Long enough for a second step, at 3 s on Android and 4 s on desktop. The figure is left
    // open; what matters is that the total still reads 6 MB after a size of 100 MB was sent.
    run(GetParam().firstTick);
    EXPECT_NE(info().find(" MB / 6 MB"), std::string::npos) << info();
    // The version lives in a process-wide object, so it is put back for whatever runs next.
    RuntimeInfo::instance().setVersionText(RuntimeInfo::ANDROID_VERSION);
}

INSTANTIATE_TEST_SUITE_P(Platforms, WaitingSplashCounter,
                         ::testing::Values(CounterCase{RuntimeInfo::ANDROID_VERSION, 1.5, "0.5 MB / 6 MB"},
                                           CounterCase{RuntimeInfo::DESKTOP_VERSION, 2.0, "0.2 MB / 6 MB"}));

// With a total of zero, a progress of 200, which would otherwise mean frame 50, leaves the bar at
// 1, and five seconds cover several counter steps without a change. Completion alone fills the
// bar, and five more seconds show that no later step overwrites the check text.
TEST_F(WaitingSplash, WithNothingToDownloadNoProgressCountsAndCompletionFillsTheBar) {
    showSplash();
    const std::string before = info();
    send<NtfDataStorageRequestedFileSize>(0.0);
    send<NtfAssetsLoadProgress>(1.0, 200.0);
    run(5);
    EXPECT_EQ(barFrame(), 1);
    EXPECT_EQ(info(), before) << "0 MB is not below 0 MB";

    send<NtfPreloaderCompleted>();
    EXPECT_EQ(barFrame(), 100);
    EXPECT_TRUE(part("secondLoader").visible());
    EXPECT_EQ(info(), view->checkStateTxt());
    run(5);
    EXPECT_EQ(info(), view->checkStateTxt()) << "the counter stopped";
}

// On the scale of 400, 200 sets frame 50, 120 would be 30 and is dropped as a step back, and 300
// would be 75 but is dropped because the loader is idle.
TEST_F(WaitingSplash, TheBarNeverMovesBackOrPastItsEndAndIgnoresAnIdleLoader) {
    showSplash();
    send<NtfDataStorageRequestedFileSize>(SIX_MEGABYTES);
    send<NtfAssetsLoadProgress>(1.0, 200.0);
    EXPECT_EQ(barFrame(), 50);
    send<NtfAssetsLoadProgress>(1.0, 120.0);
    EXPECT_EQ(barFrame(), 50);
    assets->working = false;
    send<NtfAssetsLoadProgress>(1.0, 300.0);
    EXPECT_EQ(barFrame(), 50);

    // The bar's own frames: 0 shows the first, anything past 100 the hundredth.
    for (const auto& [percent, frame] :
         std::vector<std::pair<double, int>>{{0, 1}, {-5, 1}, {100, 100}, {250, 100}}) {
        // Calling the view directly moves the bar from 50 back to 1, so the rule against moving
        // back belongs to the handling of progress reports, not to this method. The method only
        // clamps: -5 gives frame 1 and 250 gives frame 100.
        view->SetLoadingPercent(percent);
        EXPECT_EQ(barFrame(), frame) << percent;
        EXPECT_EQ(part("secondLoader").visible(), frame == 100) << percent;
    }
}

TEST_F(WaitingSplash, TheNoticesOfConnectionAndSpaceHideTheSplash) {
    showSplash();
    send<NtfNeedMoreSpace>(1.0e9);
    EXPECT_FALSE(view->visible());
    send<NtfDataStorageRequestedFileSize>(SIX_MEGABYTES);
    EXPECT_TRUE(view->visible()) << "the first size shows it again";
    for (const char* type : {"connection_lost", "need_download", "server_error", "tech_stop"}) {
        // Shown again before each type, so every notice has to hide the splash by itself instead
        // of finding it hidden by the one before.
        view->setVisible(true);
        send<NtfConnectionLost>(std::string(type), std::function<void()>(), std::optional<double>());
        EXPECT_FALSE(view->visible()) << type;
    }
}

TEST_F(WaitingSplash, AnOutdatedClientSeesOnlyTheUpdateNoticeInItsLanguage) {
    // Chosen before the splash is made, because its texts are set for the current language as it
    // comes up.
    LocalizationController::currentLanguage("ru");
    showSplash(false);
    ASSERT_TRUE(view->updateShown());
    auto* window = view->clip()->getMovieByName("updateWindow");
    EXPECT_TRUE(window->visible());
    // Each text slot is a container whose child named text is the actual field, so the lookup goes
    // one level down.
    const auto text = [](platform::display::DisplayObject* slot) {
        return dynamic_cast<platform::display::TextField*>(slot->asContainer()->getChildByName("text"))
            ->text();
    };
    EXPECT_EQ(text(window->getChildByName("label")), "Доступно обновление");
    EXPECT_EQ(text(window->getChildByName("info_text")),
              "Новая версия игры доступна для загрузки. Пожалуйста, обновите приложение.");
    EXPECT_EQ(text(window->getMovieByName("btn_ok")->getChildByName("label")), "обновить");
    for (const char* name : {"logoEN", "logoRU", "pers", "tf_hint", "info", "btnPlay", "secondLoader"})
        EXPECT_FALSE(part(name).visible()) << name;

    // The check goes on behind it, and the texts do not bring the button.
    send<NtfDataStorageRequestedFileSize>(SIX_MEGABYTES);
    send<NtfPreloaderCompleted>();
    EXPECT_EQ(barFrame(), 100);
    // For a client that may play, this brings the button within a second; here it must stay
    // hidden, as play would get round the required update.
    send<NtfReadyPlayOffline>(true);
    run(1);
    EXPECT_FALSE(part("btnPlay").visible());

    // Its button opens the store page.
    tap(*window->getMovieByName("btn_ok"));
    // Comparing the whole list also proves that one tap opens exactly one page. It is the Android
    // page because SetUp maps the Android environment.
    EXPECT_EQ(opener->opened(), std::vector<std::string>{Environment::DEFAULT_STORE_PAGE_ANDROID});
}

struct StartCase {
    const char* language;
    // Whether a profile is put in the store before the splash is shown; without one the start
    // counts as the first and the hint appears.
    bool storedProfile;
    const char* logo;
    const char* otherLogo;
    std::string hint;
};

struct WaitingSplashStart : WaitingSplash, ::testing::WithParamInterface<StartCase> {};

// The first start (no stored profile) shows its line in upper case; "ru" has its own logo.
TEST_P(WaitingSplashStart, TheFirstStartLineAndTheLogoFollowTheStoreAndTheLanguage) {
    const StartCase& c = GetParam();
    LocalizationController::currentLanguage(c.language);
    // An empty object is enough: having a stored profile at all is what ends the first-start hint.
    // The German case uses this, and also shows that a language other than "ru" gets the logoEN
    // logo.
    if (c.storedProfile) store()->set("profile", platform::core::Value::object());
    showSplash();
    EXPECT_EQ(view->hintTxt()->text(), c.hint);
    EXPECT_TRUE(part(c.logo).visible());
    EXPECT_FALSE(part(c.otherLogo).visible());
    EXPECT_EQ(view->loadStateTxt(), "") << "no status before the first change";
    // Together with the half second inside showSplash this passes the one-second mark, so the
    // first status text has been picked.
    run(1);
    EXPECT_NE(view->loadStateTxt(), "") << "one change a second after the answer";
}

INSTANTIATE_TEST_SUITE_P(
    Starts, WaitingSplashStart,
    ::testing::Values(
        StartCase{"en", false, "logoEN", "logoRU",
                  "THE FIRST START OF THE APPLICATION MAY TAKE A FEW MINUTES; LATER STARTS ARE MUCH FASTER"},
        StartCase{"ru", false, "logoRU", "logoEN",
                  "ПЕРВАЯ ЗАГРУЗКА ПРИЛОЖЕНИЯ МОЖЕТ ЗАНЯТЬ НЕСКОЛЬКО МИНУТ, В ДАЛЬНЕЙШЕМ ЗАГРУЗКА БУДЕТ "
                  "ПРОИСХОДИТЬ ЗНАЧИТЕЛЬНО БЫСТРЕЕ"},
        StartCase{"de", true, "logoEN", "logoRU", ""}));

// The status index is r × (n − 1) rounded: with the seeded source the same texts come.
TEST_F(WaitingSplash, TheStatusLineChangesEveryTwentySecondsAmongTheLanguagesTexts) {
    LocalizationController::currentLanguage("ru");
    showSplash();
    const auto texts = WaitingSplashTexts::read(WaitingSplashTexts::infoXML(), "ru");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->hints.size(), 10u);
    ASSERT_EQ(texts->loadTexts.size(), 12u);
    platform::core::Random expected(7);
    std::vector<std::string> seen;
    for (int change = 0; change < 3; ++change) {
        // The checks fall at about 1.5, 21.5 and 41.5 s, each half a second after a change is due
        // at 1, 21 and 41 s.
        run(change == 0 ? 1 : 20);
        const auto index = static_cast<size_t>(std::lround(expected.next() * 11));
        EXPECT_EQ(view->loadStateTxt(), texts->loadTexts[index]) << change;
    }
}

// Parses a small document directly, with no splash on the stage. A language without tips still
// yields its check and unpack texts, while an absent language or broken XML yields no result at
// all, so callers must test it before use.
TEST_F(WaitingSplash, ALanguageWithoutTipsKeepsTheStatusEmpty) {
    const std::string document = R"(<config><language name="en" loadText="" unpack="u" check="c">
        <loadText nextTime="8">one</loadText></language></config>)";
    const auto texts = WaitingSplashTexts::read(document, "en");
    ASSERT_TRUE(texts);
    EXPECT_TRUE(texts->hints.empty());
    EXPECT_EQ(texts->check, "c");
    EXPECT_EQ(texts->unpack, "u");
    EXPECT_FALSE(WaitingSplashTexts::read(document, "fr"));
    EXPECT_FALSE(WaitingSplashTexts::read("<config><language", "en"));
}

// A false report does nothing; the first true one fades and scales the button in, hides the still
// button and the hint and info fields, and plays the chime. Repeating it must add neither a sound
// nor another animation child.
TEST_F(WaitingSplash, TheTextsBringThePlayButtonOnceWithTheEntryChime) {
    showSplash();
    send<NtfReadyPlayOffline>(false);
    EXPECT_FALSE(part("btnPlay").visible());
    send<NtfReadyPlayOffline>(true);
    run(1);
    auto* button = view->clip()->getMovieByName("btnPlay");
    EXPECT_TRUE(button->visible());
    EXPECT_NEAR(button->alpha(), 1, 1e-6);
    EXPECT_NEAR(button->scaleX(), 1, 1e-3);
    EXPECT_FALSE(view->clip()->getChildAt(WaitingSplashView::STILL_BUTTON_INDEX)->visible());
    EXPECT_EQ(button->numChildren(), 3) << "the animation is its second child";
    const auto* label = dynamic_cast<platform::display::TextField*>(
        button->getChildByName("label")->asContainer()->getChildByName("text"));
    // No translations are loaded in this fixture, so a lookup returns the not-found prefix
    // followed by the key. That reveals which key was used: the guest one, as no social network is
    // stored.
    EXPECT_EQ(label->text(), LocalizationController::NO_KEY_FOUND + WaitingSplashMediator::BUTTON_GUEST_KEY);
    EXPECT_FALSE(part("info").visible());
    EXPECT_FALSE(part("tf_hint").visible());
    EXPECT_EQ(audio->startedSounds(), std::vector<std::string>{WaitingSplashMediator::ENTER_GAME_SOUND});

    send<NtfReadyPlayOffline>(true);
    run(1);
    EXPECT_EQ(audio->startedSounds().size(), 1u) << "a second true changes nothing";
    EXPECT_EQ(button->numChildren(), 3);
}

TEST_F(WaitingSplash, TextsLoadedBeforeTheVersionAnswerWaitForIt) {
    versionAnswer(true);
    // Empties the answer so that the splash starts without one, which is also why showSplash is
    // not used here: it would set it again. After a second the button is still hidden, yet the
    // chime has sounded, so the sound does not wait for the version.
    ServerLink::state().requiredClientUpdate.clear();
    view = std::make_shared<WaitingSplashView>();
    in.injectInto(view);
    list->stage().nativeOverlay().addChild(view);
    send<NtfReadyPlayOffline>(true);
    run(1);
    EXPECT_FALSE(view->clip()->getMovieByName("btnPlay")->visible());
    EXPECT_EQ(audio->startedSounds().size(), 1u);
}

TEST_F(WaitingSplash, TheTapCoversTheClipInBlackThenHidesTheSplashAndSendsTheChoice) {
    showSplash();
    // Offline lets the login finish without a server, which the closed port could not provide.
    ServerLink::state().offline = true;
    send<NtfReadyPlayOffline>(true);
    run(1);
    int ready = 0;
    view->playerReadySignal().add([&] { ++ready; });
    tap(*view->clip()->getMovieByName("btnPlay"));
    auto* cover = view->getChildByName("cover");
    ASSERT_NE(cover, nullptr);
    // The two frames of the tap have only begun the fade. It is past half about 0.2 s later and
    // finished by 0.4 s, and the splash stays visible with no ready signal until the cover is
    // fully black.
    EXPECT_LT(cover->alpha(), 0.5);
    run(0.2);
    EXPECT_GT(cover->alpha(), 0.5);
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(ready, 0);
    run(0.2);
    EXPECT_NEAR(cover->alpha(), 1, 1e-6);
    EXPECT_FALSE(view->visible());
    // No fader on the stage: the choice is sent at once, and the login runs; offline
    // it starts the game session here, and the player is ready.
    EXPECT_EQ(ready, 1);
    EXPECT_NE(in.getInstance<SocialController>()->paymentAdapter(), nullptr);
    // The login completes over later turns of the loop, so the test keeps turning it until the
    // player is reported ready.
    EXPECT_TRUE(testsupport::turnUntil(*loop, [] { return ServerAPI::playerReady(); }));
}

TEST_F(WaitingSplash, WithASocialNetworkTheTapReconnectsItBeforeTheLogin) {
    platform::core::Value social = platform::core::Value::object();
    social.set(SocialController::STORE_NETWORK, SocialController::FB_MOBILE);
    // Saved before the splash is shown, so the social controller finds a remembered network and
    // the button gets the play label instead of the guest one.
    store()->set(SocialController::STORE_KEY, social);
    showSplash();
    ServerLink::state().offline = true;
    send<NtfReadyPlayOffline>(true);
    run(1);
    const auto* label = dynamic_cast<platform::display::TextField*>(
        view->clip()->getMovieByName("btnPlay")->getChildByName("label")->asContainer()->getChildByName(
            "text"));
    EXPECT_EQ(label->text(), LocalizationController::NO_KEY_FOUND + WaitingSplashMediator::BUTTON_PLAY_KEY);
    // Sends the choice directly, skipping the tap and the fade that the previous test covers.
    view->playerReadySignal().dispatch();
    EXPECT_NE(in.getInstance<SocialController>()->paymentAdapter(), nullptr);
    EXPECT_TRUE(testsupport::turnUntil(*loop, [] { return ServerAPI::playerReady(); }));
}
