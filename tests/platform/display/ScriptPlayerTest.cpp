#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Quad.h"
#include "platform/display/ScriptPlayer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/EventLoop.h"
#include "support/PlayScript.h"

using namespace platform::display;

namespace {

// A headless run: the loop advances the native stage each frame, as the game's does.
struct ScriptRun : ::testing::Test {
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    NativeStage stage{200, 100, false};
    std::vector<std::string> screenshots;
    ScriptPlayer player{loop, stage, [this](const std::string& file) { screenshots.push_back(file); }};
    std::shared_ptr<Sprite> menu = std::make_shared<Sprite>();
    std::shared_ptr<Quad> play = std::make_shared<Quad>(20, 10);
    std::vector<std::string> touches;

    void SetUp() override {
        DisplayList& list = stage.startDisplayList(200, 100);
        loop.setFrameCallback([this](double ms) { stage.advanceTime(ms / 1000); });
        menu->setName("menu");
        play->setName("play");
        menu->setPosition(50, 20);
        menu->addChild(play);
        list.stage().addChild(menu);
        Stage* root = &list.stage();
        root->addEventListener<TouchEvent>(TouchEvent::TOUCH, [this, root](TouchEvent& e) {
            const auto* target = dynamic_cast<DisplayObject*>(e.target());
            for (Touch* t : e.getTouches(root))
                touches.push_back(std::string(touchPhaseName(t->phase())) + " " + target->name() + " " +
                                  std::to_string(static_cast<int>(t->globalX())) + "," +
                                  std::to_string(static_cast<int>(t->globalY())));
        });
    }

    // Plays a script until it ends or the loop is asked to quit.
    void play_(const std::string& text, int maxTurns = 600) {
        testsupport::playScript(player, loop, clock, text, maxTurns);
    }
};

}  // namespace

TEST_F(ScriptRun, TapsAtPointsAndOnObjectsByPathWaitsAndTakesScreenshots) {
    bool finished = false;
    player.setOnFinished([&] { finished = true; });
    const double start = clock.monotonicMs();
    play_(
        "tap 5 5\n"
        "tap menu/play\n"
        "wait 250\n"
        "screenshot shot.png\n");
    EXPECT_TRUE(finished);
    EXPECT_FALSE(player.failure());
    EXPECT_EQ(touches,
              (std::vector<std::string>{"began  5,5", "ended  5,5", "began play 60,25", "ended play 60,25"}));
    EXPECT_GE(clock.monotonicMs() - start, 250);
    EXPECT_EQ(screenshots, std::vector<std::string>{"shot.png"});
}

// A drag from an object's centre by an offset ends where the offset says, as one by points.
TEST_F(ScriptRun, ADragFromAnObjectGoesFromItsCentreByTheOffset) {
    play_("drag menu/play 30 -10 100\ndrag 10 10 40 20 50\n");
    EXPECT_TRUE(player.finished());
    EXPECT_FALSE(player.failure());
    ASSERT_GE(touches.size(), 4u);
    EXPECT_EQ(touches.front(), "began play 60,25");
    const auto ended = std::find_if(touches.begin(), touches.end(),
                                    [](const std::string& t) { return t.rfind("ended", 0) == 0; });
    ASSERT_NE(ended, touches.end());
    EXPECT_TRUE(ended->ends_with(" 90,15")) << *ended;
    EXPECT_TRUE(touches.back().ends_with(" 40,20")) << touches.back();
}

TEST_F(ScriptRun, WaitforWaitsForAnObjectToArrive) {
    loop.setTimeout(
        [this] {
            auto later = std::make_shared<Quad>(5, 5);
            later->setName("later");
            menu->addChild(later);
        },
        300);
    play_("waitfor menu/later 1000\ntap menu/later\n");
    EXPECT_TRUE(player.finished());
    EXPECT_FALSE(player.failure());
    EXPECT_EQ(touches.front(), "began later 52,22");
}

