/*
 * Checks the life of a Context: extensions and configurations are given first, initialize applies
 * them in order, and destroy takes the mappings away again. The configuration structs depend on
 * one another through the injector, so a wrong order would fail to inject. With a view set, the
 * TestViewTree drives the same steps: the view's arrival on the stage initialises the context and
 * its removal destroys it. A global log records what ran and when.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestViewTree.h"
#include "platform/core/Error.h"
#include "platform/mvc/Context.h"

using namespace platform::mvc;
using testsupport::TestView;
using testsupport::TestViewTree;

namespace {

std::vector<std::string> g_log;

// A plain object without configure: giving it to a context only maps it for others to inject.
struct DisplayList {
    std::string name = "display list";
};

struct PlatformName {
    std::string value;
};

struct PlatformConfig {
    std::shared_ptr<DisplayList> displayList;
    std::shared_ptr<Injector> injector;
    // Fills the members that configure uses, so it has to run first.
    void inject(Injector& in) { in.fill(displayList, injector); }
    void configure() {
        g_log.push_back("platform sees " + displayList->name);
        // Mapped only while this configuration is applied, under a name that ApplicationConfig
        // asks for.
        injector->map<PlatformName>("platform")
            .toValue(std::make_shared<PlatformName>(PlatformName{"android"}));
    }
};

struct ApplicationConfig {
    std::shared_ptr<PlatformName> platform;
    std::shared_ptr<CommandMap> commandMap;
    std::shared_ptr<MediatorMap> mediatorMap;
    std::shared_ptr<Context> context;
    void inject(Injector& in) {
        // Works only once PlatformConfig has been configured, not merely created. Each
        // configuration must therefore be injected and configured before the next one is injected.
        in.fillNamed("platform", platform);
        in.fill(commandMap, mediatorMap, context);
    }
    void configure() { g_log.push_back("application after " + platform->value); }
};

// A configuration object built by its owner.
struct RuntimeConfig {
    // With no default constructor, it has to be given to the context as a finished object instead
    // of by type. It also has no inject method, which is optional.
    explicit RuntimeConfig(std::string name) : tag(std::move(name)) {}
    std::string tag;
    void configure() { g_log.push_back("runtime " + tag); }
};

struct CountingExtension : IExtension {
    // Static because the context creates the extension from its type and the test never holds the
    // object.
    static inline int extended = 0;
    void extend(Context& context) override {
        ++extended;
        context.setLogLevel(platform::core::LogLevel::Debug);
    }
};

// Separate types, because mediators are mapped by view type: the mapping for the panel must not
// catch the root.
class RootView : public TestView {};
class PanelView : public TestView {};
struct PanelMediator {
    void initialize() { g_log.push_back("panel mediated"); }
    void destroy() { g_log.push_back("panel released"); }
};
struct PanelConfig {
    std::shared_ptr<MediatorMap> mediatorMap;
    void inject(Injector& in) { in.fill(mediatorMap); }
    void configure() { mediatorMap->map<PanelView>().toMediator<PanelMediator>(); }
};

struct ContextFixture : ::testing::Test {
    void SetUp() override {
        g_log.clear();
        CountingExtension::extended = 0;
    }
};

}  // namespace

TEST_F(ContextFixture, ConfigurationsApplyInOrderAfterTheObjectsAreMapped) {
    Context context;
    // The same type twice extends the context once, as the count shows.
    context.install<CountingExtension>().install<CountingExtension>();
    EXPECT_EQ(CountingExtension::extended, 1);
    EXPECT_EQ(context.logLevel(), platform::core::LogLevel::Debug);
    context.configure<PlatformConfig>();
    context.configure<ApplicationConfig>();
    context.configure(std::make_shared<RuntimeConfig>("object"));
    // Comes after PlatformConfig, which needs it, and still arrives in time: objects are mapped
    // when given, while configurations wait for initialize.
    context.configure(std::make_shared<DisplayList>());  // given last, mapped at once
    EXPECT_TRUE(g_log.empty());
    context.initialize();
    // A second call changes nothing; the log below would otherwise hold the entries twice.
    context.initialize();
    EXPECT_EQ(g_log, (std::vector<std::string>{"platform sees display list", "application after android",
                                               "runtime object"}));
    g_log.clear();
    context.configure(std::make_shared<RuntimeConfig>("late"));  // applied at once now
    EXPECT_EQ(g_log, (std::vector<std::string>{"runtime late"}));
}

TEST_F(ContextFixture, DestroyRemovesEveryMappingOnce) {
    Context context;
    std::vector<std::string> removed;
    context.injector().mappingRemoved().add(
        [&](const MappingEvent& e) { removed.push_back(shortTypeName(e.type)); });
    context.configure(std::make_shared<DisplayList>());
    context.configure<PlatformConfig>();
    context.initialize();
    context.destroy();
    context.destroy();
    // Last mapped, first removed. PlatformName leads because it was mapped during initialize,
    // after the DisplayList, and the context's own objects go last. The second destroy adds no
    // entry.
    EXPECT_EQ(removed, (std::vector<std::string>{"PlatformName", "DisplayList", "MediatorMap", "CommandMap",
                                                 "Context", "Injector"}));
    EXPECT_TRUE(context.destroyed());
    EXPECT_THROW(context.initialize(), platform::core::Error);
    EXPECT_THROW(context.configure<PlatformConfig>(), platform::core::Error);
}

TEST_F(ContextFixture, AFailingConfigurationStopsTheStartUp) {
    struct Broken {
        void configure() { throw platform::core::Error("no environment"); }
    };
    Context context;
    context.configure<Broken>();
    context.configure(std::make_shared<RuntimeConfig>("never"));
    EXPECT_THROW(context.initialize(), platform::core::Error);
    // The exception reaches the caller and the configuration behind the broken one is not applied.
    EXPECT_TRUE(g_log.empty());
    EXPECT_NO_THROW(context.destroy());
}

TEST_F(ContextFixture, StageSynchronisation) {
    TestViewTree tree;
    auto root = std::make_shared<RootView>();
    auto panel = std::make_shared<PanelView>();
    // The panel joins the root while both are off the stage, so that a single step brings them in
    // together later.
    tree.addChild(root, panel);

    Context context;
    context.configure<PanelConfig>();
    context.setContextView(tree, root);
    // The view itself can already be injected, but the configurations wait until it reaches the
    // stage.
    EXPECT_FALSE(context.initialized());  // its view is not on the stage
    EXPECT_EQ(context.injector().getInstance<ContextView>()->view, root);

    tree.addChild(tree.stage, root);  // brings the panel in before the mappings exist
    EXPECT_TRUE(context.initialized());
    // The panel was in place before PanelConfig had mapped its mediator, so its arrival alone
    // could not create one; the start-up has to look through the views already there.
    EXPECT_EQ(g_log, (std::vector<std::string>{"panel mediated"}));  // mediated by the start-up crawl

    tree.removeChild(tree.stage, root);
    EXPECT_TRUE(context.destroyed());
    // Destroying the context also releases the mediators it made.
    EXPECT_EQ(g_log, (std::vector<std::string>{"panel mediated", "panel released"}));
    tree.addChild(tree.stage, root);  // a destroyed context stays destroyed
    EXPECT_EQ(g_log.size(), 2u);
}

TEST_F(ContextFixture, AContextViewAlreadyOnTheStageInitialisesAtOnce) {
    TestViewTree tree;
    auto root = std::make_shared<RootView>();
    tree.addChild(tree.stage, root);
    auto context = std::make_unique<Context>();
    // Must come before setContextView, which initialises at once here and would otherwise find
    // nothing to apply.
    context->configure(std::make_shared<RuntimeConfig>("on stage"));
    context->setContextView(tree, root);
    EXPECT_EQ(g_log, (std::vector<std::string>{"runtime on stage"}));
    context.reset();  // destroyed with the object: no listener of the tree is left behind
    // Fires the tree's signal after the context is gone; a listener left behind would call into a
    // destroyed object.
    tree.removeChild(tree.stage, root);
    EXPECT_EQ(tree.removedFromStage().listenerCount(), 0u);
}
