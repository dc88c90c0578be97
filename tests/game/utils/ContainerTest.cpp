/*
 * Follows a Container from initContainer() to destoryContainer() with two components that write to
 * a shared journal. Components are built in list order and mapped as singletons in the container's
 * injector; the end destroys them and removes the mappings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/utils/components/Container.h"
#include "platform/mvc/Injector.h"

using platform::mvc::Injector;

namespace {

// Outlives the components, so the order can be read after their end; the test has to clear it
// first.
std::vector<std::string> journal;

class Level : public game::Component {
public:
    Level() { journal.push_back("build level"); }
    void destroyComponent() override { journal.push_back("destroy level"); }
};

// Built second, but takes the first component through the injector.
class Energy : public game::Component {
public:
    Energy() { journal.push_back("build energy"); }
    void inject(Injector& in) { in.fill(_level); }
    void destroyComponent() override { journal.push_back("destroy energy"); }
    std::shared_ptr<Level> _level;
};

class Profile : public game::Container {
public:
    explicit Profile(Injector& in) : _in(in) {}

protected:
    void receiveComponentsList(std::vector<game::ComponentInfo>& list) override {
        // This order decides the build order, and Energy needs Level.
        list.push_back(game::ComponentInfo::of<Level>());
        list.push_back(game::ComponentInfo::of<Energy>());
    }
    Injector& containerInjector() override { return _in; }

private:
    // Not owned: the injector must outlive the container.
    Injector& _in;
};

}  // namespace

TEST(Container, ComponentsAreSingletonsOfItsInjectorUntilDestroyed) {
    journal.clear();
    Injector in;
    Profile profile(in);
    profile.initContainer();
    EXPECT_EQ(journal, (std::vector<std::string>{"build level", "build energy"}));
    ASSERT_EQ(profile.components().size(), 2u);
    EXPECT_EQ(in.getInstance<Level>(), profile.components()[0]);
    EXPECT_EQ(in.getInstance<Energy>()->_level, in.getInstance<Level>());

    profile.destoryContainer();
    EXPECT_FALSE(in.hasMapping<Level>());
    EXPECT_FALSE(in.hasMapping<Energy>());
    // Destruction follows build order, not its reverse, so Level is destroyed while Energy still
    // holds it.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"build level", "build energy", "destroy level", "destroy energy"}));
    EXPECT_TRUE(profile.components().empty());
}
