#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InterviewStoryFixture.h"
#include "game/asset/common/interviews/InterviewAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/interviews/InterviewScene.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

using namespace game;
using interviewtest::InterviewStory;
using interviewtest::Strings;

namespace {

struct InterviewModel : InterviewStory {
    void SetUp() override {
        InterviewStory::SetUp();
        startInterviews();
        clearCases();
    }
    std::shared_ptr<Interview> model(const std::string& id) {
        const auto interview = std::make_shared<Interview>(current()->dialogAssets()->getInterviewAsset(id));
        in.injectInto(interview);
        return interview;
    }
};

}  // namespace

// The first start's interview logs "dialog_started" at every injection, seen or not; the
// row is made at the first one only. Other interviews log nothing by being made.
TEST_F(InterviewModel, TheFirstInterviewLogsItsStartAtEveryInjection) {
    model(Interview::FIRST_INTERVIEW);
    const auto again = model(Interview::FIRST_INTERVIEW);
    again->register_();
    model("harbour_claim");
    EXPECT_EQ(pendingCases(), (Strings{"dialog_started:", "dialog_started:"}));
    EXPECT_TRUE(dialogRecord("case_1", Interview::FIRST_INTERVIEW)->isExists());
    EXPECT_TRUE(dialogRecord("case_1", "harbour_claim")->isExists());
    EXPECT_EQ(
        store()->get("statistic").get("actions").asList().front().get("context").get("dialog_id").toText(),
        Interview::FIRST_INTERVIEW);
}

// Completing is one "dialog_completed" case holding the row's change and what the
// listeners changed; completing again is a case of its own that changes nothing; the
// actor's removal completes it.
TEST_F(InterviewModel, CompletionIsOneCaseWithTheListenersChanges) {
    const auto interview = model("harbour_claim");
    std::vector<std::string> names;
    const platform::mvc::ScopedConnection completing =
        interview->completeSignal().add([&](const std::shared_ptr<Interview>& done) {
            names.push_back(done->name());
            setQuestState("case_1", "1.3", "completed");
        });
    EXPECT_FALSE(interview->completed());
    interview->setCompleted(true);
    EXPECT_TRUE(interview->completed());
    EXPECT_EQ(names, Strings{"harbour_claim"});
    EXPECT_EQ(pendingCases(), Strings{"dialog_completed: dialog case_1:harbour_claim completed=true; "
                                      "quest case_1:1.3 state=completed"});
    clearCases();
    interview->remove();
    EXPECT_EQ(pendingCases(), Strings{"dialog_completed:"}) << "written again, nothing changed";
    // Another model of the row sees it.
    EXPECT_TRUE(model("harbour_claim")->completed());
    EXPECT_TRUE(model("harbour_claim")->sameRecord(*interview));
}

// An interview is kept under the case current when it is made, whichever list it comes
// from; without a current case it cannot be made.
TEST_F(InterviewModel, TheRowIsKeyedByTheCurrentCase) {
    const auto side = std::make_shared<Interview>(
        in.getInstance<CommonAssets>()->interviewSideAssetList()->getInterviewAsset("side_seven"));
    in.injectInto(side);
    const auto key = side->dataStorageLocation();
    ASSERT_EQ(key.size(), 2u);
    EXPECT_EQ(key[0].toText() + ":" + key[1].toText(), "case_1:side_seven");
    EXPECT_TRUE(dialogRecord("case_1", "side_seven")->isExists());

    platform::mvc::Injector bare;
    bare.map<DataStorage>().toValue(in.getInstance<DataStorage>());
    const auto orphan = std::make_shared<Interview>(side->interviewAsset());
    try {
        bare.injectInto(orphan);
        ADD_FAILURE() << "made without a case";
    } catch (const platform::core::MessageError& e) {
        EXPECT_EQ(std::string(e.what()), "Interview side_seven: no current case to keep it under");
    }
}

// A line places its speaker as it says and then shows its text; a speaker without a
// character record is nobody: the line shows without a figure, said once for that
// speaker. A fixed line changes nothing but the text.
TEST_F(InterviewModel, ALineWhoseSpeakerHasNoRecordShowsWithoutAFigure) {
    const auto scene = in.getInstance<InterviewScene>();
    EXPECT_NE(in.getInstance<InterviewScene>(), scene) << "a new stage for each interview";
    Strings signals;
    const platform::mvc::ScopedConnection added =
        scene->onAddCharacter().add([&](const std::string& id, int order) {
            signals.push_back("add " + id + " " + std::to_string(order));
        });
    const platform::mvc::ScopedConnection removed =
        scene->onRemoveCharacter().add([&](const std::string& id, int order) {
            signals.push_back("remove " + id + " " + std::to_string(order));
        });
    const platform::mvc::ScopedConnection active = scene->onChangeCharacter().add(
        [&](const InterviewScene::Character& id) { signals.push_back("active " + id.value_or("-")); });
    const platform::mvc::ScopedConnection message =
        scene->onMessageChanged().add([&] { signals.push_back("message"); });
    Strings warnings;
    platform::core::Log::setSink([&](platform::core::LogLevel level, const std::string& line) {
        if (level == platform::core::LogLevel::Warning) warnings.push_back(line);
    });
    const auto lines = current()->dialogAssets()->getInterviewAsset("talk")->replics();
    const auto line = [&](std::size_t index) {
        scene->push("talk", *lines->getReplic(index));
        return std::exchange(signals, {});
    };
    EXPECT_EQ(line(0), (Strings{"add anna 0", "active anna", "message"}));
    EXPECT_EQ(scene->peekSentence(), "   no key found dialogs/talk/r1");
    EXPECT_EQ(line(1), (Strings{"active -", "message"})) << "shifted, but nobody to place";
    EXPECT_EQ(line(2), Strings{"message"});
    EXPECT_EQ(line(3), Strings{"message"}) << "fixed: ilya is not placed";
    EXPECT_EQ(scene->activeCharacter(), std::nullopt);
    EXPECT_EQ(line(4), (Strings{"remove anna 0", "add ilya 0", "active ilya", "message"})) << "alone";
    EXPECT_EQ(line(5), (Strings{"active -", "message"})) << "no speaker named";
    platform::core::Log::setSink(nullptr);
    EXPECT_EQ(warnings, (Strings{"interview talk: the speaker \"nobody\" has no character record; the line "
                                 "shows without a figure",
                                 "interview talk: the speaker \"\" has no character record; the line shows "
                                 "without a figure"}));
}
