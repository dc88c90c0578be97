/*
 * Checks that commands mapped to a signal type are created and run when that signal is dispatched.
 * The CommandMap takes the signal from the Injector, mapping it there if need be, so a test gets
 * the same signal from the injector and dispatches it. Commands and listeners write to one global
 * log, which shows their order. The last test uses a whole Context that a command destroys during
 * its own dispatch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Context.h"
#include "platform/mvc/Injector.h"

using namespace platform::mvc;

namespace {

// Global because the map creates the commands itself, so a test cannot hand them a log.
std::vector<std::string> g_log;

// Signals are mapped by type, so each notification needs its own struct even where the payload
// would be the same.
struct ItemShown : Signal<std::string, int> {};
struct Started : Signal<> {};

struct Inventory {
    int opened = 0;
};

struct ShowItem {
    static inline std::vector<const ShowItem*> instances;
    std::shared_ptr<Inventory> inventory;
    // Runs before execute, which relies on the pointer being set. The inventory is a singleton, so
    // the counts of separate commands add up in one object.
    void inject(Injector& in) { in.fill(inventory); }
    void execute(const std::string& item, int count) {
        instances.push_back(this);
        ++inventory->opened;
        g_log.push_back("show " + item + " x" + std::to_string(count));
    }
};
struct CountItem {
    // Takes no arguments although the signal it is mapped to carries two: a command may leave the
    // payload out.
    void execute() { g_log.push_back("count"); }
};
struct StartPreload {
    void execute() { g_log.push_back("preload"); }
};

struct CommandMapFixture : ::testing::Test {
    // Declared first, since the command map is built on it and must be destroyed before it.
    Injector injector;
    CommandMap commands{injector};
    void SetUp() override {
        g_log.clear();
        ShowItem::instances.clear();
        injector.map<Inventory>().asSingleton();
    }
};

}  // namespace

TEST_F(CommandMapFixture, CommandsRunInsideTheDispatchInMappingOrderWithThePayload) {
    commands.map<ItemShown, ShowItem>();
    commands.map<ItemShown, CountItem>();
    // Mapping the command made the notification a singleton that everybody shares.
    ASSERT_TRUE(injector.hasMapping<ItemShown>());
    const auto notification = injector.getInstance<ItemShown>();
    // Added after both commands were mapped, so it runs behind them in each dispatch.
    notification->add([](const std::string&, int) { g_log.push_back("listener"); });
    notification->dispatch("lens", 2);
    notification->dispatch("key", 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"show lens x2", "count", "listener", "show key x1", "count",
                                               "listener"}));
    ASSERT_EQ(ShowItem::instances.size(), 2u);
    EXPECT_NE(ShowItem::instances[0], ShowItem::instances[1]);  // a new command on every dispatch
    EXPECT_EQ(injector.getInstance<Inventory>()->opened, 2);
}

TEST_F(CommandMapFixture, AOnceMappingRunsOnTheFirstDispatchOnly) {
    commands.mapOnce<Started, StartPreload>();
    const auto started = injector.getInstance<Started>();
    started->dispatch();
    started->dispatch();
    EXPECT_EQ(g_log, (std::vector<std::string>{"preload"}));
    // The mapping also leaves the signal, so nothing stays attached after its single run.
    EXPECT_EQ(started->listenerCount(), 0u);
}

TEST_F(CommandMapFixture, AnExistingNotificationMappingIsKept) {
    auto mine = std::make_shared<Started>();
    // Mapped before the command, so the map has to attach to this object; replacing it would leave
    // the dispatch below without effect.
    injector.map<Started>().toValue(mine);
    commands.map<Started, StartPreload>();
    mine->dispatch();
    EXPECT_EQ(g_log, (std::vector<std::string>{"preload"}));
}

TEST_F(CommandMapFixture, TheSamePairTwiceIsAWarningAndAnErrorInStrictMode) {
    commands.map<Started, StartPreload>();
    commands.map<Started, StartPreload>();
    injector.getInstance<Started>()->dispatch();
    // The second mapping is ignored, not added, so a single dispatch runs the command once.
    EXPECT_EQ(g_log, (std::vector<std::string>{"preload"}));
    injector.setStrict(true);
    // The inner parentheses keep the macro from splitting the template arguments at their comma.
    EXPECT_THROW((commands.map<Started, StartPreload>()), platform::core::Error);
}

namespace {

// A command that ends its whole context, as the restart does.
struct EndContext {
    // Points to the test's own pointer, because the map creates the command and offers no other
    // way to pass it in.
    static inline std::unique_ptr<Context>* owner = nullptr;
    void execute() {
        g_log.push_back("end");
        // Destroys the context, and with it the command map and injector, while the dispatch that
        // called this command is still running. The log entry is written first.
        owner->reset();
    }
};

}  // namespace

TEST(CommandMapEnd, ACommandThatDestroysTheContextEndsTheDispatchSafely) {
    g_log.clear();
    auto context = std::make_unique<Context>();
    EndContext::owner = &context;
    context->commandMap().map<Started, EndContext>();
    // Mapped second, so it would be next in the same dispatch; its absence from the log proves
    // that the rest was dropped.
    context->commandMap().map<Started, StartPreload>();
    context->initialize();
    // The sender holds its own reference, as a view or service would.
    const auto started = context->injector().getInstance<Started>();
    started->dispatch();
    EXPECT_EQ(context, nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"end"}));
    started->dispatch();  // no commands once the context is gone
    EXPECT_EQ(g_log.size(), 1u);
}
