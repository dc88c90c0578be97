/*
 * Puts views on and off a TestViewTree and checks which mediators a MediatorMap builds and
 * destroys for them. A mapping pairs a view type with a mediator type; once watch is called,
 * additions and removals in the tree trigger the work, while mediate and unmediate do it by hand.
 * Mediators receive their view through the Injector and record initialize and destroy in g_log.
 * The tests compare that log, so the order of its lines is part of what they check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestViewTree.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"

using namespace platform::mvc;
using testsupport::TestView;
using testsupport::TestViewTree;

namespace {

// Mediators are built out of the tests' reach, so they report here. It is shared by all tests and
// SetUp empties it before each.
std::vector<std::string> g_log;

// Views: a window base class, an interface, and a class that has both.
class WindowView : public TestView {
public:
    // Read by WindowMediator each time it logs, so a rename after the view was added shows up in
    // the destroy line.
    std::string name = "window";
};
// Does not derive from IView, so a view class is tied to it only through multiple inheritance, as
// in PointerWindowView.
class IPointerEffectView {
public:
    virtual ~IPointerEffectView() = default;
    virtual bool laser() const = 0;
};
class PointerWindowView : public WindowView, public IPointerEffectView {
public:
    bool removableByLaser = false;
    bool laser() const override { return removableByLaser; }
};
class OtherView : public TestView {};

// A plain object handed over explicitly.
class RequestHandler : public IView {};

// Asks the injector for the view as type V, which may be a base class or an interface of the
// actual view. tag is called only from initialize and destroy, after inject has run, because a
// subclass may read _view in it.
template <class V>
class RecordingMediator {
public:
    virtual ~RecordingMediator() = default;
    void inject(Injector& in) { in.fill(_view); }
    void initialize() { g_log.push_back(tag() + " init"); }
    void destroy() { g_log.push_back(tag() + " destroy"); }

protected:
    virtual std::string tag() const = 0;
    std::shared_ptr<V> _view;
};

class WindowMediator : public RecordingMediator<WindowView> {
    std::string tag() const override { return "window(" + _view->name + ")"; }
};
class PointerEffectMediator : public RecordingMediator<IPointerEffectView> {
    std::string tag() const override { return "pointer"; }
};
class SecondWindowMediator : public RecordingMediator<WindowView> {
    std::string tag() const override { return "second"; }
};
class LaserMediator : public RecordingMediator<IPointerEffectView> {
    std::string tag() const override { return "laser"; }
};
class HandlerMediator : public RecordingMediator<RequestHandler> {
    std::string tag() const override { return "handler"; }
};

// A guard is injected like a mediator and sees the same view, so it can decide by the view's state
// at the moment it is added.
class IsRemovedByLaser {
public:
    void inject(Injector& in) { in.fill(_view); }
    bool approve() const { return _view->laser(); }

private:
    std::shared_ptr<IPointerEffectView> _view;
};

// Takes its own view off the stage while it starts.
struct TreeHolder {
    // A plain pointer that owns nothing. The wrapper gives the injector a type under which the
    // tree can be mapped.
    TestViewTree* tree = nullptr;
};
class SelfRemovingMediator {
public:
    void inject(Injector& in) { in.fill(_view, _holder); }
    void initialize() {
        g_log.push_back("self init");
        // The removal is reported inside this call, while the map is still starting this mediator,
        // so the request to end it arrives before initialize has returned.
        _holder->tree->removeChild(_holder->tree->stage, _view);
    }
    void destroy() { g_log.push_back("self destroy"); }

private:
    std::shared_ptr<OtherView> _view;
    std::shared_ptr<TreeHolder> _holder;
};

// A base that takes any view and checks the contract it needs itself.
class AnyViewMediator {
public:
    void inject(Injector& in) { in.fill(_view); }
    void initialize() {
        // The view arrives as an IView whatever type was mapped; the cast tells which kind it
        // really is.
        g_log.push_back(dynamic_cast<WindowView*>(_view.get()) ? "a window" : "another view");
    }

private:
    std::shared_ptr<IView> _view;
};

// Needs a service that nobody mapped.
class Missing {};
class NeedyMediator {
public:
    // Throws, as no test maps Missing, which makes the building of this mediator fail.
    void inject(Injector& in) { in.fill(_missing); }

private:
    std::shared_ptr<Missing> _missing;
};

struct MediatorMapFixture : ::testing::Test {
    Injector injector;
    TestViewTree tree;
    // Declared last and so destroyed first, while the injector it refers to and the tree it may be
    // watching still exist.
    MediatorMap mediators{injector};

    void SetUp() override { g_log.clear(); }
    template <class V>
    std::shared_ptr<V> addToStage() {
        auto view = std::make_shared<V>();
        // The tree reports the addition synchronously, so by the time the view is returned its
        // mediators have already logged.
        tree.addChild(tree.stage, view);
        return view;
    }
};

}  // namespace

TEST_F(MediatorMapFixture, ClassBaseClassAndInterfaceMappingsInMappingOrder) {
    mediators.map<WindowView>().toMediator<WindowMediator>();
    mediators.map<IPointerEffectView>().toMediator<PointerEffectMediator>();
    mediators.map<WindowView>().toMediator<SecondWindowMediator>();
    mediators.watch(tree);
    // Matches the first and third mapping, as a WindowView is no IPointerEffectView. The pointer
    // window below matches all three, in the order they were mapped and not grouped by type, and
    // OtherView matches none.
    auto window = addToStage<WindowView>();
    auto pointer = addToStage<PointerWindowView>();
    // Renamed after its mediators started: the init line still says "window" and the destroy line
    // says "pointer window".
    pointer->name = "pointer window";
    addToStage<OtherView>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"window(window) init", "second init", "window(window) init",
                                               "pointer init", "second init"}));
    EXPECT_TRUE(mediators.isMediated(*pointer));
    g_log.clear();
    tree.removeChild(tree.stage, pointer);
    EXPECT_EQ(g_log, (std::vector<std::string>{"window(pointer window) destroy", "pointer destroy",
                                               "second destroy"}));
    EXPECT_FALSE(mediators.isMediated(*pointer));
}

TEST_F(MediatorMapFixture, GuardsDecidePerMapping) {
    mediators.map<IPointerEffectView>().toMediator<PointerEffectMediator>();
    mediators.map<IPointerEffectView>().toMediator<LaserMediator>().withGuards<IsRemovedByLaser>();
    mediators.watch(tree);
    auto plain = std::make_shared<PointerWindowView>();
    auto laser = std::make_shared<PointerWindowView>();
    // Has to be set before the view is added, since the guard is asked during the addition. The
    // plain view keeps false and gets only the mediator without a guard.
    laser->removableByLaser = true;
    tree.addChild(tree.stage, plain);
    EXPECT_EQ(g_log, (std::vector<std::string>{"pointer init"}));
    g_log.clear();
    tree.addChild(tree.stage, laser);
    EXPECT_EQ(g_log, (std::vector<std::string>{"pointer init", "laser init"}));
}

TEST_F(MediatorMapFixture, RemovingAContainerDestroysItsChildrensMediatorsAndAddingAgainBuildsNewOnes) {
    mediators.map<WindowView>().toMediator<WindowMediator>();
    mediators.watch(tree);
    auto panel = std::make_shared<TestView>();
    auto window = std::make_shared<WindowView>();
    tree.addChild(panel, window);  // not on the stage yet
    EXPECT_TRUE(g_log.empty());
    // Only the panel is added here, but the tree reports its whole subtree, so the window inside
    // gets its mediator. Removal works the same way, and the second addition starts a new
    // mediator, hence init, destroy, init.
    tree.addChild(tree.stage, panel);
    tree.removeChild(tree.stage, panel);
    tree.addChild(tree.stage, panel);
    EXPECT_EQ(g_log, (std::vector<std::string>{"window(window) init", "window(window) destroy",
                                               "window(window) init"}));
}

TEST_F(MediatorMapFixture, ViewsAlreadyOnTheStageAreMediatedOnce) {
    auto early = addToStage<WindowView>();
    mediators.map<WindowView>().toMediator<WindowMediator>();
    mediators.watch(tree);
    // watch reacts to later additions only; a view that was there before needs
    // mediateViewsOnStage.
    EXPECT_TRUE(g_log.empty());
    mediators.mediateViewsOnStage();
    // The second sweep finds the window already mediated and leaves it alone.
    mediators.mediateViewsOnStage();
    EXPECT_EQ(g_log, (std::vector<std::string>{"window(window) init"}));
}

TEST_F(MediatorMapFixture, ExplicitMediationOfPlainObjects) {
    mediators.map<RequestHandler>().toMediator<HandlerMediator>();
    auto handler = std::make_shared<RequestHandler>();
    // No tree is involved, so the caller has to end what it starts. Repeating either call changes
    // nothing: one init and one destroy are logged for two of each.
    mediators.mediate(handler);
    mediators.mediate(handler);
    mediators.unmediate(*handler);
    mediators.unmediate(*handler);
    EXPECT_EQ(g_log, (std::vector<std::string>{"handler init", "handler destroy"}));
}

TEST_F(MediatorMapFixture, AViewLeavingWhileItsMediatorStartsKeepsNoMediator) {
    auto holder = std::make_shared<TreeHolder>();
    holder->tree = &tree;
    // SelfRemovingMediator gets the tree through this mapping, so it must exist before a view is
    // added.
    injector.map<TreeHolder>().toValue(holder);
    mediators.map<OtherView>().toMediator<SelfRemovingMediator>();
    mediators.watch(tree);
    auto view = addToStage<OtherView>();
    // The view leaves during initialize, yet destroy still follows, and no mediator remains for a
    // view that is no longer on stage.
    EXPECT_EQ(g_log, (std::vector<std::string>{"self init", "self destroy"}));
    EXPECT_FALSE(mediators.isMediated(*view));
}

TEST_F(MediatorMapFixture, ReleaseDestroysEveryMediatorAndStopsWatching) {
    mediators.map<WindowView>().toMediator<WindowMediator>();
    mediators.watch(tree);
    addToStage<WindowView>();
    // Ends the mediator of the first window although that window stays on stage. The window added
    // afterwards gets none, so the log holds a single init.
    mediators.release();
    addToStage<WindowView>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"window(window) init", "window(window) destroy"}));
}

TEST_F(MediatorMapFixture, StrictModeRefusesTheSamePairTwice) {
    injector.setStrict(true);
    mediators.map<WindowView>().toMediator<WindowMediator>();
    EXPECT_THROW(mediators.map<WindowView>().toMediator<WindowMediator>(), platform::core::Error);
}

TEST_F(MediatorMapFixture, AMediatorMayTakeItsViewAsTheFrameworksViewType) {
    mediators.map<WindowView>().toMediator<AnyViewMediator>();
    mediators.map<OtherView>().toMediator<AnyViewMediator>();
    mediators.watch(tree);
    // Matches the WindowView mapping through its base class, and the mediator still asks for the
    // view as IView.
    addToStage<PointerWindowView>();
    addToStage<OtherView>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a window", "another view"}));
}

// A mediator that cannot be built still fails the addition, and leaves a log line naming
// the mediator and the view, for callers that catch the failure far from here.
TEST_F(MediatorMapFixture, AMediatorThatCannotBeBuiltIsLoggedByName) {
    mediators.map<OtherView>().toMediator<NeedyMediator>();
    mediators.watch(tree);
    std::vector<std::string> lines;
    // The sink holds a reference to lines, so it has to be replaced before that vector goes out of
    // scope.
    platform::core::Log::setSink([&](platform::core::LogLevel level, const std::string& line) {
        if (level == platform::core::LogLevel::Error) lines.push_back(line);
    });
    EXPECT_ANY_THROW(addToStage<OtherView>());
    // Comes before the ASSERT, which would leave the test on failure with the sink still pointing
    // at a local.
    platform::core::Log::setSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("the NeedyMediator of a OtherView could not be built"), std::string::npos)
        << lines[0];
}
