/*
 * Adds and removes windows and changes screens, then checks which windows are open on the stack,
 * which wait in the queue and what was reported in events. The display params of a window decide
 * where it may show and whether it opens over others or waits. A screen change runs in steps:
 * changeLocation announces it suspended, the suspender is released, the screen change is notified,
 * and dispatchScreenReady reports the screen as loaded. The tests with a screen change compare the
 * stack and the queue after the last step.
 */
#include <gtest/gtest.h>

#include "game/model/screens/ScreensFixture.h"
#include "game/notify/NtfApplicationScreenChanged.h"

using namespace game;
using namespace screenstest;
using platform::core::Value;

namespace {

struct WindowsListTest : ScreensFixture {
    void SetUp() override {
        // The base set-up has to run first, as the project and the map are loaded on top of it.
        // The events are cleared last, so that a test compares only what it caused itself.
        ScreensFixture::SetUp();
        loadProject();
        enter(LocationType::MAP);
        events.clear();
    }
    void screenChanged() { in.getInstance<NtfApplicationScreenChanged>()->dispatch(nullptr); }
    // A full change as the application view makes it: shown, then loaded.
    void arrive(const LocationType& type, ScreenData data = {}) {
        screen->changeLocation(type, std::move(data));
        // A failed ASSERT returns from this helper only, and the calling test runs on. The null
        // check comes first, so a missing announcement is reported and not dereferenced.
        ASSERT_TRUE(lastAnnounced && lastAnnounced->isSuspended());
        lastAnnounced->suspender()->release();
        screenChanged();
        screen->dispatchScreenReady();
    }
    // Windows made here are not tied to a place: the tests below expect them to stay or open both
    // on the map and in rooms. With popUp false a window waits while another is open.
    static std::shared_ptr<TestWindow> standard(const std::string& name, bool popUp = false) {
        return window(name, std::make_shared<StandartWindowDisplayParams>(popUp));
    }
    // Keeps the order of the list: for the stack from the lowest window to the top one, for the
    // queue from the next to open to the last.
    std::vector<std::string> names(const std::vector<WindowsList::Window>& list) {
        std::vector<std::string> out;
        out.reserve(list.size());
        for (const auto& w : list) out.push_back(w->windowName());
        return out;
    }
};

}  // namespace

TEST_F(WindowsListTest, TheFirstWindowOpensAtOnceAndPopUpsOpenOverItWithTheFocus) {
    const auto first = standard("first");
    windows->addWindow(first);
    // The word "only" is reported for a window that opens with no other below it; the pop-up
    // further down is reported without it.
    EXPECT_EQ(events, (std::vector<std::string>{"hide pointer", "added first only"}));
    EXPECT_TRUE(first->windowFocused());
    EXPECT_TRUE(windows->workingTrigger().triggerValue());

    const auto queued = standard("queued");
    windows->addWindow(queued);
    EXPECT_EQ(names(windows->windowQueue()), std::vector<std::string>{"queued"});

    const auto popUp = standard("popup", true);
    // The pop-up passes the window that was queued before it. The first window stays open
    // underneath but gives up both focus and touch.
    windows->addWindow(popUp);
    EXPECT_EQ(names(windows->windowsStack()), (std::vector<std::string>{"first", "popup"}));
    EXPECT_FALSE(first->windowFocused());
    EXPECT_FALSE(first->touchable());
    EXPECT_TRUE(popUp->windowFocused());
    EXPECT_EQ(windows->topWindow(), popUp);
    EXPECT_EQ(events.back(), "added popup");
}

TEST_F(WindowsListTest, RemovingTheLastWindowOpensTheNextAllowedOrReportsTheListEmpty) {
    const auto first = standard("first");
    const auto second = standard("second");
    windows->addWindow(first);
    windows->addWindow(second);
    events.clear();
    windows->removeWindow(first);
    // The removal is reported before the next window opens, and without "empty", because second
    // was still waiting.
    EXPECT_EQ(events, (std::vector<std::string>{"removed first", "hide pointer", "added second only"}));
    events.clear();
    windows->removeWindow(second);
    EXPECT_EQ(events, (std::vector<std::string>{"removed second empty"}));
    EXPECT_FALSE(windows->workingTrigger().triggerValue());
    events.clear();
    // Removing null with nothing open is allowed and still reports the empty list, with "none" in
    // place of a name.
    windows->removeWindow(nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"removed none empty"}));
}

TEST_F(WindowsListTest, MapWindowsMoveToTheQueueEndWhenTheScreenLeavesTheMapAndReopenThere) {
    const auto everywhere = standard("everywhere");
    const auto a = window("map a", std::make_shared<MapWindowDisplayParams>(true));
    const auto b = window("map b", std::make_shared<MapWindowDisplayParams>(true));
    windows->addWindow(a);
    windows->addWindow(b);
    // Not a pop-up, so it waits behind the two open map windows.
    windows->addWindow(everywhere);
    EXPECT_EQ(names(windows->windowQueue()), std::vector<std::string>{"everywhere"});

    // The application view shows the room before the room reports that it has loaded.
    screen->changeLocation(LocationType::PLAY_ROOM, Value("kitchen"));
    lastAnnounced->suspender()->release();
    screenChanged();
    screen->dispatchScreenReady();
    // The map windows cannot show in the room, so they leave the stack and queue up behind
    // everywhere, keeping their order. That frees the stack for everywhere, which may open here.
    EXPECT_EQ(names(windows->windowsStack()), std::vector<std::string>{"everywhere"});
    EXPECT_EQ(names(windows->windowQueue()), (std::vector<std::string>{"map a", "map b"}));

    windows->removeWindow(everywhere);
    // Two windows still wait, but neither may open in the room: the stack stays empty, and waiting
    // windows alone do not keep the trigger on.
    EXPECT_TRUE(windows->windowsStack().empty());
    EXPECT_FALSE(windows->workingTrigger().triggerValue());
    enter(LocationType::MAP);
    // Only the head of the queue opens on the return; map b is not opened along with it, although
    // it was open over map a before.
    EXPECT_EQ(names(windows->windowsStack()), std::vector<std::string>{"map a"});
}

