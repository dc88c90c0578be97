/*
 * Drives an Injector through its life: mappings are declared with map, resolved by getInstance,
 * getOrCreate, injectInto or instantiateWith, and ended by unmap or teardown. The small types
 * above the tests take part through inject, which hands their members to fill, and Energy also has
 * hooks that run after injection and before destruction. Those hooks report through note into the
 * vector g_log points at, so tests can check the order and number of calls. Each test runs on a
 * new fixture with its own Injector, while g_log and Energy::built are static state that SetUp
 * sets again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/mvc/Injector.h"

using namespace platform::mvc;
using platform::core::Error;
using ::testing::HasSubstr;

namespace {

// Points at the running fixture's log between SetUp and TearDown and is null otherwise, in which
// case note drops the line.
std::vector<std::string>* g_log = nullptr;
void note(const std::string& line) {
    if (g_log) g_log->push_back(line);
}

struct Clock {
    int ticks = 0;
};

struct Energy {
    // Counts constructions over all instances, which is how the tests tell a lazy mapping from an
    // eager one and a cached object from a rebuilt one.
    static inline int built = 0;
    Energy() { ++built; }
    std::shared_ptr<Clock> clock;
    void inject(Injector& in) { in.fill(clock); }
    // The text depends on whether clock is filled, so the log shows that injection came before
    // this hook.
    void postConstruct() { note(clock ? "energy ready with clock" : "energy ready without clock"); }
    void preDestroy() { note("energy destroyed"); }
};

class Assets : public Injectable {
public:
    virtual std::string kind() const = 0;
};
class AssetsImpl : public Assets {
public:
    std::string kind() const override { return "impl"; }
};

struct TaskFactory {
    virtual ~TaskFactory() = default;
    virtual std::string name() const = 0;
};
struct WebTaskFactory : TaskFactory {
    std::string name() const override { return "web"; }
};
struct InternalTaskFactory : TaskFactory {
    std::string name() const override { return "internal"; }
};

// Returns a new Clock on each apply and keeps nothing, so equal results from two lookups could
// only come from caching in the injector.
struct CountingProvider : Provider<Clock> {
    int applied = 0;
    int destroyed = 0;
    std::shared_ptr<Clock> apply(Injector&) override {
        ++applied;
        return std::make_shared<Clock>();
    }
    void destroy() override { ++destroyed; }
};

// A -> B -> A
struct CycleB;
struct CycleA {
    std::shared_ptr<CycleB> b;
    void inject(Injector& in);
};
struct CycleB {
    std::shared_ptr<CycleA> a;
    void inject(Injector& in) { in.fill(a); }
};
// Defined outside the class because CycleB is only declared at that point; here fill sees the
// complete type.
void CycleA::inject(Injector& in) {
    in.fill(b);
}

struct InjectorFixture : ::testing::Test {
    Injector in;
    std::vector<std::string> log;
    void SetUp() override {
        g_log = &log;
        Energy::built = 0;
    }
    // Members are destroyed in reverse order, log before in. Clearing the pointer here keeps a
    // hook that runs as late as the injector's destruction from writing into a vector that is
    // already gone.
    void TearDown() override { g_log = nullptr; }
};

}  // namespace

TEST_F(InjectorFixture, EveryKindOfMapping) {
    auto clock = std::make_shared<Clock>();
    in.map<Clock>().toValue(clock);
    in.map<Energy>().asSingleton();
    EXPECT_EQ(Energy::built, 0);  // lazy
    const auto energy = in.getInstance<Energy>();
    // The second lookup gives the same pointer, which is why built is still 1 below.
    EXPECT_EQ(energy, in.getInstance<Energy>());
    EXPECT_EQ(energy->clock, clock);
    EXPECT_EQ(Energy::built, 1);

    in.map<Assets>().toSingleton<AssetsImpl>();
    EXPECT_EQ(in.getInstance<Assets>()->kind(), "impl");
    EXPECT_EQ(in.getInstance<Assets>(), in.getInstance<Assets>());

    in.map<TaskFactory>("task_factory_web").toType<WebTaskFactory>();
    in.map<TaskFactory>("task_factory_internal").toType<InternalTaskFactory>();
    // The name is part of a mapping's key: two named TaskFactory mappings do not answer for the
    // unnamed one.
    EXPECT_FALSE(in.hasMapping<TaskFactory>());
    EXPECT_TRUE(in.hasMapping<TaskFactory>("task_factory_web"));
    EXPECT_EQ(in.getInstance<TaskFactory>("task_factory_web")->name(), "web");
    EXPECT_EQ(in.getInstance<TaskFactory>("task_factory_internal")->name(), "internal");
    // toType builds an object per request, unlike the singleton mappings above, so two lookups
    // differ.
    EXPECT_NE(in.getInstance<TaskFactory>("task_factory_web"),
              in.getInstance<TaskFactory>("task_factory_web"));

    auto provider = std::make_shared<CountingProvider>();
    in.map<Clock>("provided").toProvider(provider);
    // Each of the two lookups runs apply once, hence applied is 2. Removing the mapping then tells
    // the provider through destroy, once.
    EXPECT_NE(in.getInstance<Clock>("provided"), in.getInstance<Clock>("provided"));
    EXPECT_EQ(provider->applied, 2);
    in.unmap<Clock>("provided");
    EXPECT_EQ(provider->destroyed, 1);
}

TEST_F(InjectorFixture, EagerSingletonIsBuiltByTheMappingCall) {
    in.map<Clock>().asSingleton();
    // The Clock mapping has to come first: Energy is built and injected inside this call, and its
    // inject already asks for a Clock.
    in.map<Energy>().asEagerSingleton();
    EXPECT_EQ(Energy::built, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"energy ready with clock"}));
    in.getInstance<Energy>();
    EXPECT_EQ(Energy::built, 1);
}

TEST_F(InjectorFixture, ValueByReferenceIsNotOwned) {
    Clock clock;
    in.map<Clock>().toValue(clock);
    // The mapping hands out the address of the stack object itself, not a copy of it.
    EXPECT_EQ(in.getInstance<Clock>().get(), &clock);
    in.teardown();  // must not free the object
    EXPECT_EQ(clock.ticks, 0);
}

TEST_F(InjectorFixture, GetOrCreateBuildsUnmappedClassesAnew) {
    in.map<Clock>().asSingleton();
    // Energy has no mapping, so each call builds another one, but its members still come from
    // mappings: a and b share the one singleton Clock.
    const auto a = in.getOrCreate<Energy>();
    const auto b = in.getOrCreate<Energy>();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->clock, b->clock);
    // Once a mapping exists, getOrCreate uses it and builds nothing.
    in.map<Energy>().toValue(a);
    EXPECT_EQ(in.getOrCreate<Energy>(), a);
}

TEST_F(InjectorFixture, MissingMappingNamesTheTypeAndTheObjectBeingInjected) {
    try {
        // Energy can be built without a mapping, but the Clock its inject asks for cannot be
        // filled. The message therefore has to name both the missing type and the object that
        // needed it.
        in.getOrCreate<Energy>();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_THAT(e.message(), HasSubstr("missing a mapping for "));
        EXPECT_THAT(e.message(), HasSubstr("Clock"));
        EXPECT_THAT(e.message(), HasSubstr("while injecting into "));
        EXPECT_THAT(e.message(), HasSubstr("Energy"));
    }
    // Unlike getOrCreate, getInstance does not build an unmapped class, and unmapping something
    // that was not mapped is an error too.
    EXPECT_THROW(in.getInstance<Clock>("named"), Error);
    EXPECT_THROW(in.unmap<Clock>(), Error);
}

TEST_F(InjectorFixture, EventsAfterEachPassAndAfterEachRemoval) {
    std::vector<std::string> events;
    in.postInjection().add([&](const InjectionEvent& e) {
        events.push_back("injected " + shortTypeName(e.type) + (e.injectable ? " (injectable)" : "") +
                         (e.owner ? " shared" : " by reference"));
    });
    in.mappingRemoved().add([&](const MappingEvent& e) { events.push_back("removed " + e.name); });
    in.map<Clock>("c").toValue(std::make_shared<Clock>());
    in.map<Assets>().toSingleton<AssetsImpl>();
    in.getInstance<Assets>();
    AssetsImpl byReference;
    // Injecting by reference leaves the event's owner empty, as the injector has no shared pointer
    // to pass on; this gives the "by reference" ending.
    in.injectInto(byReference);
    // A plain (non-const) shared pointer is injected as the shared object, not into the pointer.
    auto shared = std::make_shared<AssetsImpl>();
    in.injectInto(shared);
    in.unmap<Clock>("c");
    // Three passes are reported: building the singleton, the reference and the shared pointer.
    // Mapping the Clock value adds no "injected" line; only its removal shows up.
    EXPECT_EQ(events, (std::vector<std::string>{"injected AssetsImpl (injectable) shared",
                                                "injected AssetsImpl (injectable) by reference",
                                                "injected AssetsImpl (injectable) shared", "removed c"}));
}

TEST_F(InjectorFixture, StrictModeRefusesASecondMapping) {
    in.setStrict(true);
    in.map<Clock>().asSingleton();
    // Strict mode compares type and name together, so a second unnamed Clock is refused while
    // "other" is accepted. After unmap the unnamed key is free again.
    EXPECT_THROW(in.map<Clock>().toValue(std::make_shared<Clock>()), Error);
    EXPECT_NO_THROW(in.map<Clock>("other").asSingleton());
    in.unmap<Clock>();
    EXPECT_NO_THROW(in.map<Clock>().asSingleton());
}

TEST_F(InjectorFixture, OutsideStrictModeARemappingReplacesTheOldOne) {
    std::vector<std::string> removed;
    in.mappingRemoved().add([&](const MappingEvent&) { removed.push_back("removed"); });
    in.map<Clock>().asSingleton();
    auto clock = std::make_shared<Clock>();
    in.map<Clock>().toValue(clock);
    EXPECT_EQ(in.getInstance<Clock>(), clock);
    // Replacing a mapping counts as a removal of the old one, so listeners hear of it once.
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(InjectorFixture, SingletonIsDestroyedOnceWhenUnmapped) {
    in.map<Clock>().asSingleton();
    in.map<Energy>().asSingleton();
    const auto energy = in.getInstance<Energy>();
    // This already runs preDestroy on the instance. The unmap that follows must notice that and
    // not run it again, which the count of 1 checks.
    in.destroyInstance(energy);  // the restart handler's way
    in.unmap<Energy>();
    EXPECT_EQ(std::count(log.begin(), log.end(), "energy destroyed"), 1);
    EXPECT_FALSE(in.hasMapping<Energy>());
    in.map<Energy>().asSingleton();
    // The local pointer keeps the old object alive, so a new one cannot land on the same address
    // and the comparison is reliable.
    EXPECT_NE(in.getInstance<Energy>(), energy);  // a new mapping builds a new instance
}

TEST_F(InjectorFixture, CircularSingletonsFailClearly) {
    in.map<CycleA>().asSingleton();
    in.map<CycleB>().asSingleton();
    try {
        // Building CycleA asks for CycleB, whose inject asks for the CycleA that is still under
        // construction. Neither singleton can be finished, so the lookup has to end in an error
        // instead of recursing.
        in.getInstance<CycleA>();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_THAT(e.message(), HasSubstr("circular dependency"));
    }
}

TEST_F(InjectorFixture, FailedCreationIsNotKeptAndIsTriedAgain) {
    bool fail = true;
    in.map<Clock>().asSingleton();
    // Throws after Energy has been constructed and injected but before the lookup returns. The
    // half-finished singleton must not be stored: the second lookup constructs another, which
    // makes built 2.
    in.postInjection().add([&](const InjectionEvent& e) {
        if (fail && e.type == typeid(Energy)) throw Error("register failed");
    });
    in.map<Energy>().asSingleton();
    EXPECT_THROW(in.getInstance<Energy>(), Error);
    fail = false;
    EXPECT_NE(in.getInstance<Energy>(), nullptr);
    EXPECT_EQ(Energy::built, 2);
}

TEST_F(InjectorFixture, ScopedValuesAreSeenByTheirPassOnly) {
    struct Holder {
        std::shared_ptr<Clock> clock;
        void inject(Injector& in) { in.fill(clock); }
    };
    struct Outer {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<Holder> holder;
        void inject(Injector& in) { in.fill(clock, holder); }
    };
    auto mapped = std::make_shared<Clock>();
    auto scopedClock = std::make_shared<Clock>();
    in.map<Clock>().toValue(mapped);
    in.map<Holder>().asSingleton();
    // Offers scopedClock in place of the mapped Clock for a single instantiateWith call.
    const ScopedValues scoped{ScopedValue{typeid(Clock), scopedClock}};
    const auto outer = in.instantiateWith<Outer>(&scoped);
    EXPECT_EQ(outer->clock, scopedClock);
    // Holder is a singleton and outlives the pass. Had it taken the scoped clock, a value meant
    // for one object would have reached every later user of Holder.
    EXPECT_EQ(outer->holder->clock, mapped);  // built inside the pass, but not part of it
    EXPECT_EQ(in.getInstance<Clock>(), mapped);
}

TEST_F(InjectorFixture, TeardownRemovesEveryMappingMostRecentFirst) {
    std::vector<std::string> removed;
    in.mappingRemoved().add([&](const MappingEvent& e) {
        removed.push_back(e.name);
        // A removal listener that removes another mapping itself.
        if (e.name == "c" && in.hasMapping<Clock>("a")) in.unmap<Clock>("a");
    });
    in.map<Clock>("a").asSingleton();
    in.map<Clock>("b").asSingleton();
    in.map<Clock>("c").asSingleton();
    in.map<Clock>("d").asSingleton();
    in.map<Energy>().toType<Energy>();
    in.getInstance<Clock>("c");
    in.teardown();
    // The unnamed Energy mapping was made last and goes first, then d, then c. The listener for c
    // removes a on the spot, so a is reported before b and must not be removed a second time when
    // its own turn comes. Only c was ever instantiated, yet all are reported.
    EXPECT_EQ(removed, (std::vector<std::string>{"", "d", "c", "a", "b"}));
    EXPECT_FALSE(in.hasMapping<Clock>("b"));
}

TEST_F(InjectorFixture, TeardownGoesOnPastAFailingRemoval) {
    in.mappingRemoved().add([&](const MappingEvent& e) {
        // b was mapped last and is removed first, so this error arrives while a is still mapped.
        // Teardown has to finish with a before passing the error on, and b counts as removed
        // although its listener threw.
        if (e.name == "b") throw Error("remove failed");
    });
    in.map<Clock>("a").asSingleton();
    in.map<Clock>("b").asSingleton();
    EXPECT_THROW(in.teardown(), Error);
    EXPECT_FALSE(in.hasMapping<Clock>("a"));
    EXPECT_FALSE(in.hasMapping<Clock>("b"));
}
