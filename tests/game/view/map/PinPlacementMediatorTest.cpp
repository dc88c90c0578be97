#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "PinFixture.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/ScreenClasses.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "platform/core/Log.h"

using namespace pintest;

namespace {

struct PinPlacementMediatorTest : PinFixture {};

// A build without a laboratory screen.
struct NoLaboratory final : ScreenClasses {
    bool hasScreen(const LocationType& type) const override { return type != LocationType::LABORATORY; }
};

// A tutorial pointing at one target.
struct PointingTutorials final : TutorialController {
    std::string target;
    std::shared_ptr<Tutorial> getTutor(const std::string&) const override { return nullptr; }
    bool manualStepActive() const override { return false; }
    bool isActiveTutor() const override { return true; }
    bool isActiveTarget(const std::string& id) const override { return id == target; }
};

}  // namespace

// A touch that ends more than 20 pixels from where it began dragged the map; within 20 it is
// a press, which counts "location_pin_pressed" with the location and asks for the room's
// enter window.
TEST_F(PinPlacementMediatorTest, ATouchEndingWithinTwentyPixelsAsksForTheEnterWindow) {
    const auto quay = pin(location("quay", true, R"({"name": "words"})"));
    drag(*quay, {300, 300}, {321, 300});
    drag(*quay, {300, 300}, {300, 279});
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_TRUE(pressed().empty());
    drag(*quay, {300, 300}, {320, 300});
    EXPECT_EQ(takeHeard(), Lines{"enter quay"});
    EXPECT_EQ(pressed(), Lines{"quay"});
}

// The pin's kind: a locked location is plain and greyed with its own icon and no mode
// icon, and its press opens the locked-room window; an anomaly's pin shows its background,
// its icon and one purple light however often it refreshes; a mini-game pin its background
// and the mini-game's icon, and no mode icon.
TEST_F(PinPlacementMediatorTest, ThePinShowsItsLocationsKind) {
    const auto locked = pin(location("vault", false, R"({"name": "words"})"));
    EXPECT_EQ(backgrounds(*locked), Lines{PinPlacementView::BG_SIMPLE});
    EXPECT_TRUE(dynamic_cast<platform::display::ColorMatrixFilter*>(locked->bg()->filter().get()));
    EXPECT_EQ(icons(locked->imgLoc()), Lines{"vault_pin"});
    EXPECT_TRUE(icons(locked->imgMode()).empty());
    press(*locked);
    EXPECT_TRUE(until([&] { return window<LockedHogWindowView>() != nullptr; })) << "the locked-room window";
    EXPECT_TRUE(takeHeard().empty());
    closeWindows();

    const auto stormy = location("stormy", true, R"({"name": "words"})");
    stormy->roomProfile()->setGameAnomaly(&AnomalyStack::GARGULY);
    const auto anomaly = pin(stormy);
    for (int i = 0; i < 3; ++i) in.getInstance<NtfUpdateMapPins>()->dispatch();
    EXPECT_EQ(backgrounds(*anomaly), Lines{PinPlacementView::BG_ANOMALY});
    EXPECT_EQ(anomaly->bg()->filter(), nullptr) << "open: not greyed";
    EXPECT_EQ(icons(anomaly->imgMode()), Lines{"mode_garguly"});
    EXPECT_EQ(lights(*anomaly), Lines{PinPlacementMediator::PURPLE_LIGHT});
    windows->addWindow(std::make_shared<LockedHogWindowView>(stormy->roomProfile()));
    EXPECT_TRUE(until([&] { return lights(*anomaly).empty(); })) << "a window over the map hides the light";
    closeWindows();
    EXPECT_EQ(lights(*anomaly), Lines{PinPlacementMediator::PURPLE_LIGHT});

    const auto pairs = pin(location("pairs", true, R"({"name": "minigame_pair"})"));
    EXPECT_EQ(backgrounds(*pairs), Lines{PinPlacementView::BG_MINIGAME});
    EXPECT_EQ(icons(pairs->imgLoc()), Lines{"minigame_pair"});
    EXPECT_TRUE(icons(pairs->imgMode()).empty());
}