// A window that names its places (the enter window: the map and a room) belongs to the
// one it was asked over: it never opens over another, and when the player leaves that
// screen it goes, open or still waiting; a window of every place stays.
TEST_F(WindowsListTest, AWindowOfSeveralPlacesBelongsToTheScreenItWasAskedOver) {
    const auto placed = [](const std::string& name) {
        return window(name, std::make_shared<InterviewWindowDisplayParams>(std::vector<const LocationType*>{
                                &LocationType::PLAY_ROOM, &LocationType::MAP}));
    };
    const auto pier = placed("pier");
    const auto lighthouse = placed("lighthouse");
    const auto everywhere = standard("everywhere", true);
    windows->addWindow(pier);
    windows->addWindow(lighthouse);
    windows->addWindow(everywhere);
    EXPECT_EQ(names(windows->windowsStack()), (std::vector<std::string>{"pier", "everywhere"}));
    EXPECT_EQ(names(windows->windowQueue()), std::vector<std::string>{"lighthouse"});

    // PLAYER_ROOM, unlike PLAY_ROOM, is not among the places of pier and lighthouse. Both are
    // dropped, the open one and the waiting one, where a map window would have been queued again.
    arrive(LocationType::PLAYER_ROOM);
    EXPECT_EQ(names(windows->windowsStack()), std::vector<std::string>{"everywhere"});
    EXPECT_TRUE(windows->windowQueue().empty()) << "neither request outlives the change";
    windows->removeWindow(everywhere);
    arrive(LocationType::MAP);
    EXPECT_TRUE(windows->windowsStack().empty()) << "nothing comes back on the map";

    // Asked again on the map, one open and one waiting: a room may show such windows, but
    // not these two.
    windows->addWindow(pier);
    windows->addWindow(lighthouse);
    // PLAY_ROOM is among their places, so the allowed places alone would let them stay. What
    // removes them is that they were asked over the map.
    arrive(LocationType::PLAY_ROOM, Value("kitchen"));
    EXPECT_TRUE(windows->windowsStack().empty()) << "no window of the map over the room";
    EXPECT_TRUE(windows->windowQueue().empty());
    EXPECT_FALSE(windows->workingTrigger().triggerValue());
    // One asked over the room belongs to the room.
    const auto vault = placed("vault");
    // Opens at once, which also shows that the room accepts windows with these params and that the
    // earlier two were not refused for their places.
    windows->addWindow(vault);
    EXPECT_EQ(names(windows->windowsStack()), std::vector<std::string>{"vault"});
}

TEST_F(WindowsListTest, CloseAllRemovesEveryOpenWindowAndLookupsFindTheLowest) {
    const auto a = standard("a", true);
    const auto b = std::make_shared<OtherWindow>();
    const auto c = standard("c", true);
    windows->addWindow(a);
    windows->addWindow(b);
    windows->addWindow(c);
    // Both a and c are of this class; getting a shows that the search starts from the bottom of
    // the stack.
    EXPECT_EQ(windows->getWindowByClass<TestWindow>(), a);
    EXPECT_EQ(windows->getWindowByClass<OtherWindow>(), b);
    windows->closeAllWindows();
    EXPECT_TRUE(windows->windowsStack().empty());
    EXPECT_EQ(windows->topWindow(), nullptr);
    EXPECT_EQ(windows->getWindowByClass<TestWindow>(), nullptr);
}

TEST_F(WindowsListTest, OpenWindowsAreCentredAndFollowTheirBoundsAndTheScreen) {
    const auto w = standard("w");
    windows->addWindow(w);
    EXPECT_FLOAT_EQ(w->x(), (1334 - TestWindow::WIDTH) / 2);
    EXPECT_FLOAT_EQ(w->y(), (750 - TestWindow::HEIGHT) / 2);
    windows->resize(Size(2400, 1080), ScreenScale(1334, 750, 2400, 1080));
    // The width ratio, about 1.80, is expected on both axes although the height ratio is 1080 /
    // 750 = 1.44, so the window keeps its proportions.
    const float s = 2400.0f / 1334.0f;
    EXPECT_FLOAT_EQ(w->scaleX(), s);
    EXPECT_FLOAT_EQ(w->scaleY(), s);
    EXPECT_FLOAT_EQ(w->x(), (2400 - TestWindow::WIDTH * s) / 2);
    EXPECT_FLOAT_EQ(w->y(), (1080 - TestWindow::HEIGHT * s) / 2);
    // Moves the window off centre by hand and then announces new bounds: the list must answer that
    // signal by centring it again, without a resize.
    w->setPosition(0, 0);
    w->displayBoundsChanged().dispatch(w.get());
    EXPECT_FLOAT_EQ(w->x(), (2400 - TestWindow::WIDTH * s) / 2);
}

TEST_F(WindowsListTest, TheWorkingTriggerIsForcedOnDuringAChange) {
    // No window is open here, so the trigger shows the forced value alone.
    windows->setworkingTrigger(true);
    EXPECT_TRUE(windows->workingTrigger().triggerValue());
    windows->setworkingTrigger(false);
    EXPECT_FALSE(windows->workingTrigger().triggerValue());
    // Asked for on the map, where it may not open, so it does not turn the trigger on.
    windows->addWindow(window("room only", std::make_shared<LocationLevelUpWindowsDisplayParams>()));
    EXPECT_FALSE(windows->workingTrigger().triggerValue());
}
