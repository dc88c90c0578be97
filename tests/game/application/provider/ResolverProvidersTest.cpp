/*
 * Covers how a section event finds its handler and how long the interview and location resolvers
 * live. Resolvers are looked up by name in the injector, and each picks a handler by the pair of
 * event type and event status. Recording handlers write into one vector owned by the test, so both
 * what was handled and in which order can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/application/CaseConfig.h"
#include "game/application/InterviewConfig.h"
#include "game/command/cases/LocationHandleCaseSectionStatusChanged.h"
#include "game/command/interviews/InterviewHandleCaseSectionStatusChanged.h"
#include "game/model/cases/resolver/HandlersContainer.h"
#include "game/model/cases/resolver/ICaseSection.h"
#include "game/model/cases/resolver/IStatusChangedhandler.h"
#include "game/model/cases/resolver/SectionStatusChangedResolver.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfCaseCompleted.h"
#include "game/notify/NtfCaseSectionStatusChanged.h"
#include "platform/mvc/Context.h"

using namespace game;
using platform::core::Value;

namespace {

// These names select the mapping in the injector and, in the order test, also name the recording
// handlers. They come from the commands themselves, so the test cannot drift away from the names
// used there.
constexpr const char* INTERVIEWS = InterviewHandleCaseSectionStatusChanged::RESOLVER;
constexpr const char* LOCATIONS = LocationHandleCaseSectionStatusChanged::RESOLVER;

// The last part of the location, "task_2", is what the recording handler writes after the "@".
class Task final : public ICaseSection {
public:
    std::vector<std::string> location() const override { return {"case_1", "1.1", "task_2"}; }
};

// Says what it handled, into a log the test shares.
class RecordingHandler final : public IStatusChangedhandler {
public:
    // Keeps a reference to the log, so no event may be handled after the test's vector is gone.
    RecordingHandler(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    Value handle(const SectionEvent& event, const std::shared_ptr<ICaseSection>& target) override {
        // A started quest handled by "first" for the task above gives
        // "first:quest/started@task_2"; a null target gives "@none" at the end.
        _log.push_back(_name + ":" + event.eventType().name() + "/" + event.eventStatus().name() + "@" +
                       (target ? target->location().back() : "none"));
        // The name is also the result, so a caller of `resolve` can tell which handler answered.
        return Value(_name);
    }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

// The two configurations that wire the section events, in a context of their own.
struct SectionEvents : ::testing::Test {
    platform::mvc::Context context;
    // Refers into `context`, which therefore has to be declared before it.
    platform::mvc::Injector& in = context.injector();

    void SetUp() override {
        // What the interview handlers are made with.
        in.map<CurrentScreen>().toValue(std::make_shared<CurrentScreen>());
        context.configure<CaseConfig>();
        context.configure<InterviewConfig>();
        context.initialize();
    }
    std::shared_ptr<IStatusChangedResolver> resolver(const char* name) {
        return in.getInstance<IStatusChangedResolver>(name);
    }
    // A resolver for `name` whose handlers record into `log`.
    void replaceResolver(const char* name, std::vector<std::string>& log) {
        auto handlers = std::make_shared<HandlersContainer>();
        handlers->addHandler(SectionEvent(EventType::QUEST, EventStatus::STARTED),
                             std::make_shared<RecordingHandler>(name, log));
        // The mapping made by the configuration goes first, then the same type and name are bound
        // to a fixed resolver. Later lookups under that name get the recording one.
        in.unmap<IStatusChangedResolver>(name);
        in.map<IStatusChangedResolver>(name).toValue(
            std::make_shared<SectionStatusChangedResolver>(handlers));
    }
};

}  // namespace

TEST(SectionStatusChangedResolver, AnEventPairWithoutAHandlerResolvesToNothing) {
    std::vector<std::string> log;
    auto handlers = std::make_shared<HandlersContainer>();
    handlers->addHandler(SectionEvent(EventType::TASK, EventStatus::COMPLETED),
                         std::make_shared<RecordingHandler>("first", log));
    // The same pair again replaces the first handler.
    handlers->addHandler(SectionEvent(EventType::TASK, EventStatus::COMPLETED),
                         std::make_shared<RecordingHandler>("second", log));
    SectionStatusChangedResolver resolver(handlers);
    const auto task = std::make_shared<Task>();

    // Each of these two events shares one half with the registered pair task/completed: the first
    // has its type, the second its status. Both halves must match before a handler runs.
    EXPECT_TRUE(resolver.resolve(SectionEvent(EventType::TASK, EventStatus::ENDED), task).isUndefined());
    EXPECT_TRUE(resolver.resolve(SectionEvent(EventType::QUEST, EventStatus::COMPLETED), task).isUndefined());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(resolver.resolve(SectionEvent(EventType::TASK, EventStatus::COMPLETED), task).asText(),
              "second");
    EXPECT_EQ(log, std::vector<std::string>{"second:task/completed@task_2"});
    // Resolving events does not raise `killMe`; in the next test a completed case does so for the
    // interview resolver.
    EXPECT_FALSE(resolver.killMe());
}

TEST_F(SectionEvents, TheInterviewResolverIsKeptUntilACaseIsCompletedThenRenewed) {
    const auto first = resolver(INTERVIEWS);
    EXPECT_EQ(resolver(INTERVIEWS), first) << "no case completed in between";

    in.getInstance<NtfCaseCompleted>()->dispatch(nullptr);
    EXPECT_TRUE(std::static_pointer_cast<SectionStatusChangedResolver>(first)->killMe());
    const auto renewed = resolver(INTERVIEWS);
    // `first` still owns the old resolver, so the new one cannot reuse its address and the pointer
    // comparison is reliable.
    EXPECT_NE(renewed, first);
    EXPECT_EQ(resolver(INTERVIEWS), renewed);
}

TEST_F(SectionEvents, TheLocationResolverIsBuiltOnceForTheLifeOfTheContext) {
    const auto first = resolver(LOCATIONS);
    in.getInstance<NtfCaseCompleted>()->dispatch(nullptr);
    EXPECT_EQ(resolver(LOCATIONS), first) << "a completed case does not renew it";
    EXPECT_NE(resolver(LOCATIONS), resolver(INTERVIEWS));
}

TEST_F(SectionEvents, OneSectionEventReachesTheInterviewsFirstThenTheLocations) {
    std::vector<std::string> log;
    // Both resolvers share one log, so the order of its entries is the order in which the two were
    // reached.
    replaceResolver(INTERVIEWS, log);
    replaceResolver(LOCATIONS, log);
    const auto ntf = in.getInstance<NtfCaseSectionStatusChanged>();

    ntf->dispatch(SectionEvent(EventType::QUEST, EventStatus::STARTED), std::make_shared<Task>());
    EXPECT_EQ(log, (std::vector<std::string>{"interviewResolver:quest/started@task_2",
                                             "locationResolver:quest/started@task_2"}));
    // A pair that nobody handles changes nothing, for either.
    ntf->dispatch(SectionEvent(EventType::TASK, EventStatus::ENDED), std::make_shared<Task>());
    // The replaced resolvers know only quest/started, so the two earlier entries stay the only
    // ones.
    EXPECT_EQ(log.size(), 2u);
}
