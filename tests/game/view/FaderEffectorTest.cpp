/*
 * Exercises the fader that lies over the whole game: a black that fades in, splash bars that close
 * from above and below, and the texts on them. The tests call the static FaderEffector operations
 * and read the results back from the view on the stage. The fixture writes a splash pack, starts
 * the game and waits for the fader's clip; after that a test moves the juggler by hand to just
 * before and just after the moment an effect should end. Callbacks are recorded in Calls objects,
 * signals in local counters or lists. One test runs without any game and pins down what the
 * operations do when no fader exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RoomScoreFont.h"
#include "UIPackBuilder.h"
#include "game/GameRoot.h"
#include "game/KestrovaMobile.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/root/StartupFixture.h"
#include "game/view/FaderEffector.h"
#include "game/view/FaderEffectorView.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/ContentDir.h"
#include "support/TurnUntil.h"

using namespace game;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Rect;

namespace {

// The order counts: the set-up test compares these names by index with the children of the
// "screens" container.
const std::vector<std::string> SCREENS = {"yacht", "promo", "police", "helicopter", "bar"};
// Resting places of the bars follow from these heights. Open, the top bar stands at -468 and the
// lower one at 767.85; closed, they stand at 0 and at 767.85 - 540 = 227.85.
constexpr float BOUNDS_HEIGHT = 767.85f;
constexpr float TOP_HEIGHT = 468;
constexpr float DOWN_HEIGHT = 540;

// Parsed anew on each call, so a test may alter its copy without touching the others. A missing or
// malformed file throws from parse() and fails the test.
nlohmann::json splashDescription() {
    std::ifstream file(testsupport::contentDir() + "/ui/common/x1/splash.json");
    return nlohmann::json::parse(file);
}

// A started game whose application folder holds the splash pack, so that the fader
// the starter puts on the stage sets itself up. Time is moved on the game's juggler
// directly, with the loop standing still, so that nothing else runs in between.
struct FaderTest : ::testing::Test {
    // Declared before the application, whose runtime comes from it, and so destroyed after it.
    test::StartupFixture run;
    std::unique_ptr<KestrovaMobile> application;
    // Null until start() has found the view. Sharing ownership keeps the view readable after a
    // test has taken it off the stage.
    std::shared_ptr<FaderEffectorView> fader;

    // The pack has to be on disk before the application is created. The ASSERT inside leaves this
    // method alone, not the calling test, which goes on to its next line.
    void start(const nlohmann::json& splash = splashDescription()) {
        const auto bytes =
            content::UIPackBuilder::build(splash, "splash", content::RoomScoreFont::fontFolders());
        const auto file = run.folder.path() / "app" / "common" / "x1" / "splash.zip";
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the application could read the file.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        application = std::make_unique<KestrovaMobile>(run.runtime());
        // Finding the view is not enough: it may be on the stage before its clip is there, and
        // clip() and the helpers built on it dereference that clip unchecked.
        ASSERT_TRUE(testsupport::turnUntil(run.loop, [&] {
            fader = findFader();
            return fader && fader->rootClip();
        })) << "the starter's fader gets its clip";
    }
    // Ends the application while the fixture's members, the run and the fader pointer among them,
    // still exist.
    void TearDown() override { application.reset(); }

    // Searches from the topmost child down and gives null when there is no display list or no
    // fader on the stage, so it can be polled while the game is still starting.
    static std::shared_ptr<FaderEffectorView> findFader() {
        platform::display::DisplayList* list = GameRoot::displayList();
        if (!list) return nullptr;
        platform::display::Stage& stage = list->stage();
        for (int i = stage.numChildren() - 1; i >= 0; --i)
            if (auto found = std::dynamic_pointer_cast<FaderEffectorView>(stage.getChildAt(i))) return found;
        return nullptr;
    }
    static void advance(double seconds) { GameRoot::displayList()->juggler().advanceTime(seconds); }
    static bool nativeInput() { return GameRoot::viewRoot()->mouseEnabled(); }

    // Climbs the parents from the object hit. A null object, a hit test that found nothing, counts
    // as outside the fader.
    bool insideFader(const DisplayObject* object) const {
        for (; object; object = object->parent())
            if (object == fader.get()) return true;
        return false;
    }
    UIClip& clip() const { return *fader->rootClip(); }
    // Child 0 is the rearmost, so the black lies behind the texts and the splash screens.
    DisplayObject& black() const { return *clip().getChildAt(0); }
    // The cast to a reference throws std::bad_cast if the child has another type, which fails the
    // test rather than reading a wrong object.
    platform::display::TextField& text(const char* name) const {
        return dynamic_cast<platform::display::TextField&>(*clip().getChildByName(name));
    }
    DisplayObjectContainer& screens() const {
        return dynamic_cast<DisplayObjectContainer&>(*clip().getChildByName("screens"));
    }
    // The one splash screen shown, or null.
    DisplayObjectContainer* shownScreen() const {
        // Goes through all the screens instead of stopping at the first visible one, so that a
        // second one is reported. In that case the last one found is returned.
        DisplayObjectContainer* shown = nullptr;
        for (int i = 0; i < screens().numChildren(); ++i)
            if (screens().getChildAt(i)->visible()) {
                EXPECT_EQ(shown, nullptr) << "one splash screen at a time";
                shown = dynamic_cast<DisplayObjectContainer*>(screens().getChildAt(i).get());
            }
        return shown;
    }
};

// Counts the calls of a callback and keeps the values of the last.
struct Calls {
    int count = 0;
    int number = 0;
    std::string word;
    // The closure holds a pointer to this object, so the Calls must stay in place until the effect
    // has called back.
    std::function<void(int, const std::string&)> take() {
        return [this](int n, const std::string& w) {
            ++count;
            number = n;
            word = w;
        };
    }
    // For operations given no values: it shares the counter with take() and leaves number and word
    // as they were.
    std::function<void()> plain() {
        return [this] { ++count; };
    }
};

}  // namespace

// A plain TEST without the fixture: no game is started, so there is no fader instance to carry out
// the calls. The rule is that a caller waiting for its callback still gets it, with its own
// values.
TEST(FaderEffectorBeforeItsPack, EveryOperationOnlyCallsBackAtOnce) {
    Calls calls;
    FaderEffector::fadeIn(calls.take(), 1, "fade");
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.number, 1);
    EXPECT_EQ(calls.word, "fade");
    FaderEffector::showSplash(calls.take(), 2, std::string("splash"));
    FaderEffector::showSplashWithText("message", calls.take(), 3, "text");
    FaderEffector::release(calls.take(), 4, "release");
    // One call from each of the four operations so far; number and word are those of the last, the
    // release.
    EXPECT_EQ(calls.count, 4);
    EXPECT_EQ(calls.number, 4);
    EXPECT_EQ(calls.word, "release");
    // No callback at all, in each of its forms.
    FaderEffector::fadeIn();
    // Calling an empty std::function would throw std::bad_function_call, so these lines pass only
    // if the callback is checked before use.
    FaderEffector::showSplash(nullptr);
    FaderEffector::release(std::function<void()>());
    FaderEffector::setFadeText("kept nowhere");
    EXPECT_FALSE(FaderEffector::hasFadeEffect());
    EXPECT_FALSE(FaderEffector::fadeTrigger().triggerValue());
}

TEST_F(FaderTest, TheSetUpFaderIsHiddenAndEmpty) {
    start();
    EXPECT_FALSE(fader->visible());
    EXPECT_FALSE(black().visible());
    EXPECT_FALSE(text("text").visible());
    EXPECT_FALSE(text("fade_text").visible());
    EXPECT_NE(text("text").filter(), nullptr) << "the message has its shadow";
    // An ASSERT, because the loop below reads five children by index.
    ASSERT_EQ(screens().numChildren(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(screens().getChildAt(i)->name(), SCREENS[static_cast<size_t>(i)]);
        EXPECT_FALSE(screens().getChildAt(i)->visible());
    }
    EXPECT_FALSE(FaderEffector::hasFadeEffect());
}

TEST_F(FaderTest, AFadeInCoversTheScreenAndCallsBackWithItsValuesAtItsEnd) {
    start();
    std::vector<bool> trigger;
    // Declared after the vector its listener writes to, and therefore destroyed before it.
    platform::mvc::ScopedConnection listening = FaderEffector::fadeTrigger().triggerSignal().add(
        [&](ITrigger* t) { trigger.push_back(t->triggerValue()); });
    FaderEffector::setFadeText("Loading");
    Calls first;
    Calls second;
    FaderEffector::fadeIn(first.take(), 7, "seven");
    // The trigger goes on within the call itself, before any time has passed, while the black is
    // still fully transparent.
    EXPECT_EQ(trigger, std::vector<bool>{true});
    EXPECT_TRUE(FaderEffector::hasFadeEffect());
    EXPECT_FALSE(nativeInput()) << "the native overlay takes no pointer input";
    EXPECT_TRUE(fader->visible());
    EXPECT_TRUE(text("fade_text").visible());
    EXPECT_EQ(black().alpha(), 0);

    advance(0.3);
    // 0.3 s of a 0.6 s fade gives an alpha of 0.5.
    EXPECT_NEAR(black().alpha(), 0.5, 0.01) << "linear";
    // The second call neither restarts the running fade nor takes over its callback: the first
    // still ends 0.6 s after its own start.
    FaderEffector::fadeIn(second.take(), 8, "eight");
    EXPECT_EQ(second.count, 1) << "a second fade-in calls back at once";
    EXPECT_EQ(second.number, 8);
    // The steps add up: 0.3 + 0.29 = 0.59 s is just short of the end, and 0.02 s more makes 0.61
    // s.
    advance(0.29);
    EXPECT_EQ(first.count, 0);
    advance(0.02);
    EXPECT_EQ(first.count, 1) << "at 0.6 s";
    EXPECT_EQ(first.number, 7);
    EXPECT_EQ(first.word, "seven");
    EXPECT_EQ(black().alpha(), 1);

    // The black covers the whole view port and takes every touch.
    const Rect port = GameRoot::viewPort();
    platform::display::Stage& stage = GameRoot::displayList()->stage();
    // Measured in the stage's coordinates, so whatever scale and offset the fader has is included
    // in the comparison with the view port.
    const Rect covered = black().getBounds(&stage);
    EXPECT_NEAR(covered.x, port.x, 0.01);
    EXPECT_NEAR(covered.y, port.y, 0.01);
    EXPECT_NEAR(covered.width, port.width, 0.01);
    EXPECT_NEAR(covered.height, port.height, 0.01);
    EXPECT_TRUE(insideFader(stage.hitTest({port.width / 2, port.height / 2})));
    // Both fade-ins together changed the trigger once.
    EXPECT_EQ(trigger.size(), 1u);
}

TEST_F(FaderTest, ReleasingAFadeLiftsTheBlackAndClearsTheFadeText) {
    start();
    FaderEffector::setFadeText("Loading");
    FaderEffector::fadeIn();
    advance(0.6);
    int fadeOuts = 0;
    platform::mvc::ScopedConnection outs = FaderEffector::fadeOutSignal().add([&] { ++fadeOuts; });
    Calls released;
    FaderEffector::release(released.take(), 9, "nine");
    EXPECT_EQ(fadeOuts, 1) << "as the fade-out starts";
    EXPECT_TRUE(nativeInput()) << "at once";
    // 0.85 s and then 0.95 s lie on either side of the 0.9 s a fade-out takes. Until its end the
    // trigger stays on and the fade text stays visible.
    advance(0.85);
    EXPECT_TRUE(FaderEffector::fadeTrigger().triggerValue());
    EXPECT_EQ(released.count, 0);
    EXPECT_TRUE(text("fade_text").visible());
    advance(0.1);
    EXPECT_FALSE(FaderEffector::fadeTrigger().triggerValue()) << "at 0.9 s";
    EXPECT_EQ(released.count, 1);
    EXPECT_EQ(released.number, 9);
    EXPECT_FALSE(black().visible());
    EXPECT_FALSE(text("fade_text").visible());
    EXPECT_EQ(text("fade_text").text(), "");
    EXPECT_TRUE(fader->visible()) << "shown but empty";
    EXPECT_FALSE(FaderEffector::hasFadeEffect());
    platform::display::Stage& stage = GameRoot::displayList()->stage();
    // The view itself is still visible here, so it must let touches through by having nothing
    // visible to hit.
    EXPECT_FALSE(insideFader(stage.hitTest({100, 100}))) << "an empty fader takes no touch";

    // Nothing down: the callback runs at once, and the fade text set meanwhile goes.
    FaderEffector::setFadeText("Later");
    FaderEffector::release(released.take(), 10, "ten");
    EXPECT_EQ(released.count, 2);
    EXPECT_EQ(released.number, 10);
    EXPECT_EQ(text("fade_text").text(), "");
    // Still one: a release with nothing down sends no fade-out signal.
    EXPECT_EQ(fadeOuts, 1);
}

TEST_F(FaderTest, ASplashAfterAFadeOnlyBringsTheBarsDown) {
    start();
    FaderEffector::fadeIn();
    advance(0.6);
    int triggerChanges = 0;
    platform::mvc::ScopedConnection listening =
        FaderEffector::fadeTrigger().triggerSignal().add([&](ITrigger*) { ++triggerChanges; });
    Calls splash;
    FaderEffector::showSplash(splash.plain());
    EXPECT_EQ(black().alpha(), 1) << "the black stays as it is";
    EXPECT_TRUE(black().visible());
    // The test takes its bars from whichever screen is shown and does not depend on which one was
    // picked.
    DisplayObjectContainer* screen = shownScreen();
    ASSERT_NE(screen, nullptr);
    DisplayObject& top = *screen->getChildByName("top");
    DisplayObject& down = *screen->getChildByName("down");
    EXPECT_FLOAT_EQ(top.y(), -TOP_HEIGHT);
    EXPECT_NEAR(down.y(), BOUNDS_HEIGHT, 0.01);
    advance(0.5);
    // Half the way would be -234. A greater value is nearer to 0, the closed position.
    EXPECT_GT(top.y(), -TOP_HEIGHT / 2) << "ease-out: more than half the way at half the time";
    advance(0.49);
    EXPECT_EQ(splash.count, 0);
    advance(0.02);
    EXPECT_EQ(splash.count, 1) << "at 1 s";
    EXPECT_FLOAT_EQ(top.y(), 0);
    EXPECT_NEAR(down.y(), BOUNDS_HEIGHT - DOWN_HEIGHT, 0.01);
    // The trigger was already on from the fade-in, so the splash has nothing to change.
    EXPECT_EQ(triggerChanges, 0) << "no second fade";

    Calls again;
    FaderEffector::showSplash(again.plain());
    EXPECT_EQ(again.count, 1) << "a splash down already calls back at once";
}

TEST_F(FaderTest, ReleasingASplashFreesTheScreenAt09AndCallsBackAt14) {
    start();
    Calls splash;
    FaderEffector::showSplashWithText("Welcome aboard", splash.plain());
    EXPECT_TRUE(FaderEffector::fadeTrigger().triggerValue()) << "the black comes down behind the bars";
    EXPECT_FALSE(nativeInput());
    // The bars need 1 s: at 0.9 s they still move, at 1.1 s they are closed and the message is
    // shown.
    advance(0.9);
    EXPECT_FALSE(text("text").visible()) << "the message waits for the bars";
    advance(0.2);
    EXPECT_EQ(splash.count, 1);
    EXPECT_TRUE(text("text").visible());
    EXPECT_EQ(text("text").text(), "Welcome aboard");
    DisplayObjectContainer* screen = shownScreen();
    ASSERT_NE(screen, nullptr);

    // One list for both signals and the callback, so that their order is checked as well as their
    // number.
    std::vector<std::string> order;
    platform::mvc::ScopedConnection completes =
        FaderEffector::fadeCompleteSignal().add([&] { order.push_back("fadeComplete"); });
    platform::mvc::ScopedConnection trigger = FaderEffector::fadeTrigger().triggerSignal().add(
        [&](ITrigger* t) { order.push_back(t->triggerValue() ? "trigger on" : "trigger off"); });
    FaderEffector::release([&](int n) { order.push_back("released " + std::to_string(n)); }, 14);
    EXPECT_FALSE(text("text").visible()) << "the message goes at once";
    EXPECT_EQ(text("text").text(), "");
    EXPECT_TRUE(nativeInput());
    EXPECT_TRUE(FaderEffector::hasFadeEffect());

    // The checks fall at 0.85, 0.95, 1.35 and 1.45 s after the release: around the black's end at
    // 0.9 s and around the bars' end at 1.4 s.
    advance(0.85);
    EXPECT_TRUE(order.empty());
    advance(0.1);
    EXPECT_EQ(order, std::vector<std::string>{"trigger off"}) << "touches reach the game at 0.9 s";
    EXPECT_TRUE(FaderEffector::hasFadeEffect()) << "the bars still move";
    EXPECT_TRUE(fader->visible());
    advance(0.4);
    EXPECT_EQ(order.size(), 1u);
    advance(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"trigger off", "fadeComplete", "released 14"})) << "at 1.4 s";
    EXPECT_FALSE(FaderEffector::hasFadeEffect());
    EXPECT_FALSE(fader->visible());
    EXPECT_EQ(shownScreen(), nullptr);
    // The pointer was taken while the screen was shown. Though hidden now, its bars must be back
    // in their open positions.
    EXPECT_FLOAT_EQ(screen->getChildByName("top")->y(), -TOP_HEIGHT);
    EXPECT_NEAR(screen->getChildByName("down")->y(), BOUNDS_HEIGHT, 0.01);
}

// Calls are not queued: each takes effect at once and the earlier one's end still comes.
TEST_F(FaderTest, OverlappingCallsEachTakeEffectAtOnce) {
    start();
    Calls fadedIn;
    Calls released;
    FaderEffector::fadeIn(fadedIn.plain());
    advance(0.3);
    FaderEffector::release(released.plain());
    // 0.61 s after the fade-in began but only 0.31 s after the release, so the first has ended and
    // the second has not.
    advance(0.31);
    EXPECT_EQ(fadedIn.count, 1) << "the fade-in still ends";
    EXPECT_TRUE(FaderEffector::fadeTrigger().triggerValue());
    Calls during;
    FaderEffector::fadeIn(during.plain());
    EXPECT_EQ(during.count, 1) << "a fade-in during the fade-out calls back at once";
    // 0.31 + 0.6 = 0.91 s since the release, just past its 0.9 s.
    advance(0.6);
    EXPECT_EQ(released.count, 1);
    EXPECT_FALSE(FaderEffector::fadeTrigger().triggerValue());

    // A fade lowered while a splash goes up keeps its black on the screen.
    FaderEffector::showSplash();
    advance(1);
    FaderEffector::release();
    // 1 s after the release the black is gone (0.9 s) but the bars still move (until 1.4 s). The
    // fade-in below starts in that gap.
    advance(1);
    Calls late;
    FaderEffector::fadeIn(late.plain());
    // Now 1.6 s after the release: the bars ended during this step, and their end hides the fader
    // only when no new fade is up.
    advance(0.6);
    EXPECT_EQ(late.count, 1);
    EXPECT_TRUE(fader->visible()) << "the bars' end does not hide the fade";
    EXPECT_TRUE(black().visible());
    EXPECT_EQ(black().alpha(), 1);
}

TEST_F(FaderTest, AFaderTakenAwayWhileDownLeavesNothingLocked) {
    start();
    int heard = 0;
    platform::mvc::ScopedConnection listening =
        FaderEffector::fadeTrigger().triggerSignal().add([&](ITrigger*) { ++heard; });
    FaderEffector::showSplash();
    EXPECT_EQ(heard, 1);
    // Taken away in the middle of its effect. The shared state, trigger and native input, must be
    // reset by the removal, since no later effect end will do it.
    fader->removeFromParent();
    EXPECT_FALSE(FaderEffector::hasFadeEffect());
    EXPECT_FALSE(FaderEffector::fadeTrigger().triggerValue());
    EXPECT_TRUE(nativeInput());
    // The trigger did go from on to off, yet the count stays at the one change the splash made.
    EXPECT_EQ(heard, 1) << "its listeners were let go first";
    Calls calls;
    FaderEffector::fadeIn(calls.plain());
    EXPECT_EQ(calls.count, 1) << "without an instance again";
}

TEST_F(FaderTest, ASplashPackWithoutScreensLeavesTheFaderOutOfTheWay) {
    nlohmann::json broken = splashDescription();
    // Indexing a mutable json object with [] adds a null for a missing key, so an item without a
    // libraryName just compares unequal.
    for (auto& item : broken["items"])
        if (item["libraryName"] == "control") {
            auto& elements = item["element"];
            for (auto it = elements.begin(); it != elements.end(); ++it)
                if ((*it)["name"] == "screens") {
                    // Erasing invalidates the iterator, so the loop has to be left at once.
                    elements.erase(it);
                    break;
                }
        }
    // start() still succeeds, as the clip itself is built. What is missing is its "screens" child,
    // and the fader must then behave as if it did not exist: call back at once and lock nothing.
    start(broken);
    Calls calls;
    FaderEffector::showSplash(calls.plain());
    EXPECT_EQ(calls.count, 1);
    EXPECT_FALSE(FaderEffector::hasFadeEffect());
    EXPECT_FALSE(fader->visible());
    EXPECT_TRUE(nativeInput());
}
