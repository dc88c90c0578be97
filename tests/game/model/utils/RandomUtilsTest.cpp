/*
 * Checks drop rolls by statistics: each test writes a small drop list as JSON, rolls it many times
 * and compares how often an id comes with the probability worked out by hand. An entry can be
 * drawn on its own chance, by the one weighted pick that the weighted entries share, or by both.
 * The fixture seeds its generator with a fixed number, so a test sees the same rolls on each run.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/asset/common/AssetEnvironment.h"
#include "game/model/utils/RandomUtils.h"

using namespace game;
using platform::core::Value;

namespace {

// At this many rolls a share near one half has a standard deviation of about 0.0016, so the
// tolerance of 0.01 used below is some six deviations wide.
constexpr int ROLLS = 100000;

std::shared_ptr<DropAssetList> dropList(const std::string& entries) {
    return std::make_shared<DropAssetList>(std::make_shared<AssetEnvironment>("common", nullptr),
                                           Value::fromJson(R"({"dropItem": )" + entries + "}"));
}

// How often each id was picked over ROLLS rolls of the list, as a share of the rolls.
std::map<std::string, double> shares(const RandomUtils& roller, const DropAssetList& list,
                                     double buffPower = 0) {
    std::map<std::string, int> counted;
    for (int i = 0; i < ROLLS; ++i)
        for (const auto& entry : roller.getDrop(list, buffPower)) ++counted[*entry->id()];
    // Divides by the rolls and not by the picks, so the shares can add up to more than 1 when a
    // roll gives several entries. An id that never came has no key here, and at() throws for it.
    std::map<std::string, double> picked;
    for (const auto& [id, count] : counted) picked[id] = count / double(ROLLS);
    return picked;
}

struct RandomUtilsTest : ::testing::Test {
    // Must stay above roller, which is built from it: members are initialised in the order they
    // are declared.
    platform::core::Random random{12345};
    RandomUtils roller{random};
};

}  // namespace

TEST_F(RandomUtilsTest, WeightsCountInHundredthsAndTheirOrderDoesNotMatter) {
    for (const char* entries : {R"([{"name": "a", "weight": 0.5}, {"name": "b", "weight": 1.5}])",
                                R"([{"name": "b", "weight": 1.5}, {"name": "a", "weight": 0.5}])"}) {
        const auto picked = shares(roller, *dropList(entries));
        EXPECT_NEAR(picked.at("a"), 0.25, 0.01) << entries;
        EXPECT_NEAR(picked.at("b"), 0.75, 0.01) << entries;
        // The sum is all picks over all rolls, with no chance in it, hence the tight tolerance.
        EXPECT_NEAR(picked.at("a") + picked.at("b"), 1.0, 1e-9) << "exactly one weighted pick a roll";
    }
    // Weights below a hundredth still count as a step of their own: a total with a
    // fraction falls back to the lightest entry rather than to nothing.
    const auto tiny = dropList(R"([{"name": "a", "weight": 0.004}, {"name": "b", "weight": 0.004}])");
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(roller.getDrop(*tiny, 0).size(), 1u);
}

TEST_F(RandomUtilsTest, TheBuffPowerRaisesChancesInProportion) {
    struct Case {
        double chance;
        double buffPower;
        double expected;
    };
    // The expected share is chance / 100 * (1 + buffPower / 100): 10 with power 50 gives 0.15, and
    // 40 with power 100 gives 0.80.
    for (const Case& c : {Case{10, 50, 0.15}, Case{10, 0, 0.10}, Case{40, 100, 0.80}, Case{100, 0, 1.0}}) {
        const auto list = dropList(R"([{"name": "a", "chance": )" + std::to_string(c.chance) + "}]");
        const auto picked = shares(roller, *list, c.buffPower);
        const double share = picked.count("a") ? picked.at("a") : 0;
        if (c.expected == 1.0)
            EXPECT_DOUBLE_EQ(share, 1.0) << "a chance of 100 always passes";
        else
            EXPECT_NEAR(share, c.expected, 0.01) << c.chance << " with power " << c.buffPower;
    }
}

TEST_F(RandomUtilsTest, AnEntryWithAChanceAndAWeightCanComeTwice) {
    const auto list =
        dropList(R"([{"name": "a", "chance": 40, "weight": 2}, {"name": "b", "weight": 2}, {"name": "c"}])");
    int twice = 0;
    int none = 0;
    for (int i = 0; i < ROLLS; ++i) {
        const auto picks = roller.getDrop(*list, 0);
        ASSERT_FALSE(picks.empty()) << "the weighted pick always comes";
        // The chance passes in 0.4 of the rolls and the weighted pick takes a in 2 / (2 + 2) = 0.5
        // of them, so both happen in 0.2. Two picks can also be a and then b, which is why both
        // ids are compared.
        if (picks.size() == 2 && *picks[0]->id() == "a" && *picks[1]->id() == "a") ++twice;
        for (const auto& pick : picks) none += *pick->id() == "c";
    }
    EXPECT_NEAR(twice / double(ROLLS), 0.4 * 0.5, 0.01);
    EXPECT_EQ(none, 0) << "an entry with neither a chance nor a weight never drops";
}

TEST_F(RandomUtilsTest, TheFilterKeepsEntriesOutOfBothDraws) {
    // Unfiltered, a would come in every roll by its chance and win 5 of 6 weighted picks, so a
    // hundred rolls of b alone show that both draws leave it out.
    const auto list = dropList(R"([{"name": "a", "chance": 100, "weight": 5}, {"name": "b", "weight": 1}])");
    const auto notA = [](const RandomUtils::Entry& entry) { return *entry->id() != "a"; };
    for (int i = 0; i < 100; ++i) {
        const auto picks = roller.getDrop(*list, 0, notA);
        ASSERT_EQ(picks.size(), 1u);
        ASSERT_EQ(*picks[0]->id(), "b");
    }
    // A list of chances only can give nothing.
    const auto rare = dropList(R"([{"name": "a", "chance": 1}])");
    int empty = 0;
    for (int i = 0; i < 1000; ++i) empty += roller.getDrop(*rare, 0).empty();
    // About 990 of the 1000 rolls should be empty; the bound leaves a wide margin.
    EXPECT_GT(empty, 900);
}

TEST_F(RandomUtilsTest, ASeededGeneratorRepeatsTheSameDrops) {
    const auto list =
        dropList(R"([{"name": "a", "chance": 50}, {"name": "b", "weight": 1}, {"name": "c", "weight": 3}])");
    // Each call builds its own generator and roller, so no state passes from one sequence to the
    // next.
    const auto sequence = [&](uint64_t seed) {
        platform::core::Random seeded(seed);
        const RandomUtils seededRoller(seeded);
        std::string ids;
        for (int i = 0; i < 50; ++i)
            for (const auto& pick : seededRoller.getDrop(*list, 0)) ids += *pick->id();
        return ids;
    };
    EXPECT_EQ(sequence(99), sequence(99));
    EXPECT_NE(sequence(99), sequence(100));
}