// A tap on an object waits until a touch at its centre reaches it: a cover over it (a
// splash) holds the tap back until it goes, and one that stays fails the tap naming it.
TEST_F(ScriptRun, ATapOnACoveredObjectWaitsForItsCoverToGo) {
    auto cover = std::make_shared<Quad>(200, 100);
    cover->setName("cover");
    stage.displayList()->stage().addChild(cover);
    loop.setTimeout([&] { cover->removeFromParent(); }, 400);
    const double start = clock.monotonicMs();
    play_("tap menu/play\n");
    EXPECT_FALSE(player.failure());
    EXPECT_GE(clock.monotonicMs() - start, 400);
    ASSERT_FALSE(touches.empty());
    EXPECT_EQ(touches.front(), "began play 60,25") << "the cover got no touch";

    stage.displayList()->stage().addChild(cover);
    platform::core::VirtualClock caseClock;
    platform::runtime::EventLoop caseLoop{caseClock};
    ScriptPlayer casePlayer(caseLoop, stage, nullptr);
    casePlayer.parse("tap menu/play\n");
    casePlayer.start();
    for (int i = 0; i < 1200 && !caseLoop.quitRequested(); ++i) {
        caseLoop.turn();
        caseClock.waitFrame(platform::runtime::EventLoop::FRAME_MS);
    }
    ASSERT_TRUE(casePlayer.failure());
    EXPECT_EQ(*casePlayer.failure(),
              "script line 1: a touch at the centre of menu/play reaches 'cover' instead in 'tap menu/play'");
}

// Of two objects on one path, one over the other (two windows of a kind), the tap goes to
// the one a touch reaches, at once.
TEST_F(ScriptRun, OfTwoMatchesTheTapGoesToTheOneATouchReaches) {
    auto upper = std::make_shared<Sprite>();
    upper->setName("menu");
    auto upperPlay = std::make_shared<Quad>(40, 30);
    upperPlay->setName("play");
    upper->setPosition(40, 10);
    upper->addChild(upperPlay);
    stage.displayList()->stage().addChild(upper);
    const double start = clock.monotonicMs();
    play_("tap menu/play\n");
    EXPECT_FALSE(player.failure());
    EXPECT_LT(clock.monotonicMs() - start, 500);
    ASSERT_FALSE(touches.empty());
    EXPECT_EQ(touches.front(), "began play 60,25");
}

// waitfor finds a hidden object; waitvisible waits until it and its containers show,
// in the stage's tree and in the native overlay.
TEST_F(ScriptRun, WaitvisibleWaitsUntilTheObjectAndItsContainersAreShown) {
    auto splash = std::make_shared<Sprite>();
    splash->setName("splash");
    auto button = std::make_shared<Quad>(5, 5);
    button->setName("button");
    splash->addChild(button);
    stage.displayList()->stage().nativeOverlay().addChild(splash);
    splash->setVisible(false);
    loop.setTimeout([button] { button->setVisible(false); }, 1);
    loop.setTimeout([splash] { splash->setVisible(true); }, 200);
    loop.setTimeout([button] { button->setVisible(true); }, 400);
    const double start = clock.monotonicMs();
    play_("waitfor splash/button 10\nwaitvisible splash/button 1000\n");
    EXPECT_TRUE(player.finished());
    EXPECT_FALSE(player.failure());
    EXPECT_GE(clock.monotonicMs() - start, 400) << "the button itself was hidden until then";
}

// waitgone waits until nothing answers to the path.
TEST_F(ScriptRun, WaitgoneWaitsUntilTheObjectHasLeftTheStage) {
    auto popUp = std::make_shared<Sprite>();
    popUp->setName("pop_up");
    stage.displayList()->stage().addChild(popUp);
    loop.setTimeout([popUp] { popUp->removeFromParent(); }, 300);
    const double start = clock.monotonicMs();
    play_("waitgone pop_up 1000\n");
    EXPECT_TRUE(player.finished());
    EXPECT_FALSE(player.failure());
    EXPECT_GE(clock.monotonicMs() - start, 300);
}

