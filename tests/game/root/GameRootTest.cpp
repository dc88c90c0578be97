/*
 * Tests how a GameRoot starts, restarts, pauses and ends on the native side that a StartupFixture
 * provides. Most tests build the fixture, then an application over `run.runtime()`, and turn the
 * fixture's event loop to let the games services answer. With the Android version the display list
 * exists only after that answer; with the desktop version it exists as soon as the constructor
 * returns. Results are read through GameRoot's static accessors, the SDK journal and the stage.
 * The fixture is declared first, so it outlives the root that works on its loop, stage and SDKs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/APIDataBase/ServerAPI.h"
#include "game/DisplayCore.h"
#include "game/GameRoot.h"
#include "game/KestrovaMobile.h"
#include "game/model/Environment.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/root/StartupFixture.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Error.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/EventLoop.h"

using namespace game;
using game::test::StartupFixture;
using platform::display::NativeStage;
using platform::runtime::RuntimeInfo;

namespace {

// A service with a timer of its own, as the game's services have: registering starts it,
// removing stops it.
class TickingService : public IService {
public:
    // Both counters are static because the injector builds the service and the test holds no
    // instance; they can still be read once the service is gone.
    static inline int removals = 0;
    static inline int ticksAfterRemoval = 0;

    // register_() uses `_loop`, so this injection has to come before it.
    void inject(platform::mvc::Injector& in) { in.fill(_loop); }
    void register_() override {
        // The callback holds a bare `this`, so the timer must be cancelled before the service is
        // freed.
        _timer = _loop->setInterval(
            [this] {
                // Ticks during the service's life are expected and not counted.
                if (_removed) ++ticksAfterRemoval;
            },
            100);
    }
    void remove() override {
        // Counting calls, rather than setting a flag, reveals a service that is removed twice.
        ++removals;
        // Set before the timer is cancelled, so that any later tick counts as one after removal.
        _removed = true;
        _loop->cancel(_timer);
    }

private:
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    platform::runtime::EventLoop::Handle _timer = 0;
    bool _removed = false;
};

// Turns the loop a fixed number of times, so that work which one turn leaves for a later one is
// run too.
void turns(platform::runtime::EventLoop& loop, int count) {
    for (int i = 0; i < count; ++i) loop.turn();
}

}  // namespace

TEST(GameRoot, StartsTheSdksThenTheDisplayListWithTheContextOnceTheGamesServicesAnswer) {
    StartupFixture run;
    KestrovaMobile application(run.runtime());
    EXPECT_TRUE(run.stage.landscape());
    EXPECT_TRUE(run.stage.autoOrients());
    EXPECT_TRUE(run.stage.keepAwake());
    EXPECT_TRUE(run.stage.touchPointInput());
    // Addresses are compared: the root must report the shared constant itself, not an equal value.
    EXPECT_EQ(&GameRoot::platform(), &Platform::ANDROID);
    EXPECT_EQ(GameRoot::instance(), &application.root());
    EXPECT_EQ(GameRoot::displayList(), nullptr) << "nothing starts before the games services answer";
    EXPECT_FALSE(run.journalHas("app-events", "init"));

    // This single turn delivers the games services' answer, and the whole start runs within it.
    // The ASSERT matters because the lines below dereference the display list.
    run.loop.turn();
    ASSERT_NE(GameRoot::displayList(), nullptr);
    EXPECT_TRUE(GameRoot::displayList()->isStarted());
    EXPECT_TRUE(run.journalHas("app-events", "init"));
    EXPECT_TRUE(run.journalHas("offer-wall", "connect"));
    EXPECT_TRUE(run.journalHas("games-services", "activate")) << "one activation is reported at once";

    const std::shared_ptr<DisplayCore>& core = application.root().displayCore();
    ASSERT_TRUE(core);
    EXPECT_EQ(GameRoot::displayList()->stage().getChildByName("core"), core.get());
    platform::mvc::Context& context = core->context();
    EXPECT_TRUE(context.initialized());
    platform::mvc::Injector& in = context.injector();
    EXPECT_EQ(in.getInstance<Platform>().get(), &Platform::ANDROID);
    // The mapping is made under the base type Environment; the cast shows which concrete class
    // stands behind it.
    EXPECT_NE(std::dynamic_pointer_cast<EnvironmentAndroid>(in.getInstance<Environment>()), nullptr);
    EXPECT_EQ(in.getInstance<platform::display::DisplayList>().get(), GameRoot::displayList());
    // An asset that cannot be found is answered with null, not with an exception.
    EXPECT_EQ(GameRoot::getEmbededAsset("logo"), nullptr);
}

TEST(GameRoot, TheStartsEnvironmentHoldsTheLaunchersParameters) {
    StartupFixture run(RuntimeInfo::DESKTOP_VERSION);
    // The place of this call matters. The fixture's constructor empties the launch parameters, and
    // a desktop start runs inside the application's constructor, so they have to be set between
    // the two.
    platform::runtime::LaunchParameters::set({{"", "http://127.0.0.1:9/assets/"}, {"social_network", "fb"}});
    KestrovaMobile application(run.runtime());
    const auto env = application.root().displayCore()->context().injector().getInstance<Environment>();
    EXPECT_EQ(env->localDataRoot(), "http://127.0.0.1:9/assets/");
    EXPECT_EQ(env->socialNetwork(), "fb");
    // The parameters are process-wide and the fixture's destructor leaves them alone, so they are
    // emptied here for whatever runs next.
    platform::runtime::LaunchParameters::set({});
}

TEST(GameRoot, ARefusalOfTheGamesServicesEndsTheApplication) {
    StartupFixture run;
    // The refusal is chosen before the application exists, so its very first request meets it.
    run.gamesServices.setAnswer(false);
    KestrovaMobile application(run.runtime());
    run.loop.turn();
    // `exitStatus` stays an empty optional until the stage's exit handler runs, so this fails both
    // for a wrong status and for no exit at all. The handler only records the number, and the test
    // goes on.
    EXPECT_EQ(run.exitStatus, GameRoot::EXIT_REFUSED);
    EXPECT_EQ(GameRoot::displayList(), nullptr);
    EXPECT_FALSE(run.journalHas("app-events", "init"));
}

TEST(GameRoot, ADesktopRuntimeStartsAtOnceWithoutTheDeviceSdks) {
    StartupFixture run(RuntimeInfo::DESKTOP_VERSION);
    KestrovaMobile application(run.runtime());
    // No turn of the loop comes before this check; that is what "at once" means here.
    ASSERT_NE(GameRoot::displayList(), nullptr);
    EXPECT_FALSE(run.journalHas("games-services", "init"));
    EXPECT_FALSE(run.journalHas("app-events", "init"));
    EXPECT_FALSE(run.offerWallSdk.connected());
}

TEST(GameRoot, AProcessRestartWhereThePlatformHasOneChangesNothingElse) {
    // The second argument makes the restarter report that it can restart the process, which sends
    // applicationHardRestart() to it instead of through the in-process path.
    StartupFixture run(RuntimeInfo::ANDROID_VERSION, true);
    KestrovaMobile application(run.runtime());
    run.loop.turn();
    platform::display::DisplayList* list = GameRoot::displayList();
    const std::shared_ptr<DisplayCore> core = application.root().displayCore();
    int restartEvents = 0;
    application.root().addEventListener(GameRoot::APP_REQUEST_RESTART,
                                        [&](platform::display::Event&) { ++restartEvents; });
    // The flag serves as a marker: an in-process restart clears it, so finding it still set below
    // shows that path was not taken.
    ServerAPI::setPlayerReady(true);

    GameRoot::applicationHardRestart();
    // The recording restarter returns to its caller, which lets the test look at the state left
    // behind.
    EXPECT_EQ(run.restarter.restarts, 1);
    EXPECT_EQ(restartEvents, 0);
    EXPECT_EQ(GameRoot::displayList(), list);
    EXPECT_EQ(application.root().displayCore(), core);
    EXPECT_FALSE(core->context().destroyed());
    EXPECT_TRUE(ServerAPI::playerReady());
}

TEST(GameRoot, AnInProcessRestartEndsEveryServiceOnceAndStartsAgainFromTheGamesServices) {
    StartupFixture run;
    KestrovaMobile application(run.runtime());
    run.loop.turn();
    GameRoot& root = application.root();
    // A copy of the pointer, not a reference: it keeps the old core and its context alive through
    // the restart. It also keeps the old address in use, so the comparison with the new core
    // further down is reliable.
    const std::shared_ptr<DisplayCore> oldCore = root.displayCore();
    platform::mvc::Context& oldContext = oldCore->context();
    // Static counters keep their values from one run to the next, so they start from zero here.
    TickingService::removals = TickingService::ticksAfterRemoval = 0;
    // The context is already initialized, so this service joins a running start, and ending it
    // falls to that context.
    oldContext.injector().map<TickingService>().asEagerSingleton();
    // The test's own pointer keeps the quad alive after it is taken off the view root, so its
    // parent can still be asked.
    auto splash = std::make_shared<platform::display::Quad>(10, 10);
    GameRoot::viewRoot()->addChild(splash);
    // A listener added after the start comes after the DisplayCore's: the context has ended by
    // then, and the mappings it would remove are gone with every service's remove() run.
    bool mappingLeft = true;
    // `mappingLeft` begins as true, so the check further down also fails if the event never
    // arrives.
    root.addEventListener(GameRoot::APP_REQUEST_RESTART, [&](platform::display::Event&) {
        mappingLeft = oldContext.injector().hasMapping<TickingService>();
    });
    ServerAPI::setPlayerReady(true);

    GameRoot::applicationHardRestart();
    EXPECT_EQ(run.restarter.restarts, 0);
    EXPECT_TRUE(oldContext.destroyed());
    EXPECT_FALSE(mappingLeft);
    EXPECT_EQ(TickingService::removals, 1);
    EXPECT_EQ(splash->parent(), nullptr) << "the native children are removed";
    EXPECT_FALSE(ServerAPI::playerReady());
    // The loop has not turned since the restart, so the new request is still unanswered.
    EXPECT_EQ(GameRoot::displayList(), nullptr) << "the new start waits for the games services again";

    // More turns than the start needs: the new start gets its answer, and a second removal or a
    // late tick would be counted by the checks that follow.
    turns(run.loop, 30);
    EXPECT_EQ(TickingService::ticksAfterRemoval, 0) << "no timer of the old start fires";
    EXPECT_EQ(TickingService::removals, 1);
    ASSERT_NE(GameRoot::displayList(), nullptr);
    ASSERT_TRUE(root.displayCore());
    EXPECT_NE(root.displayCore(), oldCore);
    EXPECT_TRUE(root.displayCore()->context().initialized());
    EXPECT_FALSE(ServerAPI::playerReady()) << "until the next login";

    // One activation listener after the new start: activating presents once.
    int presented = 0;
    // Set only now, so nothing presented during the two starts is counted. A listener left over
    // from the old start would bring the count to 2.
    run.stage.setPresenter([&] { ++presented; });
    run.stage.handleInput(platform::runtime::ActivationEvent{true});
    EXPECT_EQ(presented, 1);
}

TEST(GameRoot, OnlyTheNewestStartHearsTheGamesServices) {
    // The fixture stays outside the inner block because its loop must still hold the answer after
    // the early root has ended.
    StartupFixture run;
    {
        // The root ends before the answer arrives: the answer finds nobody.
        KestrovaMobile early(run.runtime());
    }
    run.loop.turn();
    // No root exists at this point, so the stage is asked for its display list directly.
    EXPECT_EQ(run.stage.displayList(), nullptr);

    KestrovaMobile application(run.runtime());
    // Two starts have now asked the games services, and only the second may act on an answer.
    GameRoot::applicationHardRestart();  // before the first answer: the start begins again
    run.loop.turn();
    ASSERT_NE(GameRoot::displayList(), nullptr);
    const auto core = application.root().displayCore();
    // Another turn gives a leftover answer the chance to start a second core; the copied pointer
    // would then differ from the root's.
    run.loop.turn();
    EXPECT_EQ(application.root().displayCore(), core) << "one display list, started once";
    int presented = 0;
    run.stage.setPresenter([&] { ++presented; });
    run.stage.handleInput(platform::runtime::ActivationEvent{true});
    EXPECT_EQ(presented, 1);
}

TEST(GameRoot, ARestartAskedForByATouchOfTheOldTreeEndsSafely) {
    StartupFixture run(RuntimeInfo::DESKTOP_VERSION);
    KestrovaMobile application(run.runtime());
    auto button = std::make_shared<platform::display::Quad>(100, 100);
    GameRoot::displayList()->stage().addChild(button);
    int restarts = 0;
    // The restart is requested from inside the dispatch of an event on the tree it takes down, so
    // the dispatch has to survive the end of its own display list. The counter lets only the first
    // touch restart; without it, a second touch event would restart again.
    button->addEventListener(platform::display::TouchEvent::TOUCH, [&](platform::display::Event&) {
        if (restarts++ == 0) GameRoot::applicationHardRestart();
    });
    const auto core = application.root().displayCore();
    // The press at (10, 10) falls inside the 100x100 button, which was added without being moved.
    run.stage.handleInput(
        platform::runtime::PointerEvent{platform::runtime::PointerEvent::Phase::Down, 0, 10, 10});
    run.stage.advanceTime(0.016);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(core->context().destroyed());
    ASSERT_NE(GameRoot::displayList(), nullptr) << "a desktop runtime starts again at once";
    EXPECT_NE(application.root().displayCore(), core);
    // The local pointer keeps the button alive; a null stage shows that it was detached and not
    // carried over to the new tree.
    EXPECT_EQ(button->stage(), nullptr);
}

TEST(GameRoot, DeactivationStopsTheDisplayListAndActivationStartsItAgain) {
    StartupFixture run;
    KestrovaMobile application(run.runtime());
    run.loop.turn();
    platform::display::DisplayList& list = *GameRoot::displayList();
    int frames = 0;
    // Counts the frames that reach the display list, so the test can tell a stopped list from a
    // running one.
    list.stage().addEventListener(platform::display::Event::ENTER_FRAME,
                                  [&](platform::display::Event&) { ++frames; });

    run.stage.handleInput(platform::runtime::ActivationEvent{false});
    EXPECT_FALSE(list.isStarted());
    run.stage.advanceTime(0.016);
    EXPECT_EQ(frames, 0) << "time stands still while the application is inactive";
    EXPECT_TRUE(run.journalHas("games-services", "deactivate"));

    // Without a GPU context, activation only starts the display list.
    run.stage.handleInput(platform::runtime::ActivationEvent{true});
    EXPECT_TRUE(list.isStarted());
    run.stage.advanceTime(0.016);
    // One frame, not two: the time that passed while inactive is not made up for.
    EXPECT_EQ(frames, 1);

    int presented = 0;
    run.stage.setPresenter([&] { ++presented; });
    // The same round trip with a presenter in place: deactivating shows nothing, and activating
    // shows the picture without any call to advanceTime().
    run.stage.handleInput(platform::runtime::ActivationEvent{false});
    EXPECT_EQ(presented, 0);
    run.stage.handleInput(platform::runtime::ActivationEvent{true});
    EXPECT_EQ(presented, 1) << "the current picture is shown at once";
}

TEST(GameRoot, TheViewPortFollowsTheWindowOrTheDevicesScreen) {
    // One screen and the view port expected for it. `window` is handed to NativeStage; when it is
    // true the stage's own 1334x750 counts and `screen` is left aside.
    struct Case {
        const char* what;
        const Platform* platform;
        bool window;
        NativeStage::Screen screen;
        float width, height;
    };
    // The cases pin the rule from both sides. On Android, 2000 / 1000 = 2 is above 1.8, so the
    // larger inset goes: 2000 - 80 = 1920. Held upright, the long side is still the width: 2000 -
    // 90 = 1910. At exactly 1.8 nothing is taken off, so 1800 stays.
    const Case cases[] = {
        {"a desktop window: its full size", &Platform::ANDROID, true, {2000, 1000, 40, 80}, 1334, 750},
        {"a 2:1 Android phone loses its larger inset",
         &Platform::ANDROID,
         false,
         {2000, 1000, 40, 80},
         1920,
         1000},
        {"a phone held upright is still landscape",
         &Platform::ANDROID,
         false,
         {1000, 2000, 90, 30},
         1910,
         1000},
        {"a 16:9 phone (1.78) keeps its long side",
         &Platform::ANDROID,
         false,
         {1334, 750, 40, 80},
         1334,
         750},
        {"just 1.8 is not wide", &Platform::ANDROID, false, {1800, 1000, 40, 80}, 1800, 1000},
        {"a wide screen on the web has no inset", &Platform::WEB, false, {2000, 1000, 40, 80}, 2000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartupFixture run(RuntimeInfo::DESKTOP_VERSION);
        // Windowed or not is decided in the stage's constructor, so the fixture's stage cannot
        // serve these cases.
        NativeStage stage(1334, 750, c.window);
        stage.setScreen(c.screen);
        NativeRuntime runtime = run.runtime();
        // The fixture's runtime with only the stage exchanged. The values are given by position,
        // so they must keep the order used in StartupFixture::runtime().
        NativeRuntime onStage{stage,          runtime.loop,      runtime.restarter,
                              runtime.trelvo, runtime.fbStat,    runtime.offerWall,
                              runtime.audio,  runtime.urlOpener, runtime.notifications};
        // Declared after its stage, so it ends first. It also ends with each pass, which the next
        // case needs because two roots cannot exist together.
        GameRoot root(*c.platform, {}, onStage);
        const platform::display::Rect port = GameRoot::viewPort();
        EXPECT_EQ(port.x, 0);
        EXPECT_EQ(port.y, 0);
        EXPECT_EQ(port.width, c.width);
        EXPECT_EQ(port.height, c.height);
        ASSERT_NE(GameRoot::displayList(), nullptr);
        EXPECT_EQ(GameRoot::displayList()->stage().stageWidth(), static_cast<int>(c.width));
    }
}

TEST(GameRoot, OneRootAtATimeAndItsEndEndsTheDisplayList) {
    StartupFixture run(RuntimeInfo::DESKTOP_VERSION);
    {
        GameRoot root(Platform::ANDROID, {}, run.runtime());
        // The refused constructor must leave the static instance pointing at the first root, as
        // the next line checks.
        EXPECT_THROW(GameRoot second(Platform::ANDROID, {}, run.runtime()), platform::core::Error);
        EXPECT_EQ(GameRoot::instance(), &root);
    }
    EXPECT_EQ(GameRoot::instance(), nullptr);
    EXPECT_EQ(run.stage.displayList(), nullptr);
}

TEST(GameRoot, TheContextHasTheLaunchersGamesServicesAndAppEventsControllers) {
    StartupFixture run;
    KestrovaMobile application(run.runtime());
    run.loop.turn();
    ASSERT_TRUE(application.root().displayCore());
    platform::mvc::Injector& in = application.root().displayCore()->context().injector();
    // The injector must hand out the fixture's own controllers, which the launcher passed in,
    // hence the comparison of addresses.
    EXPECT_EQ(in.getInstance<TrelvoController>().get(), &run.trelvo);
    EXPECT_EQ(in.getInstance<FBStatController>().get(), &run.fbStat);
}

TEST(GameRoot, TheGamesTweensRunOnEachStartsJugglerWithTheCurvedTransition) {
    StartupFixture run;
    {
        KestrovaMobile application(run.runtime());
        run.loop.turn();
        // The first pass ends with an in-process restart, and the second repeats the same checks
        // on the new display list.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start == 0 ? "the first start" : "after an in-process restart");
            // Fetched anew in each pass, because the restart replaces the display list.
            platform::display::DisplayList* list = GameRoot::displayList();
            ASSERT_NE(list, nullptr);
            auto quad = std::make_shared<platform::display::Quad>(10, 10);
            list->stage().addChild(quad);
            const auto tween = TweenAnimationUtils::moveTo(quad, 100, 0, 0.5, "curved");
            ASSERT_TRUE(tween);
            EXPECT_TRUE(list->juggler().contains(tween.get()));
            // A quarter of a second is half of the tween's 0.5 seconds, so the quad is under way.
            // The next step brings the total to 0.75, past the end, and x must stop at 100 instead
            // of overshooting.
            list->advanceTime(0.25);
            EXPECT_NE(quad->x(), 0) << "the tween moves on the display list's frames";
            list->advanceTime(0.5);
            EXPECT_FLOAT_EQ(quad->x(), 100);
            if (start == 0) {
                GameRoot::applicationHardRestart();
                // Checked before the loop turns: the old juggler is already withdrawn and the new
                // start has not yet set its own.
                EXPECT_THROW(TweenAnimationUtils::juggler(), platform::core::MessageError)
                    << "no tween reaches the old start's juggler";
                turns(run.loop, 30);
            }
        }
    }
    EXPECT_THROW(TweenAnimationUtils::juggler(), platform::core::MessageError)
        << "the application's end clears it";
}
