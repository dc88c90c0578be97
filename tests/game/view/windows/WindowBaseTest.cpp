/*
 * Checks what every window gets from its base classes: its name, the loading of its pack, the
 * slides and their sounds, focus and blur in the window stack, the queue, failed openings and the
 * tutorial links. A test usually opens a window with open(), waits with loaded() for the clip,
 * which comes by way of the real loader, and then moves the slides by hand with advance(). Closing
 * needs the clip first, since the close button is looked up in it. The delayed notices run on a
 * separate clock that advance() doesn't move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/asset/xmlui/UIClip.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/tutorials/TutorialStep.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/view/utils/ViewPortRoot.h"
#include "game/view/windows/WindowFixture.h"
#include "platform/display/BlurFilter.h"
#include "platform/runtime/ApplicationFolders.h"

using namespace game;
using namespace windowtest;

namespace {

constexpr const char* OPEN = "app:/common/sounds/sounds/OpenWindows.mp3";
constexpr const char* CLOSE = "app:/common/sounds/sounds/CloseWindow.mp3";

struct WindowBaseTest : WindowFixture {
    // Both notifications write to one list, so a test checks their order as well as their number.
    std::vector<std::string> notices;

    void SetUp() override {
        WindowFixture::SetUp();
        in.getInstance<NtfTutorialStepRequest>()->add([this] { notices.push_back("step"); });
        in.getInstance<NtfShowMeQuestPanel>()->add(
            [this](bool show) { notices.push_back(show ? "quest panel" : "no quest panel"); });
    }

    // Every pack has the same layout and differs only in its path, which gives the window its
    // name. The window is returned before its pack is loaded, so callers can still attach
    // listeners that must be there for the slide-in.
    std::shared_ptr<PackWindow> open(const std::string& relative, bool popUp = false, bool animated = true) {
        auto window =
            std::make_shared<PackWindow>(installPack(relative, windowPack()), popUp, true, animated);
        windows->addWindow(window);
        return window;
    }
    // Climbs from the object to its ancestors; the window itself counts as inside. A null object,
    // as from a hit test that found nothing, gives false.
    static bool inside(const platform::display::DisplayObject* object,
                       const platform::display::DisplayObject* window) {
        for (; object; object = object->parent())
            if (object == window) return true;
        return false;
    }
    // Calls the button directly instead of sending a touch through the stage, so a test can try a
    // second close while the window takes no touches. The clip must be loaded.
    static void clickClose(BaseWindowView& window) {
        dynamic_cast<controltest::TestButton*>(window.rootClip()->getChildByName("btn_close"))->click();
    }
};

// A window that, as windows do when they open, ends the base tutorial's step that leaves
// the screen free.
class TutorWindow : public PackWindow {
public:
    using PackWindow::PackWindow;
};
class TutorWindowMediator : public PackWindowMediator {
protected:
    // The window is shown first, by the inherited step, and only then is the tutorial step ended,
    // both within the same set-up call.
    void completed() override {
        PackWindowMediator::completed();
        deactivateTutorStepForUnlockScreen("general_tutor");
    }
};

// A window whose set-up fails with an exception that is not one of the game's errors.
class ThrowingWindow : public BaseWindowView {
public:
    // Opened as a pop-up, so it goes above an open window at once instead of waiting in the queue.
    explicit ThrowingWindow(const std::string& source)
        : BaseWindowView(source, std::make_shared<StandartWindowDisplayParams>(true)) {}
};
class ThrowingWindowMediator : public BaseWindowMediator {
protected:
    // Throws before anything could show the window, so it is still invisible when the failure is
    // handled. The test looks for part of this text in the loader's report.
    void completed() override { throw std::out_of_range("ThrowingWindowMediator: no such element"); }
};

// A tutorial service holding one tutorial with the given state.
struct Step : TutorialStep {
    // By default the step leaves the screen free; a test sets this to make it lock.
    bool locks = false;
    std::string condition = "click";
    bool lockScreen() const override { return locks; }
    std::string locationId() const override { return "map"; }
    std::string conditionType() const override { return condition; }
};
// Name, state and current step are plain fields that a test fills in; a null step means that the
// tutorial has none at the moment. The other answers are fixed.
struct OneTutorial : Tutorial {
    std::string tutorName;
    bool isStarted = false;
    bool isCompleted = false;
    std::shared_ptr<TutorialStep> step;
    const std::string& name() const override { return tutorName; }
    bool started() const override { return isStarted; }
    bool completed() const override { return isCompleted; }
    std::shared_ptr<TutorialStep> tutorialStep() const override { return step; }
    int steps() const override { return 0; }
    int currentStepIndex() const override { return 0; }
    void skipCurrentStep() override {}
    void manualRunStep() override {}
};
struct OneTutorialController : TutorialController {
    std::shared_ptr<OneTutorial> tutorial;
    // Gives null for any other name, which is how a test stands for a tutorial that isn't there.
    // The tutorial must be set before the first call.
    std::shared_ptr<Tutorial> getTutor(const std::string& name) const override {
        return tutorial->name() == name ? tutorial : nullptr;
    }
    bool manualStepActive() const override { return false; }
    bool isActiveTutor() const override { return tutorial->isStarted; }
    bool isActiveTarget(const std::string&) const override { return false; }
};

// Compares field by field, so a failure names the side that differs, and allows for float
// rounding.
void expectRect(const platform::display::Rect& actual, const platform::display::Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

}  // namespace

TEST(WindowName, IsThePacksFileNameWithoutItsZip) {
    // The folders go, and then one ".zip" at the end: "app:/x/a.zip.zip" first becomes "a.zip.zip"
    // and then "a.zip". A name without the ending stays whole.
    const std::pair<const char*, const char*> cases[] = {{"app:/common/x1/window_chest.zip", "window_chest"},
                                                         {"a.zip", "a"},
                                                         {"app:/common/x1/window_demo", "window_demo"},
                                                         {"app:/x/a.zip.zip", "a.zip"}};
    for (const auto& [source, name] : cases) EXPECT_EQ(BaseWindowView::windowNameOf(source), name) << source;
}

TEST_F(WindowBaseTest, AWindowIsNamedByItsPackLoadsItsOwnClipAndSlidesInFromAbove) {
    const auto window = open("common/x1/window_chest.zip");
    EXPECT_EQ(window->name(), "window_chest");
    EXPECT_EQ(window->windowName(), "window_chest");
    EXPECT_FALSE(window->visible()) << "invisible until its pack is in";
    int ready = 0;
    int callbacks = 0;
    // Added before the pack is loaded, so neither the signal nor the callback can be missed.
    window->windowReadySignal().add([&](BaseWindowView* w) {
        EXPECT_EQ(w, window.get());
        EXPECT_EQ(callbacks, 1) << "the slide-in callback runs first";
        ++ready;
    });
    window->_onAnimFinishCallback = [&] { ++callbacks; };
    ASSERT_TRUE(loaded(*window));
    // The bounds shape has its centre at (300, 200) and measures 600 × 400, so its corner falls on
    // 0, 0.
    expectRect(window->displayBounds(), {0, 0, 600, 400});
    EXPECT_FLOAT_EQ(window->clipScale(), 1);
    EXPECT_TRUE(window->visible());
    EXPECT_FLOAT_EQ(window->y(), BaseWindowView::HIDDEN_Y);
    // Centred on the 750 high design screen: (750 - 400) / 2 = 175.
    const float placed = (750 - 400) / 2.0f;
    advance(0.4);
    EXPECT_GT(window->y(), (BaseWindowView::HIDDEN_Y + placed) / 2) << "eased out: past halfway at half time";
    EXPECT_FALSE(window->isWindowReady());
    // 0.4 and 0.41 make 0.81 seconds, by which time the slide must be over, its callback and
    // signal included.
    advance(0.41);
    EXPECT_FLOAT_EQ(window->y(), placed);
    EXPECT_FLOAT_EQ(window->x(), (1334 - 600) / 2.0f);
    EXPECT_TRUE(window->isWindowReady());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{OPEN});

    // A second window of the same pack gets a clip of its own.
    const auto popUp = open("common/x1/window_chest.zip", true);
    ASSERT_TRUE(loaded(*popUp));
    EXPECT_NE(popUp->rootClip(), window->rootClip());
}

TEST_F(WindowBaseTest, ClosingTakesTouchesAndPlaysTheSoundAtOnceThenSlidesOutAndLeavesTheList) {
    const auto below = open("common/x1/window_below.zip");
    ASSERT_TRUE(loaded(*below));
    const auto top = open("common/x1/window_top.zip", true);
    ASSERT_TRUE(loaded(*top));
    // Both slide-ins must be over, or the position noted below as the resting place would be one
    // on the way.
    advance(1);
    int slidOut = 0;
    top->_onCloseAnimFinishCallback = [&] { ++slidOut; };

    auto* button = top->rootClip()->getChildByName("btn_close");
    // Taken in stage coordinates while the window rests, and used again after the close. The hit
    // test before closing proves that the point does reach this window, so the later miss means
    // something.
    const platform::display::Point point = button->localToGlobal({4, 4});
    ASSERT_TRUE(inside(display.stage().hitTest(point), top.get()));
    clickClose(*top);
    EXPECT_FALSE(top->touchable());
    EXPECT_EQ(sounds().back(), CLOSE) << "before the slide-out";
    EXPECT_FALSE(inside(display.stage().hitTest(point), top.get()))
        << "a tap during the slide-out reaches nothing";
    clickClose(*top);  // a second close changes nothing
    const float placed = top->y();
    // Together with the 0.26 below this makes 0.51 seconds, just past the end of the slide-out. At
    // 0.25 the window must have moved, but less than half of the way.
    advance(0.25);
    EXPECT_LT(top->y(), placed);
    EXPECT_GT(top->y(), (placed + BaseWindowView::HIDDEN_Y) / 2) << "eased in: not halfway at half time";
    // The window keeps its place in the list until the slide-out ends; only its touches are gone
    // at once.
    EXPECT_TRUE(windows->windowActive(top));
    advance(0.26);
    EXPECT_EQ(slidOut, 1);
    EXPECT_FLOAT_EQ(top->y(), BaseWindowView::HIDDEN_Y);
    EXPECT_FALSE(windows->windowActive(top));
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(notices, std::vector<std::string>{"step"}) << "a window stays on top";
    EXPECT_TRUE(below->touchable()) << "the window beneath has its focus back";
    EXPECT_EQ(below->filter(), nullptr);

    clickClose(*below);
    advance(0.6);
    EXPECT_EQ(notices, std::vector<std::string>{"step"}) << "no window left: no step request";
    const std::vector<std::string>& played = sounds();
    // Three clicks but two close sounds: the repeated click on the upper window added none.
    EXPECT_EQ(std::count(played.begin(), played.end(), CLOSE), 2);
    // The quest panel's notice comes 200 ms after each close, the mediators long gone.
    clock.advance(199);
    // The slides moved only the juggler, so both closes count from the same clock reading. At 199
    // ms neither notice is due; at 201 ms both are, and one turn of the loop delivers them.
    loop->turn();
    EXPECT_EQ(notices, std::vector<std::string>{"step"});
    clock.advance(2);
    loop->turn();
    EXPECT_EQ(notices, (std::vector<std::string>{"step", "quest panel", "quest panel"}));
}

TEST_F(WindowBaseTest, ASecondWindowWaitsAndAPopUpCoversTheOpenOneWithACachedBlur) {
    const auto first = open("common/x1/window_first.zip");
    ASSERT_TRUE(loaded(*first));
    const auto queued = open("common/x1/window_queued.zip");
    // The queued window is in no display list yet and has played no sound. That is why only two
    // open sounds are expected below for three windows, one for the first and one for the pop-up.
    EXPECT_EQ(queued->parent(), nullptr);
    EXPECT_EQ(windows->windowQueue().size(), 1u);
    const auto popUp = open("common/x1/window_popup.zip", true);
    EXPECT_EQ(popUp->parent(), layer.get());
    // The cast gives null both for no filter and for one of another kind, so the check below
    // covers the two cases.
    const auto* blur = dynamic_cast<platform::display::BlurFilter*>(first->filter().get());
    ASSERT_NE(blur, nullptr) << "the covered window is blurred";
    EXPECT_FLOAT_EQ(blur->blurX(), 0.5f);
    EXPECT_FLOAT_EQ(blur->blurY(), 0.5f);
    EXPECT_FLOAT_EQ(blur->resolution(), 0.5f);
    EXPECT_TRUE(blur->isCached());
    EXPECT_FALSE(first->touchable());
    EXPECT_EQ(sounds(), (std::vector<std::string>{OPEN, OPEN}));

    ASSERT_TRUE(loaded(*popUp));
    clickClose(*popUp);
    advance(0.6);
    EXPECT_EQ(first->filter(), nullptr);
    EXPECT_TRUE(first->touchable());
    // The queue moves only when the last open window has gone, so the first one has to be closed
    // as well as the pop-up.
    clickClose(*first);
    advance(0.6);
    EXPECT_EQ(queued->parent(), layer.get()) << "in once the stack is empty";
    // The queued window's open sound comes after the close sound of the window it waited for.
    EXPECT_EQ(sounds().back(), OPEN);
}

TEST_F(WindowBaseTest, ForegroundLoadingBlursEvenTheTopWindowUntilItEnds) {
    const auto window = open("common/x1/window_top.zip");
    ASSERT_TRUE(loaded(*window));
    // Set by hand in place of a real foreground load. Nothing covers the window here, so the blur
    // and the loss of touches come from the trigger alone.
    assets->trigger().setTriggerValue(true);
    EXPECT_NE(window->filter(), nullptr);
    EXPECT_FALSE(window->touchable());
    assets->trigger().setTriggerValue(false);
    EXPECT_EQ(window->filter(), nullptr);
    EXPECT_TRUE(window->touchable());
}

TEST_F(WindowBaseTest, AWindowWithoutTheSlideIsReadyAtOnceAndClosesAtOnceWithItsSound) {
    const auto window = open("common/x1/window_still.zip", false, false);
    // One counter serves both the signal and the callback, and both are attached before loading,
    // so zero means that neither was ever called.
    int signals = 0;
    window->windowReadySignal().add([&](BaseWindowView*) { ++signals; });
    window->_onAnimFinishCallback = [&] { ++signals; };
    ASSERT_TRUE(loaded(*window));
    EXPECT_TRUE(window->isWindowReady());
    EXPECT_TRUE(window->visible());
    EXPECT_EQ(signals, 0);
    clickClose(*window);
    // No time is advanced between the click and this check: without a slide the window leaves the
    // list within the click itself.
    EXPECT_FALSE(windows->windowActive(window));
    EXPECT_EQ(sounds().back(), CLOSE);
}

TEST_F(WindowBaseTest, OnAWideDeviceTheClipIsDrawnAt08AndCentredByItsReducedBounds) {
    game::test::ViewPortRoot wide(1334, 750);
    // 2340 / 1080 is about 2.17, well wider than the design screen's 1334 / 750, about 1.78.
    wide.setScreen({2340, 1080, 0, 0});
    // The started application has folders of its own; the packs stay in the test's.
    platform::runtime::ApplicationFolders::install(
        platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
    const auto window = open("common/x1/window_wide.zip");
    ASSERT_TRUE(loaded(*window));
    EXPECT_FLOAT_EQ(window->clipScale(), 0.8f);
    // The bounds shrink with the clip: 600 × 0.8 = 480 and 400 × 0.8 = 320. Centring uses the
    // reduced width, so x is (1334 - 480) / 2 = 427, not 367.
    expectRect(window->displayBounds(), {0, 0, 480, 320});
    // The reduction is in the clip's own scale, and the window's scale must not repeat it.
    EXPECT_FLOAT_EQ(window->scaleX(), 1) << "sX of the design screen";
    EXPECT_FLOAT_EQ(window->x(), (1334 - 480) / 2.0f);
}

// As written, a window whose pack fails would hold the top of the stack unseen and keep
// the working trigger on; it leaves the list instead, and the loader reports why.
TEST_F(WindowBaseTest, AWindowWhosePackFailsLeavesTheListWithoutSlideOrSound) {
    const auto below = open("common/x1/window_below.zip");
    ASSERT_TRUE(loaded(*below));
    // Noted before the broken window opens, so that the sound check further down counts only what
    // this window adds.
    const auto sounded = sounds().size();
    // The file exists but can't be read as an archive, so the opening fails while the pack loads
    // and not for want of a file.
    write(dir / "app/common/x1/window_broken.zip", "not a zip");
    const auto broken = std::make_shared<PackWindow>("app:/common/x1/window_broken.zip", true);
    windows->addWindow(broken);
    ASSERT_TRUE(until([&] { return !windows->windowActive(broken); }));
    EXPECT_EQ(broken->parent(), nullptr);
    EXPECT_FALSE(broken->visible());
    EXPECT_TRUE(below->windowFocused());
    EXPECT_EQ(sounds().size(), sounded + 1) << "its open sound only";
    ASSERT_EQ(windows->windowsStack().size(), 1u);
    EXPECT_EQ(windows->topWindow(), below);
    EXPECT_FALSE(reports(1).empty());
}

// Any exception of a mediator's set-up, not only the game's errors, takes the window off
// the list: an invisible window would otherwise hold the screen.
TEST_F(WindowBaseTest, AWindowWhoseSetUpThrowsAnyExceptionLeavesTheList) {
    mediators->map<ThrowingWindow>().toMediator<ThrowingWindowMediator>();
    const auto below = open("common/x1/window_below.zip");
    ASSERT_TRUE(loaded(*below));
    // The pack itself is good, so the only thing that can fail is the mediator's set-up.
    const auto failing =
        std::make_shared<ThrowingWindow>(installPack("common/x1/window_throwing.zip", windowPack()));
    windows->addWindow(failing);
    // The failure comes while the loop turns, not inside addWindow, so the test has to wait for
    // it.
    ASSERT_TRUE(until([&] { return !windows->windowActive(failing); }));
    EXPECT_EQ(failing->parent(), nullptr);
    EXPECT_TRUE(below->windowFocused());
    EXPECT_EQ(windows->topWindow(), below);
    const auto sent = reports(1);
    // Searches for part of the text, so the report may hold more around the exception's message.
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const std::string& report) {
        return report.find("no such element") != std::string::npos;
    })) << "the loader reports the failure";
}

TEST_F(WindowBaseTest, ATutorialPointerFindsADirectChildOfTheClipByWindowNameAndTargetId) {
    const auto window = open("common/x1/window_chest.zip");
    ASSERT_TRUE(loaded(*window));
    std::vector<platform::display::DisplayObject*> shown;
    in.getInstance<NtfShowTutorItem>()->add([&](const std::shared_ptr<platform::display::DisplayObject>& item,
                                                platform::display::Point, const std::string& placement) {
        EXPECT_EQ(placement, "top");
        shown.push_back(item.get());
    });
    const auto request = [&](const std::vector<std::string>& names) {
        platform::core::Value list = platform::core::Value::list();
        for (const std::string& name : names) list.push(name);
        in.getInstance<NtfTutorPointerRequest>()->dispatch(list, "window_chest");
    };
    // Each name is a window name and a target joined by "#". The first belongs to a window that
    // isn't open and is passed over, the second is found, and the third, though it exists too,
    // must not be reached.
    request({"window_other#btn_close", "window_chest#btn_close", "window_chest#bg"});
    ASSERT_EQ(shown.size(), 1u) << "the first name found ends the walk";
    EXPECT_EQ(shown[0], window->rootClip()->getChildByName("btn_close"));
    // The count stays at 1: only direct children of the clip are looked at, so a name nested
    // deeper is not found.
    request({"window_chest#_out"});  // inside the button: not the base's to find
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(WindowBaseTest, AnOpeningWindowEndsOnlyAStartedBaseTutorialStepThatLeavesTheScreenFree) {
    mediators->map<TutorWindow>().toMediator<TutorWindowMediator>();
    const std::string source = installPack("common/x1/window_tutor.zip", windowPack());
    int deactivated = 0;
    in.getInstance<NtfDeactivateStep>()->add([&] { ++deactivated; });
    struct Case {
        const char* what;
        bool mapped;
        std::string name;
        bool started, completed, step, locks;
        int deactivations;
    };
    // The service is asked for each time: rows map it and take it away between windows.
    const Case cases[] = {
        {"no tutorial service", false, "general_tutor", true, false, true, false, 0},
        {"a free step", true, "general_tutor", true, false, true, false, 1},
        {"a step that locks the screen", true, "general_tutor", true, false, true, true, 0},
        {"not started", true, "general_tutor", false, false, true, false, 0},
        {"completed", true, "general_tutor", true, true, true, false, 0},
        {"no current step", true, "general_tutor", true, false, false, false, 0},
        {"another tutorial", true, "zoom_tutor", true, false, true, false, 0},
    };
    // The row "a free step" is the one that ends a step. Each other row differs from it in a
    // single value, so a wrong count points to the condition that was not observed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row finds nothing to unmap, and neither does the row after one without a
        // service, hence the test for a mapping.
        if (in.hasMapping<TutorialController>()) in.unmap<TutorialController>();
        if (c.mapped) {
            auto controller = std::make_shared<OneTutorialController>();
            controller->tutorial = std::make_shared<OneTutorial>();
            controller->tutorial->tutorName = c.name;
            controller->tutorial->isStarted = c.started;
            controller->tutorial->isCompleted = c.completed;
            if (c.step) {
                auto step = std::make_shared<Step>();
                step->locks = c.locks;
                controller->tutorial->step = step;
            }
            // Cast to the interface, since that is the type the mapping is made for.
            in.map<TutorialController>().toValue(std::static_pointer_cast<TutorialController>(controller));
        }
        deactivated = 0;
        auto window = std::make_shared<TutorWindow>(source);
        windows->addWindow(window);
        ASSERT_TRUE(loaded(*window));
        // Checked as soon as the clip is in, without moving the slide: the step ends during
        // set-up, not when the window has arrived.
        EXPECT_EQ(deactivated, c.deactivations);
        // Clears the stack, or the next row's window would be queued and its set-up would not run.
        windows->removeWindow(window);
    }
}