// A laboratory pin whose research has no time left, but not less, pulses; once below zero
// it rests at its height and shows the green light.
TEST_F(PinPlacementMediatorTest, ALaboratoryPinPulsesUntilItsResearchHasFinished) {
    struct Case {
        double left;
        bool pulses;
        Lines lights;
    };
    int run = 0;
    for (const Case& c : {Case{0, true, {}}, Case{-1, false, {PinPlacementMediator::GREEN_LIGHT}}}) {
        SCOPED_TRACE(c.left);
        const std::string name = "harbour_lab" + std::to_string(run++);
        researches->left[name] = {c.left};
        const auto lab = pin(location(name, true, R"({"name": "words"})", true));
        float highest = 0;
        for (int i = 0; i < 10; ++i) {
            advance(0.05);
            highest = std::max(highest, lab->scaleY());
        }
        EXPECT_EQ(highest > 0.5f, c.pulses) << highest;
        EXPECT_EQ(lights(*lab), c.lights);
    }
}

// Two show-me-how requests for the pin leave one arrow; hiding removes it.
TEST_F(PinPlacementMediatorTest, TwoArrowRequestsLeaveOneArrow) {
    const auto quay = pin(location("quay", true, R"({"name": "words"})"));
    const auto arrows = [&] {
        int count = 0;
        for (int i = 0; i < quay->numChildren(); ++i)
            if (const auto* arrow = dynamic_cast<AnimatedWindowView*>(quay->getChildAt(i).get()))
                count += arrow->source().rfind(PinPlacementMediator::ARROW, 0) == 0;
        return count;
    };
    const auto scrollTo = in.getInstance<NtfScrollToMapViewItemRequested>();
    scrollTo->dispatch(quay);
    scrollTo->dispatch(quay);
    scrollTo->dispatch(nullptr);
    EXPECT_EQ(arrows(), 1);
    in.getInstance<NtfShowMeHowHide>()->dispatch();
    EXPECT_EQ(arrows(), 0);
}

// A laboratory's pin takes a second press once the last window has closed, as other pins
// do; an open laboratory's press counts the press and asks for the laboratory with its
// room.
TEST_F(PinPlacementMediatorTest, LaboratoryPinsTakePressesAgainAndOpenTheLaboratory) {
    const auto locked = pin(location("craft_shed", false, R"({"name": "words"})", true));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        press(*locked);
        EXPECT_TRUE(until([&] { return window<LockedHogWindowView>() != nullptr; }));
        closeWindows();
        EXPECT_EQ(window<LockedHogWindowView>(), nullptr);
    }

    in.map<ScreenClasses>().toValue(std::make_shared<NoLaboratory>());
    const auto lab = pin(location("harbour_lab", true, R"({"name": "words"})", true));
    press(*lab);
    EXPECT_EQ(takeHeard(), Lines{"laboratory harbour_lab"});
    EXPECT_EQ(pressed(), Lines{"harbour_lab"});
    EXPECT_EQ(windows->getWindowByClass<LockedHogWindowView>(), nullptr);
}

// The tutorial's tap on a laboratory's pin asks for the laboratory; a build without its
// screen refuses the change with a log line, and the pin takes presses again.
TEST_F(PinPlacementMediatorTest, ATutorialTapOnALaboratoryPinIsRefusedWithoutItsScreen) {
    in.map<ScreenClasses>().toValue(std::make_shared<NoLaboratory>());
    const auto tutorials = std::make_shared<PointingTutorials>();
    if (in.hasMapping<TutorialController>()) in.unmap<TutorialController>();
    in.map<TutorialController>().toValue(std::static_pointer_cast<TutorialController>(tutorials));
    const auto lab = pin(location("harbour_lab", true, R"({"name": "words"})", true));
    tutorials->target = lab->tutorId();
    platform::core::Value ids = platform::core::Value::list();
    ids.push(lab->tutorId());
    in.getInstance<NtfTutorPointerRequest>()->dispatch(ids, "map");
    Lines lines;
    platform::core::Log::setSink([&](platform::core::LogLevel, const std::string& line) {
        if (line.find("laboratory") != std::string::npos) lines.push_back(line);
    });
    const platform::display::Point inside = lab->bg()->localToGlobal(platform::display::Point{4, 4});
    in.getInstance<NtfSendGlobalTutorPoint>()->dispatch(nullptr, inside);
    platform::core::Log::setSink({});
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("no screen for laboratory"), std::string::npos) << lines[0];
    EXPECT_EQ(in.getInstance<CurrentScreen>()->locationType(), LocationType::MAP);
    // The pin is as it was: a press is taken, and refused the same way.
    takeHeard();
    press(*lab);
    EXPECT_EQ(takeHeard(), Lines{"laboratory harbour_lab"});
    EXPECT_EQ(in.getInstance<CurrentScreen>()->locationType(), LocationType::MAP);
}