// Wildcard paths: "*" is one child, "**" any run of children; the shallowest match in the
// stage's tree wins, children in display order, the overlay only when the tree has none.
TEST_F(ScriptRun, NamePathsWithWildcardsFindTheFirstMatchBreadthFirst) {
    const auto add = [](DisplayObjectContainer& parent, const std::string& name) {
        auto child = std::make_shared<Sprite>();
        child->setName(name);
        parent.addChild(child);
        return child;
    };
    Stage& root = stage.displayList()->stage();
    auto a = add(root, "a");
    auto panel = add(*a, "panel");
    auto deep = add(*panel, "info_txt");
    auto shallow = add(*a, "info_txt");
    add(*add(root, "b"), "info_txt");
    add(root.nativeOverlay(), "info_txt");
    auto overlayOnly = add(root.nativeOverlay(), "only_overlay");
    struct Case {
        const char* path;
        DisplayObject* expected;
    };
    const Case cases[] = {
        {"**/info_txt", shallow.get()},  // the tree before the shallower one of the overlay
        {"*/info_txt", shallow.get()},
        {"a/**/info_txt", shallow.get()},  // "**" may match no child at all
        {"a/**/**/info_txt", shallow.get()},
        {"a/*/info_txt", deep.get()},
        {"**/panel/**/info_txt", deep.get()},
        {"**", menu.get()},
        {"menu/*", play.get()},
        {"**/only_overlay", overlayOnly.get()},
        {"a/info_txt/*", nullptr},
        {"nothing/**", nullptr},
        {"**/nothing", nullptr},
        {"a*/info_txt", nullptr},  // a "*" among other characters is part of a name
    };
    for (const Case& c : cases) EXPECT_EQ(player.find(c.path), c.expected) << c.path;

    play_("waitvisible **/panel/info_txt 100\ntap */play\n");
    EXPECT_FALSE(player.failure());
    EXPECT_EQ(touches.front(), "began play 60,25");
}

TEST_F(ScriptRun, AQuitEndsTheScriptThere) {
    play_("tap 5 5\nquit\ntap menu/play\n");
    EXPECT_TRUE(loop.quitRequested());
    EXPECT_TRUE(player.finished()) << "a quit is an ending, not a failure";
    EXPECT_FALSE(player.failure());
    EXPECT_EQ(touches.size(), 2u) << "nothing after the quit runs";
}

TEST_F(ScriptRun, AFailingStepStopsTheRunNamingItsLine) {
    struct Case {
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"wait 10\ntap menu/none\n", "script line 2: no object menu/none on the stage in 'tap menu/none'"},
        {"waitfor menu/never 100\n",
         "script line 1: waitfor menu/never: not on the stage after 100 ms in 'waitfor menu/never 100'"},
        {"wait -5\n", "script line 1: '-5' must not be negative in 'wait -5'"},
        {"waitvisible menu/never 100\n",
         "script line 1: waitvisible menu/never: not visible after 100 ms in 'waitvisible menu/never 100'"},
        {"waitgone menu 100\n",
         "script line 1: waitgone menu: still on the stage after 100 ms in 'waitgone menu 100'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        platform::core::VirtualClock caseClock;
        platform::runtime::EventLoop caseLoop{caseClock};
        ScriptPlayer casePlayer(caseLoop, stage, nullptr);
        casePlayer.parse(c.script);
        casePlayer.start();
        // A tap waits up to ten seconds for its object.
        for (int i = 0; i < 1200 && !caseLoop.quitRequested(); ++i) {
            caseLoop.turn();
            caseClock.waitFrame(platform::runtime::EventLoop::FRAME_MS);
        }
        EXPECT_TRUE(caseLoop.quitRequested());
        EXPECT_FALSE(casePlayer.finished());
        ASSERT_TRUE(casePlayer.failure());
        EXPECT_EQ(*casePlayer.failure(), c.failure);
    }
    // Scripts are checked whole before anything runs.
    EXPECT_THROW(player.parse("wait 10\nfly 3\n"), std::invalid_argument);
}

// The application's trip to the background and back reaches the native stage as its
// activation events, the script going on between them.
TEST_F(ScriptRun, DeactivateAndActivateAreTheStagesActivationEvents) {
    std::vector<std::string> heard;
    for (const char* type : {NativeStage::DEACTIVATE, NativeStage::ACTIVATE})
        stage.addEventListener(type, [&heard, type](Event&) { heard.push_back(type); });
    play_("deactivate\nwait 100\nactivate\n");
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(heard, (std::vector<std::string>{NativeStage::DEACTIVATE, NativeStage::ACTIVATE}));
}
