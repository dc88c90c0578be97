/*
 * Tests when a ParallelWorker reports completion: once, after start() has been called and each
 * task it handed out has reported success or failure. Recorded writes the worker's event and
 * callback into one log, so the tests can check their order as well as their number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/utils/async/ParallelWorker.h"
#include "platform/core/Error.h"

using game::AsyncEvent;
using game::AsyncTask;
using game::ParallelWorker;

namespace {

// A worker whose completions (event, then callback) are written down in order.
struct Recorded {
    std::vector<std::string> log;
    // Both handlers write to log through this, so log is declared first and outlives the worker on
    // destruction.
    ParallelWorker worker{[this] { log.push_back("callback"); }};
    Recorded() {
        worker.events().add([this](const AsyncEvent& e) { log.push_back(e.type()); });
    }
    int completions() const {
        int n = 0;
        // A completion leaves two log entries, the event type and "callback"; counting only the
        // second gives one per completion.
        for (const auto& entry : log) n += entry == "callback";
        return n;
    }
};

}  // namespace

TEST(ParallelWorker, CompletesOnceWhenEveryTaskHasReportedAfterStart) {
    struct Case {
        const char* name;
        int tasks;
        bool reportBeforeStart;
    };
    for (const Case c :
         {Case{"no tasks: inside start", 0, false}, Case{"all reported before start", 2, true}}) {
        Recorded r;
        std::vector<std::shared_ptr<AsyncTask>> tasks;
        for (int i = 0; i < c.tasks; ++i) tasks.push_back(r.worker.getTask());
        if (c.reportBeforeStart)
            for (auto& t : tasks) t->complete();
        EXPECT_TRUE(r.log.empty()) << c.name;
        // With no tasks, or with all of them already reported, completion happens inside this
        // call, so the log can be checked right after it.
        r.worker.start();
        EXPECT_EQ(r.log, (std::vector<std::string>{AsyncEvent::COMPLETE, "callback"})) << c.name;
    }
}

TEST(ParallelWorker, FailedTasksCountAndRepeatedReportsCountOnce) {
    Recorded r;
    auto a = r.worker.getTask();
    auto b = r.worker.getTask();
    auto c = r.worker.getTask();
    std::vector<std::string> taskEvents;
    b->events().add([&](const AsyncEvent& e) { taskEvents.push_back(e.type()); });
    r.worker.start();
    a->complete();
    // Reports are now a, a and b: three in number but from two tasks, so the worker has to keep
    // waiting for c.
    a->complete();
    b->error();
    EXPECT_EQ(r.completions(), 0) << "the second report of one task does not stand in for another";
    EXPECT_EQ(taskEvents, std::vector<std::string>{AsyncEvent::ERROR});
    c->complete();
    EXPECT_EQ(r.completions(), 1);
    c->complete();
    b->complete();
    EXPECT_EQ(r.completions(), 1);
    // The failed b counts as done, and the repeated reports from a, b and c add nothing.
    EXPECT_EQ(r.worker.tasksDone(), 3);
}

TEST(ParallelWorker, NothingCanBeHandedOutOrStartedAfterStart) {
    ParallelWorker worker;
    worker.start();
    EXPECT_THROW(
        {
            try {
                worker.getTask();
            } catch (const platform::core::Error& e) {
                EXPECT_EQ(e.message(), "Already Started");
                // Rethrown so that EXPECT_THROW still sees the exception after its message has
                // been checked.
                throw;
            }
        },
        platform::core::Error);
    EXPECT_THROW(worker.start(), platform::core::Error);
}

TEST(ParallelWorker, TasksStillCompleteTheWorkerWhenItsObjectIsGone) {
    bool done = false;
    std::shared_ptr<AsyncTask> task;
    {
        // The worker dies at the end of this block while the task lives on outside it. The
        // callback refers to done, which is declared outside too and is still valid when the task
        // completes.
        ParallelWorker worker([&] { done = true; });
        task = worker.getTask();
        worker.start();
    }
    task->complete();
    EXPECT_TRUE(done);
}
