/*
 * Drives stat controllers with modifiers parsed from JSON records and checks both the value they
 * hold and the values they announce. The first tests build a controller directly on a base of 10,
 * add modifiers under source keys and compare the result with a number worked out by hand. The
 * later fixture puts stat records into a project's data and obtains its controllers through an
 * injected StatList. The arithmetic behind the expectations is that a value is the base plus the
 * change made by each source's chain of modifiers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../profile/ProfileFixture.h"
#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/stat/StatAssetList.h"
#include "game/asset/common/stat/StatModifiersList.h"
#include "game/model/stat/Stat.h"
#include "game/model/stat/StatController.h"
#include "game/model/stat/StatFunc.h"
#include "game/model/stat/StatList.h"
#include "game/model/stat/StatModifier.h"

using namespace game;
using recordtest::json;
using recordtest::scope;

namespace {

// The returned pointer keeps the asset alive once the local list is gone. std::to_string writes
// six decimals, so a finer value would be rounded before it is parsed.
std::shared_ptr<StatAsset> baseOf(double value) {
    const StatAssetList list(
        scope(), json(R"({"stat": [{"name": "overTime", "value": )" + std::to_string(value) + "}]}"));
    return list.getAssetByType(Stat::OVER_TIME);
}

// The modifiers of a power-up definition's "statModf" list, as JSON objects.
std::vector<std::shared_ptr<StatModifier>> modifiers(const std::string& records) {
    const auto list =
        std::make_shared<StatModifiersList>(scope(), json(R"({"statModf": [)" + records + "]}"));
    std::vector<std::shared_ptr<StatModifier>> made;
    for (size_t i = 0; i < list->size(); ++i)
        made.push_back(std::make_shared<StatModifier>(list->getStatModifierAssetAt(i)));
    return made;
}

// Type "base" moves the base that later steps see, while the default "current" changes the running
// value. A call makes a new object and removal goes by identity, so a test that wants to remove a
// modifier must keep the pointer it added.
std::shared_ptr<StatModifier> modifier(const std::string& function, double value,
                                       const std::string& type = "current") {
    return modifiers(R"({"statID": "overTime", "statType": ")" + function + R"(", "statValue": )" +
                     std::to_string(value) + R"(, "modifierType": ")" + type + R"("})")
        .front();
}

// A controller on a base of 10 and the values it announced.
struct Announced {
    std::shared_ptr<StatController> stat = std::make_shared<StatController>(baseOf(10));
    std::vector<double> values;
    // Declared last so that it is destroyed first: the callback is disconnected before values and
    // stat go. The callback holds this, so an instance must stay where it was built. It subscribes
    // after the controller is constructed, so the starting 10 is not recorded.
    platform::mvc::ScopedConnection listening =
        stat->propertyChangedSignal().add([this](INotifyPropertyChanged* sender, const std::string& property,
                                                 const platform::core::Value& value) {
            EXPECT_EQ(sender, stat.get());
            EXPECT_EQ(property, "value");
            values.push_back(value.toNumber());
        });
};

// Their addresses serve as two distinct source keys; the integers themselves are never read.
int source1;
int source2;

}  // namespace

TEST(StatController, OneModifierOnABaseOfTenGivesItsFunctionsResult) {
    struct Case {
        std::string function;
        double value;
        double expected;
    };
    // With a single modifier the running value still equals the base, so addRel and addRelBase
    // both give 10 + 50% of 10 = 15. The function none yields 0 instead of leaving the 10 in
    // place.
    const std::vector<Case> cases = {
        {"add", 5, 15},      {"set", 3, 3},     {"none", 0, 0},         {"sub", 4, 6},
        {"multiply", 2, 20}, {"div", 4, 2.5},   {"addRelBase", 50, 15}, {"subRelBase", 50, 5},
        {"addRel", 50, 15},  {"subRel", 20, 8},
    };
    for (const Case& c : cases) {
        Announced stat;
        stat.stat->addModifier(&source1, modifier(c.function, c.value));
        EXPECT_EQ(stat.values, std::vector<double>{c.expected}) << c.function;
        EXPECT_DOUBLE_EQ(stat.stat->value(), c.expected) << c.function;
        EXPECT_DOUBLE_EQ(stat.stat->baseValue(), 10) << c.function;
    }
    Announced divided;
    divided.stat->addModifier(&source1, modifier("div", 0));
    EXPECT_TRUE(std::isinf(divided.stat->value())) << "a division by 0 is the real division's";
}

// The chain applies by priority, not by arrival: the relative-to-base step first.
TEST(StatController, AChainRunsByPriorityAndABaseModifierMovesTheBaseOfWhatFollows) {
    Announced chain;
    chain.stat->addModifier(&source1, modifier("addRel", 50));
    chain.stat->addModifier(&source1, modifier("addRelBase", 50));
    // The first add announces 15. After the second, the base step gives 10 + 5 = 15 and addRel
    // then adds half of that running 15, which makes 22.5. In order of arrival the result would be
    // 15 + 5 = 20.
    EXPECT_EQ(chain.values, (std::vector<double>{15, 22.5}));

    Announced based;
    based.stat->addModifier(&source1, modifier("addRelBase", 100, "base"));
    based.stat->addModifier(&source1, modifier("addRelBase", 50));
    // The base goes from 10 to 20, then 50% of 20 is added. Measured against the old base of 10
    // the result would be 25.
    EXPECT_DOUBLE_EQ(based.stat->value(), 30) << "the second step sees the base of 20";
}

// The total is the base plus what each source's chain changed.
TEST(StatController, SourcesAddWhatTheirChainsChangedToTheBase) {
    Announced stat;
    const auto five = modifier("add", 5);
    const auto half = modifier("addRelBase", 50);
    stat.stat->addModifier(&source1, five);
    stat.stat->addModifier(&source2, half);
    stat.stat->addModifier(&source2, modifier("addRel", 50));
    // Both chains start from 10. The first source changes it by 5; the second goes 10, 15, 22.5
    // and so changes it by 12.5, for a total of 27.5.
    EXPECT_DOUBLE_EQ(stat.stat->value(), 10 + 5 + 12.5);

    stat.stat->removeModifier(&source1, five);
    EXPECT_DOUBLE_EQ(stat.stat->value(), 22.5);
    stat.stat->deleteSource(&source2);
    EXPECT_DOUBLE_EQ(stat.stat->value(), 10) << "with no modifier left the stat is its base";
    EXPECT_EQ(stat.values.back(), 10);
}

TEST(StatController, OnlyARealChangeOfTheModifiersRecomputes) {
    Announced stat;
    const auto five = modifier("add", 5);
    stat.stat->addModifier(&source1, five);
    stat.stat->addModifier(&source1, five);
    EXPECT_EQ(stat.values, std::vector<double>{15}) << "the same modifier twice counts once";
    // An equal but newly made modifier is not the one the source holds, so nothing is removed.
    stat.stat->removeModifier(&source1, modifier("add", 5));
    stat.stat->removeModifier(&source2, five);
    stat.stat->deleteSource(&source2);
    EXPECT_EQ(stat.values, std::vector<double>{15}) << "what the source does not hold changes nothing";

    stat.stat->addModifier(&source2, five);
    EXPECT_DOUBLE_EQ(stat.stat->value(), 20) << "one modifier may serve two sources";
    stat.stat->removeAll();
    EXPECT_EQ(stat.values, (std::vector<double>{15, 20, 10}));
    // Nothing is left to drop, so the second call announces nothing and the count stays at 3.
    stat.stat->removeAll();
    EXPECT_EQ(stat.values.size(), 3u);
}

TEST(StatController, ModifiersExposeTheirDefinitionAndBadOnesFailClearly) {
    const auto made = modifier("multiply", 2, "base");
    EXPECT_EQ(&made->stat(), &Stat::OVER_TIME);
    EXPECT_EQ(&made->statFunc(), &StatFunc::MUL);
    EXPECT_EQ(&made->modifierType(), &ModifierType::BASE);
    EXPECT_DOUBLE_EQ(made->value(), 2);
    // The first argument is the base and the second the running value: multiply gives 7 * 2 = 14
    // and does not use the 10.
    EXPECT_DOUBLE_EQ(made->apply(10, 7), 14);
    EXPECT_EQ(&StatFunc::parse("addRelBase"), &StatFunc::ADD_REL_BASE);
    EXPECT_EQ(recordtest::failureOf([] { StatFunc::parse("addrel"); }),
              "Value addrel not exists in StatFunc");
    EXPECT_THROW(StatModifier(nullptr), platform::core::Error);
    EXPECT_THROW(StatController(nullptr), platform::core::Error);
}

namespace {

struct StatListTest : profiletest::ProfileFixture {
    void SetUp() override {
        // A zero-length replace inserts the stat records in front of the item list. It comes
        // before the base SetUp so that the setup works on the extended text. If the marker were
        // absent, find would return npos and replace would throw std::out_of_range.
        project.replace(
            project.find("\"item\": ["), 0,
            R"("stat": [{"name": "overTime", "value": 30}, {"name": "bombCount", "value": 3}], )");
        ProfileFixture::SetUp();
        start();
        in.map<StatList>().asSingleton();
    }
};

}  // namespace

TEST_F(StatListTest, EachStatDefinitionOfTheCommonDataHasOneControllerForTheRun) {
    const auto stats = in.getInstance<StatList>();
    const auto overTime = stats->getStat(Stat::OVER_TIME);
    EXPECT_DOUBLE_EQ(overTime->value(), 30);
    EXPECT_EQ(stats->getStat(stats->statAssetsList()->getAssetByType(Stat::OVER_TIME)), overTime);
    EXPECT_NE(stats->getStat(Stat::BOMB_COUNT), overTime);

    overTime->addModifier(&source1, modifier("add", 15, "base"));
    EXPECT_DOUBLE_EQ(stats->getStat(Stat::OVER_TIME)->value(), 45)
        << "the controller is kept with its modifiers";
    // COMBO_MAX is not among the records inserted in SetUp, and the error names the stat by its
    // text form.
    EXPECT_EQ(recordtest::failureOf([&] { stats->getStat(Stat::COMBO_MAX); }),
              "StatList: no stat definition comboMax");
    EXPECT_THROW(stats->getStat(std::shared_ptr<StatAsset>()), platform::core::Error);
}
