#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/interviews/InterviewStoryFixture.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/view/ApplicationView.h"
#include "game/view/laboratory/InterviewPassOverMediator.h"
#include "game/view/laboratory/InterviewPassOverScreen.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Stage.h"
#include "platform/display/StageViewTree.h"
#include "platform/mvc/MediatorMap.h"

using namespace game;
using interviewtest::Strings;

namespace {

// The story's queued interviews reaching the application view's screens, with the stand-in
// of the interview screen mediated as the interview configuration maps it.
struct InterviewPassOver : interviewtest::InterviewStory {
    // The screens cover the application's view port.
    test::ViewPortRoot root{1334, 750};
    std::unique_ptr<platform::display::StageViewTree> tree;
    std::unique_ptr<platform::mvc::MediatorMap> mediators;
    std::shared_ptr<ApplicationView> view = std::make_shared<ApplicationView>();
    std::vector<platform::mvc::ScopedConnection> wired;
    Strings built;
    Strings ended;
    Strings lines;

    void SetUp() override {
        InterviewStory::SetUp();
        if (!in.hasMapping<NtfInterviewEnd>()) in.map<NtfInterviewEnd>().asSingleton();
        tree = std::make_unique<platform::display::StageViewTree>(displayList->stagePtr());
        mediators = std::make_unique<platform::mvc::MediatorMap>(in);
        mediators->map<InterviewPassOverScreen>().toMediator<InterviewPassOverMediator>();
        mediators->watch(*tree);
        displayList->stage().addChild(view);
        // As the application's mediator wires the view to the queue.
        wired.push_back(screen->addScreen().add(view.get(), &ApplicationView::addScreen));
        wired.push_back(screen->showScreen().add(view.get(), &ApplicationView::showScreen));
        wired.push_back(screen->removeScreen().add(view.get(), &ApplicationView::removeScreen));
        wired.push_back(screen->destroyScreen().add(view.get(), &ApplicationView::destroyScreen));
        wired.push_back(screen->addScreen().add(
            [this](const ScreenQueue::Item& item, const ScreenData&, const ScreenQueue::Callback&) {
                built.push_back(item->type().name());
            }));
        listening.push_back(in.getInstance<NtfInterviewEnd>()->add(
            [this](const std::shared_ptr<Interview>& interview) { ended.push_back(interview->name()); }));
        platform::core::Log::setSink([this](platform::core::LogLevel, const std::string& line) {
            if (line.rfind("interview", 0) == 0) lines.push_back(line);
        });
    }
    void TearDown() override {
        platform::core::Log::setSink(nullptr);
        wired.clear();
        view->removeFromParent();
        mediators->release();
        InterviewStory::TearDown();
    }
};

}  // namespace

// Until the interview screen exists, each interview the queue reaches before the map is
// passed over: said in one line and left not completed (one seen meanwhile goes by
// quietly); its end is told on the next turn, and what that brings (a quest completed
// by the quest window, with its own interview) comes before the map too. The case's own
// change to the map as it loads brings out the first of them.
TEST_F(InterviewPassOver, EachQueuedInterviewIsPassedOverAndTheMapFollows) {
    markSeen("case_1", "harbour_seen");
    startInterviews();
    EXPECT_EQ(built, Strings{"interview"});
    EXPECT_EQ(&screen->locationType(), &LocationType::INTERVIEW);
    EXPECT_EQ(broughtOut, Strings{"case_1:harbour_open"});
    ASSERT_EQ(requests(), Strings{"case_1:side_open@map"});
    EXPECT_TRUE(ended.empty()) << "told on the next turn";
    markSeen("case_1", "side_open");
    listening.push_back(in.getInstance<NtfInterviewEnd>()->addOnce(
        [this](const std::shared_ptr<Interview>&) { finish("1.1"); }));

    for (int turn = 0; turn < 5; ++turn) loop->turn();

    EXPECT_EQ(ended, (Strings{"harbour_open", "side_open", "harbour_claim"}));
    EXPECT_EQ(built, (Strings{"interview", "interview", "interview", "map"}));
    EXPECT_EQ(lines, (Strings{"interview: harbour_open has no screen in this build, skipped",
                              "interview: harbour_claim has no screen in this build, skipped"}));
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(dialogRecord("case_1", "harbour_open")->completed());
    EXPECT_FALSE(dialogRecord("case_1", "harbour_claim")->completed());
    EXPECT_EQ(questState("case_1", "1.1"), "completed");
}

// A change to the interview location with no interview to show says so, tells no end
// and goes to the map.
TEST_F(InterviewPassOver, AnInterviewScreenWithNothingToShowGoesToTheMap) {
    ScreenQueue::Item map;
    wired.push_back(screen->addScreen().add(
        [&map](const ScreenQueue::Item& item, const ScreenData&, const ScreenQueue::Callback&) {
            if (&item->type() == &LocationType::MAP) map = item;
        }));
    startInterviews();
    for (int turn = 0; turn < 5; ++turn) loop->turn();
    ASSERT_TRUE(map) << "the case's interviews went by";
    ASSERT_TRUE(requests().empty());
    // The map has nothing to load here: it is shown as its screen would show it.
    if (map->isSuspended()) map->suspender()->release();
    screen->dispatchScreenReady();
    ASSERT_EQ(&screen->locationType(), &LocationType::MAP);
    const Strings endedBefore = ended;
    built.clear();
    lines.clear();

    screen->changeLocation(LocationType::INTERVIEW);
    for (int turn = 0; turn < 5; ++turn) loop->turn();
    EXPECT_EQ(built, (Strings{"interview", "map"}));
    EXPECT_EQ(lines, Strings{"interview: none was given, nothing to show"});
    EXPECT_EQ(ended, endedBefore);
}
