/*
 * Tests the life cycle the actor extension adds to services built by the injector: a service is
 * registered when it is created and removed when its mapping or the context ends. The test
 * services write to one shared log, so the expected lists show both the calls and their order.
 * Services depend on one another through inject(), which makes that order follow the dependencies.
 * Actors registered by hand are covered last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/utils/extensions/ApplicationMVCSBundle.h"
#include "game/utils/extensions/actor/ActorExtension.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/utils/extensions/actor/IActor.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Error.h"
#include "platform/mvc/Context.h"

using platform::core::Error;
using platform::mvc::Context;
using platform::mvc::Injector;

namespace {

// Shared by all the services here, so the fixture clears it before each test.
std::vector<std::string> g_log;

class NamedService : public game::IService {
public:
    void register_() override { g_log.push_back(tag() + " register"); }
    void remove() override { g_log.push_back(tag() + " remove"); }

protected:
    virtual std::string tag() const = 0;
};

class CurrentScreen : public NamedService {
    std::string tag() const override { return "screen"; }
};
class WindowsList : public NamedService {
public:
    std::shared_ptr<CurrentScreen> screen;
    // Filling the field makes the injector build CurrentScreen if it does not exist yet, so the
    // screen registers before the list that needs it.
    void inject(Injector& in) { in.fill(screen); }

private:
    std::string tag() const override { return "windows"; }
};
class Starter : public NamedService {
public:
    std::shared_ptr<WindowsList> windows;
    void inject(Injector& in) { in.fill(windows); }

private:
    std::string tag() const override { return "starter"; }
};

// An interface mapped to its implementation, as the environment is.
class Environment {
public:
    virtual ~Environment() = default;
};
// Only the implementation is a service; the Environment interface it is mapped under knows nothing
// of register_() or remove().
class EnvironmentAndroid : public Environment, public NamedService {
    std::string tag() const override { return "environment"; }
};

class Score : public NamedService {
    std::string tag() const override { return "score"; }
};

class BrokenService : public NamedService {
public:
    // Throws before anything is logged, so an empty log later shows that remove() was not called
    // either.
    void register_() override { throw Error("no server address"); }

private:
    std::string tag() const override { return "broken"; }
};

class RoomController : public game::IActor {
public:
    std::shared_ptr<CurrentScreen> screen;
    void inject(Injector& in) { in.fill(screen); }
    void register_() override {
        // Records whether inject() had already run by the time of registration.
        g_log.push_back(screen ? "actor register, injected" : "actor register, empty");
    }
    void remove() override { g_log.push_back("actor remove"); }
};

struct ActorFixture : ::testing::Test {
    Context context;
    // A reference into context, so context has to be declared before it.
    Injector& in = context.injector();
    void SetUp() override {
        g_log.clear();
        // The bundle is installed before the context is initialized, and the tests add their
        // mappings only after both.
        context.install<game::ApplicationMVCSBundle>();
        context.initialize();
    }
};

}  // namespace

TEST_F(ActorFixture, ServicesRegisterWhenBuiltAndAreRemovedOnceWithTheirMapping) {
    // A plain singleton is built on first request, so these two mappings log nothing yet.
    in.map<CurrentScreen>().asSingleton();
    in.map<WindowsList>().asSingleton();
    // Building the eager Starter asks for WindowsList, which asks for CurrentScreen; each
    // registers once its own dependency is ready, hence screen, windows, starter.
    in.map<Starter>().asEagerSingleton();
    EXPECT_EQ(g_log, (std::vector<std::string>{"screen register", "windows register", "starter register"}));
    g_log.clear();
    in.unmap<WindowsList>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"windows remove"}));
    g_log.clear();
    context.destroy();  // the rest, most recent first; the removed one not again
    EXPECT_EQ(g_log, (std::vector<std::string>{"starter remove", "screen remove"}));
}

TEST_F(ActorFixture, AServiceMappedUnderAnotherTypeIsNotRemovedByThatMappingButByTheContextsEnd) {
    in.map<Environment>().toSingleton<EnvironmentAndroid>();
    in.getInstance<Environment>();
    // The mapping is for Environment while the service is an EnvironmentAndroid, so unmapping logs
    // no removal and the service stays remembered until the context ends.
    in.unmap<Environment>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"environment register"}));
    in.map<CurrentScreen>().asEagerSingleton();
    g_log.clear();
    context.destroy();
    // A second destroy must add nothing to the log.
    context.destroy();
    EXPECT_EQ(g_log, (std::vector<std::string>{"screen remove", "environment remove"}))
        << "the one left over goes after the injector's own, once";
}

TEST_F(ActorFixture, RegisterServiceMapsRegistersAndIsRemovedWithTheMapping) {
    auto score = std::make_shared<Score>();
    // One call both maps the given object, so that getInstance returns this same one, and
    // registers it.
    in.getInstance<game::ActorInjector>()->registerService<Score>(score);
    EXPECT_EQ(in.getInstance<Score>(), score);
    in.unmap<Score>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"score register", "score remove"}));
}

TEST_F(ActorFixture, OnlyTheLastServiceOfAClassIsRemembered) {
    // toType builds a new object for each request, so two requests register two services of the
    // same class.
    in.map<Score>().toType<Score>();
    const auto first = in.getInstance<Score>();
    const auto second = in.getInstance<Score>();
    // Two were registered but one removal is logged: the second took the place of the first.
    in.unmap<Score>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"score register", "score register", "score remove"}));
}

TEST_F(ActorFixture, AFailingRegistrationFailsTheRequestAndIsNotRemembered) {
    in.map<BrokenService>().asSingleton();
    EXPECT_THROW(in.getInstance<BrokenService>(), Error);
    // The service never finished registering, so dropping its mapping must not call remove().
    in.unmap<BrokenService>();
    EXPECT_TRUE(g_log.empty());
}

TEST_F(ActorFixture, StrictModeRefusesASecondMapping) {
    in.map<CurrentScreen>().asSingleton();
    EXPECT_THROW(in.map<CurrentScreen>().asSingleton(), Error);
}

TEST_F(ActorFixture, RegisterActorInjectsThenRegisters) {
    in.map<CurrentScreen>().asSingleton();
    // Made by hand and not by the injector, so its screen is still empty until registerActor fills
    // it.
    auto actor = std::make_shared<RoomController>();
    const auto actors = in.getInstance<game::ActorInjector>();
    actors->registerActor(actor);
    EXPECT_EQ(&actors->injector(), &in);
    // Only the last entry is checked, because injecting the actor builds the screen first and logs
    // its registration.
    EXPECT_EQ(g_log.back(), "actor register, injected");
    actor->remove();
}
